#include <cerrno>

#include "results/file_system.h"

namespace marvolin::results {

FileError FromErrno(int number) {
  switch (number) {
    case 0:
      return {};
    case ENOENT:
      return {FileFault::kMissing, number};
    case ENOTDIR:
      return {FileFault::kNotAFolder, number};
    case EACCES:
    case EPERM:
    case EROFS:
      return {FileFault::kNoPermission, number};
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
      return {FileFault::kFull, number};
    case EEXIST:
      return {FileFault::kExists, number};
    // A share that went away, or a USB stick pulled out.
    case EIO:
    case ENODEV:
    case ENXIO:
#ifdef ESTALE
    case ESTALE:
#endif
    case ENOTCONN:
#ifdef EHOSTDOWN
    case EHOSTDOWN:
#endif
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNRESET:
    case ECONNABORTED:
      return {FileFault::kGone, number};
    default:
      return {FileFault::kOther, number};
  }
}

// Windows' numbers are written here, not taken from its headers, so that the
// table is tested on every system.
FileError FromWindowsError(unsigned long number) {
  const int shown = static_cast<int>(number);
  switch (number) {
    case 0:
      return {};
    case 2:    // ERROR_FILE_NOT_FOUND
    case 3:    // ERROR_PATH_NOT_FOUND
    case 67:   // ERROR_BAD_NET_NAME
    case 161:  // ERROR_BAD_PATHNAME
      return {FileFault::kMissing, shown};
    case 267:  // ERROR_DIRECTORY
      return {FileFault::kNotAFolder, shown};
    case 5:     // ERROR_ACCESS_DENIED
    case 19:    // ERROR_WRITE_PROTECT
    case 32:    // ERROR_SHARING_VIOLATION
    case 65:    // ERROR_NETWORK_ACCESS_DENIED
    case 1314:  // ERROR_PRIVILEGE_NOT_HELD
      return {FileFault::kNoPermission, shown};
    case 39:    // ERROR_HANDLE_DISK_FULL
    case 112:   // ERROR_DISK_FULL
    case 1295:  // ERROR_DISK_QUOTA_EXCEEDED
      return {FileFault::kFull, shown};
    case 80:   // ERROR_FILE_EXISTS
    case 183:  // ERROR_ALREADY_EXISTS
      return {FileFault::kExists, shown};
    case 21:    // ERROR_NOT_READY
    case 51:    // ERROR_REM_NOT_LIST
    case 53:    // ERROR_BAD_NETPATH
    case 55:    // ERROR_DEV_NOT_EXIST
    case 59:    // ERROR_UNEXP_NET_ERR
    case 64:    // ERROR_NETNAME_DELETED
    case 1167:  // ERROR_DEVICE_NOT_CONNECTED
    case 1231:  // ERROR_NETWORK_UNREACHABLE
      return {FileFault::kGone, shown};
    default:
      return {FileFault::kOther, shown};
  }
}

}  // namespace marvolin::results
