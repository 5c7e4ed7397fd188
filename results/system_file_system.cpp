/*
 * Carries out the file operations behind ResultFileSystem, once for Windows and once for POSIX,
 * with the class SystemFiles passing calls on to whichever was built. System error numbers are
 * turned into FileError next to the call that failed. Writing is made to last: data is flushed
 * before the file is closed, and the rename is pushed to the disk as well. Neither creating nor
 * renaming is meant to replace a file that is already there. Listing and reading skip anything
 * that is not a regular file, links included.
 */
#include <fstream>
#include <iterator>
#include <system_error>

#include "results/file_system.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

namespace marvolin::results {

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32

// Call it straight after the failing call, since a later system call may overwrite the stored
// error.
FileError LastError() { return FromWindowsError(GetLastError()); }

FileError CheckFolderOn(const fs::path& folder) {
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    return LastError();
  }
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileError{} : FileError{FileFault::kNotAFolder, 267};
}

FileError WriteNewOn(const fs::path& file, std::string_view bytes, bool& created) {
  // CREATE_NEW fails on a name that exists, and the share mode of 0 keeps other programs from
  // opening the file while it is being written.
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  created = handle != INVALID_HANDLE_VALUE;
  if (!created) {
    return LastError();
  }
  FileError error;
  while (!error && !bytes.empty()) {
    DWORD written = 0;
    // WriteFile takes a 32-bit count, so a longer text goes out in pieces of at most 1 GiB.
    const auto chunk = static_cast<DWORD>(bytes.size() < (1U << 30) ? bytes.size() : (1U << 30));
    if (WriteFile(handle, bytes.data(), chunk, &written, nullptr) == 0) {
      error = LastError();
    } else if (written == 0) {
      error = {FileFault::kOther, 0};
    }
    bytes.remove_prefix(written);
  }
  if (!error && FlushFileBuffers(handle) == 0) {
    error = LastError();
  }
  // The handle is closed after a failure too, and the first error is the one kept.
  if (CloseHandle(handle) == 0 && !error) {
    error = LastError();
  }
  return error;
}

// Without MOVEFILE_REPLACE_EXISTING the move fails on a name that is taken.
FileError RenameNewOn(const fs::path& from, const fs::path& to) {
  // MOVEFILE_WRITE_THROUGH makes the call wait until the move has reached the disk.
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0 ? FileError{} : LastError();
}

#else

FileError LastError() { return FromErrno(errno); }

FileError CheckFolderOn(const fs::path& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) {
    return LastError();
  }
  return S_ISDIR(status.st_mode) ? FileError{} : FileError{FileFault::kNotAFolder, ENOTDIR};
}

FileError WriteNewOn(const fs::path& file, std::string_view bytes, bool& created) {
  // O_CREAT with O_EXCL makes the check for an existing name and the creation one step, and
  // refuses a symbolic link of that name as well.
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  created = descriptor >= 0;
  if (!created) {
    return LastError();
  }
  FileError error;
  while (!error && !bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    // A write interrupted by a signal gives -1 with EINTR. It meets neither branch, takes nothing
    // off the bytes, and the loop tries again.
    if (written < 0 && errno != EINTR) {
      error = LastError();
    } else if (written == 0) {
      error = {FileFault::kOther, EIO};
    }
    bytes.remove_prefix(written > 0 ? static_cast<std::size_t>(written) : 0);
  }
  // Flushed before the caller can rename, so that the final name does not reach the disk ahead of
  // its contents.
  if (!error && fsync(descriptor) != 0) {
    error = LastError();
  }
  if (close(descriptor) != 0 && !error) {
    error = LastError();
  }
  return error;
}

// The new name reaches the disk too, so that a power cut after the pupil was
// told the result is written does not take it back.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Faults are passed over here: the rename has already happened, and the result is in place under
  // its name.
  if (descriptor >= 0) {
    fsync(descriptor);
    close(descriptor);
  }
}

// renameat2 refuses a taken name itself; a file system without it (an old
// kernel, some shares) gets a hard link, which refuses one too. A FAT stick
// has neither: there the name is looked at first, and the 48 random bits in
// every result's name leave no other program a file of that name to lose.
FileError MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return {};
  }
  // These three say that the call or its flag is not supported here. Anything else, EEXIST among
  // them, is a real answer and goes back to the caller.
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
    return LastError();
  }
  if (link(from.c_str(), to.c_str()) == 0) {
    // After the link both names lead to the same file, so taking away the old one completes the
    // move.
    unlink(from.c_str());
    return {};
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) {
    return LastError();
  }
  struct stat status {};
  // lstat does not follow links, so even a link that leads nowhere counts as a taken name. The
  // look has to come first, because std::rename replaces an existing file.
  if (lstat(to.c_str(), &status) == 0) {
    return {FileFault::kExists, EEXIST};
  }
  return std::rename(from.c_str(), to.c_str()) == 0 ? FileError{} : LastError();
}

FileError RenameNewOn(const fs::path& from, const fs::path& to) {
  const FileError error = MoveWithoutReplacing(from, to);
  if (!error) {
    SyncFolder(to.parent_path());
  }
  return error;
}

#endif

// Holds no data of its own, so one object can serve all callers.
class SystemFiles final : public ResultFileSystem {
 public:
  FileError CheckFolder(const fs::path& folder) override { return CheckFolderOn(folder); }
  FileError WriteNew(const fs::path& file, std::string_view bytes, bool& created) override {
    return WriteNewOn(file, bytes, created);
  }
  FileError RenameNew(const fs::path& from, const fs::path& to) override { return RenameNewOn(from, to); }
  void Remove(const fs::path& file) override {
    std::error_code ignored;
    // Used for clearing up after another fault, so its own error is dropped and does not hide the
    // first.
    fs::remove(file, ignored);
  }
  FileError MakeFolders(const fs::path& folder) override {
    std::error_code error;
    fs::create_directories(folder, error);
    // A folder that is already there is no error. A real one is always kOther, with only the
    // system's number to tell more.
    return error ? FileError{FileFault::kOther, error.value()} : FileError{};
  }
  std::vector<std::string> FilesIn(const fs::path& folder) override;
  std::optional<std::string> ReadSmallFile(const fs::path& file, std::size_t limit) override;
};

std::vector<std::string> SystemFiles::FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // An error ends the walk and the names found so far are returned, so a folder that cannot be
  // opened looks like an empty one.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (entry->symlink_status(ignored).type() == fs::file_type::regular) {
      names.push_back(Utf8Of(entry->path().filename()));
    }
  }
  return names;
}

std::optional<std::string> SystemFiles::ReadSmallFile(const fs::path& file, std::size_t limit) {
  std::error_code error;
  // The size is looked at before reading, so a huge file is not loaded. A failed file_size gives
  // the largest possible number and is refused by the same test.
  if (fs::symlink_status(file, error).type() != fs::file_type::regular || fs::file_size(file, error) > limit || error) {
    return std::nullopt;
  }
  std::ifstream stream(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (!stream.good() && !stream.eof()) {
    return std::nullopt;
  }
  // Measured again, since the file may have grown after its size was asked for.
  return bytes.size() <= limit ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
}

}  // namespace

ResultFileSystem& SystemFileSystem() {
  // Made on the first call and shared from then on.
  static SystemFiles files;
  return files;
}

std::filesystem::path PathFromUtf8(std::string_view text) {
  // The char8_t type tells the path that the bytes are UTF-8; from plain char, Windows would read
  // them in its own code page.
  return {std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size())};
}

std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

}  // namespace marvolin::results
