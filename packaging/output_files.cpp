#include "packaging/output_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "compiler/path_text.h"
#include "packaging/removal_on_stop.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

std::string RandomSuffix() {
  std::random_device seed;
  return std::to_string(seed()) + std::to_string(seed());
}

// Flushes a written file, or a folder after a rename in it, to the disk.
void Flush(const fs::path& path) {
#ifdef _WIN32
  // A rename is kept by NTFS's own journal; a folder has nothing to flush.
  std::error_code error;
  if (fs::is_directory(path, error)) {
    return;
  }
  // FlushFileBuffers needs a handle opened for writing, though nothing is written here.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    FlushFileBuffers(file);
    CloseHandle(file);
  }
#else
  // A folder can be opened for reading only, and fsync accepts such a descriptor. If the open
  // fails, the flush is skipped without an error.
  const int descriptor = ::open(path.c_str(), O_RDONLY);
  if (descriptor >= 0) {
    ::fsync(descriptor);
    ::close(descriptor);
  }
#endif
}

Finding Reason(const fs::path& file, const std::error_code& error) {
  FindingCode code = FindingCode::kOutputNotWritten;
  switch (static_cast<std::errc>(error.value())) {
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
    case std::errc::read_only_file_system:
      code = FindingCode::kOutputReadOnly;
      break;
    case std::errc::no_space_on_device:
      code = FindingCode::kOutputDiskFull;
      break;
    default:
      break;
  }
  return MakeFinding(code, Severity::kError, {}, {PathText(file)});
}

}  // namespace

fs::perms FilePermissions(bool executable) {
  using fs::perms;
  const perms readable = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
  return executable ? readable | perms::owner_exec | perms::group_exec | perms::others_exec : readable;
}

std::optional<std::vector<unsigned char>> ReadWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  // An empty file gives an empty vector, which differs from the nothing of a file that did not
  // open. The extra parentheses keep this from being read as a function declaration.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    return std::nullopt;
  }
  return bytes;
}

std::optional<Finding> WriteInOneStep(const fs::path& file, std::span<const unsigned char> bytes, bool executable) {
  const fs::path temporary =
      file.parent_path() / PathOf("." + PathText(file.filename()) + ".marvolin-" + RandomSuffix());
  std::error_code error;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      return Reason(file, std::error_code(errno, std::generic_category()));
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      const std::error_code failure(errno, std::generic_category());
      fs::remove(temporary, error);
      return Reason(file, failure);
    }
  }
  Flush(temporary);
  fs::permissions(temporary, FilePermissions(executable), error);
  fs::rename(temporary, file, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
#ifdef _WIN32
    // Windows keeps a running program's file from being replaced: the test
    // made before is open.
    if (error == std::errc::permission_denied && fs::is_regular_file(file, ignored)) {
      return MakeFinding(FindingCode::kOutputInUse, Severity::kError, {}, {PathText(file)});
    }
#endif
    return Reason(file, error);
  }
  Flush(file.parent_path().empty() ? fs::path(".") : file.parent_path());
  return std::nullopt;
}

namespace {

// The folder holds the test's answers: on a shared computer it is the run's
// user's alone from its first moment (rwx------), and a name taken already,
// perhaps by another user, is never used.
bool MakePrivateFolder(const fs::path& folder) {
#ifdef _WIN32
  return fs::create_directory(folder);  // in the user's own temporary folder, which others cannot read
#else
  if (::mkdir(folder.c_str(), S_IRWXU) == 0) {
    return true;
  }
  if (errno != EEXIST) {
    throw fs::filesystem_error("mkdir", folder, std::error_code(errno, std::generic_category()));
  }
  return false;
#endif
}

}  // namespace

ScratchFolder::ScratchFolder() {
  const fs::path base = fs::temp_directory_path();
  while (!MakePrivateFolder(path_ = base / ("marvolin-make-" + RandomSuffix()))) {
  }
  RemoveOnStop(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
  ForgetOnStop(path_);
}

}  // namespace marvolin
