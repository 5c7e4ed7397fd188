#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marvolin::results {

// Why one call on the file system failed, in the few kinds the results tell
// apart, with the system's own number (errno, or Windows' GetLastError).
enum class FileFault : unsigned char { kNone, kMissing, kNotAFolder, kNoPermission, kFull, kExists, kGone, kOther };

struct FileError {
  FileFault fault = FileFault::kNone;
  int number = 0;

  explicit operator bool() const { return fault != FileFault::kNone; }
};

FileError FromErrno(int number);
FileError FromWindowsError(unsigned long number);

// The calls on the file system the results make, so that a test can make any
// one of them fail as a share, a full disk or a pulled USB stick would.
class ResultFileSystem {
 public:
  ResultFileSystem() = default;
  ResultFileSystem(const ResultFileSystem&) = delete;
  ResultFileSystem& operator=(const ResultFileSystem&) = delete;
  ResultFileSystem(ResultFileSystem&&) = delete;
  ResultFileSystem& operator=(ResultFileSystem&&) = delete;
  virtual ~ResultFileSystem() = default;

  // kMissing or kNotAFolder when the folder is not one.
  virtual FileError CheckFolder(const std::filesystem::path& folder) = 0;
  // Creates the file, which must not exist yet, writes the bytes and syncs
  // them to the disk. `created` tells whether the file is there now, and so
  // the caller's to remove.
  virtual FileError WriteNew(const std::filesystem::path& file, std::string_view bytes, bool& created) = 0;
  // Renames a file, never over another: kExists when `to` is taken.
  virtual FileError RenameNew(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual void Remove(const std::filesystem::path& file) = 0;
  virtual FileError MakeFolders(const std::filesystem::path& folder) = 0;
  // The regular files of a folder, by name; links and folders left out.
  virtual std::vector<std::string> FilesIn(const std::filesystem::path& folder) = 0;
  // A regular file's bytes, or none when it is not one or is larger than `limit`.
  virtual std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::size_t limit) = 0;
};

// The system's own file system.
ResultFileSystem& SystemFileSystem();

// A path from UTF-8 text and back, on Windows too, whose paths are UTF-16.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8Of(const std::filesystem::path& path);

}  // namespace marvolin::results
