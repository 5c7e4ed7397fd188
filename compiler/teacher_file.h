#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace marvolin {

// No test comes near this: a question file with its pictures written in, or
// a bank.json, beyond it is not one a teacher wrote, and reading it would
// take minutes and gigabytes.
inline constexpr std::size_t kMaxTeacherFileBytes = std::size_t{20} * 1024 * 1024;

// A file a teacher gave, read as a file only: a device, a pipe or a folder
// (or a link to one) is refused before it is opened, since /dev/zero never
// ends and a pipe may never answer, and a file is read only within the limit.
struct TeacherFile {
  enum class Refused { kNo, kMissing, kNotAFile, kFolder, kTooLarge, kUnreadable };
  Refused refused = Refused::kNo;
  std::string bytes;
  std::uintmax_t size = 0;  // the file's size, also when it is too large
};

TeacherFile ReadTeacherFile(const std::filesystem::path& file, std::size_t limit = kMaxTeacherFileBytes);

// "20 MB": a size in megabytes, rounded up.
std::string Megabytes(std::uintmax_t bytes);

}  // namespace marvolin
