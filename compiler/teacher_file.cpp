/*
 * Reads a whole regular file into memory within a size limit, and tells a refusal by a field of
 * the result, with `bytes` left empty. What the path names and how large it is are checked before
 * the file is opened, and the limit is checked again on what was read.
 */
#include "compiler/teacher_file.h"

#include <fstream>
#include <system_error>

namespace marvolin {

namespace fs = std::filesystem;

// The limit is inclusive: a file of exactly `limit` bytes is read.
TeacherFile ReadTeacherFile(const fs::path& file, std::size_t limit) {
  TeacherFile read;
  std::error_code error;
  const fs::file_status status = fs::status(file, error);  // through a link, to what it names
  // A status that could not be found out counts as not existing too, so it is also told as
  // kMissing.
  if (!fs::exists(status)) {
    read.refused = TeacherFile::Refused::kMissing;
    return read;
  }
  if (!fs::is_regular_file(status)) {
    read.refused = fs::is_directory(status) ? TeacherFile::Refused::kFolder : TeacherFile::Refused::kNotAFile;
    return read;
  }
  read.size = fs::file_size(file, error);
  // Must come before the comparison with the limit: on failure file_size returns the largest value
  // there is, which would pass for a file too large.
  if (error) {
    read.refused = TeacherFile::Refused::kUnreadable;
    return read;
  }
  if (read.size > limit) {
    read.refused = TeacherFile::Refused::kTooLarge;
    return read;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    read.refused = TeacherFile::Refused::kUnreadable;
    return read;
  }
  // Read on past the size taken, up to one byte past the limit: a file may
  // grow while it is read.
  read.bytes.reserve(static_cast<std::size_t>(read.size));
  char chunk[65536];
  // The last piece is usually short, and read() then marks the stream as failed though it did
  // deliver bytes, so the count decides and not the stream's state. A file of 70000 bytes comes as
  // 65536, then 4464, then 0. The loop may overshoot the limit by at most one chunk.
  while (read.bytes.size() <= limit && in.read(chunk, sizeof chunk).gcount() > 0) {
    read.bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  // The end of the file sets eof and fail but not bad, so this is a true reading error; the part
  // already read is dropped.
  if (in.bad()) {
    read.bytes.clear();
    read.refused = TeacherFile::Refused::kUnreadable;
  } else if (read.bytes.size() > limit) {
    // The size taken earlier was within the limit, so the count read replaces it. Reading stopped
    // early, so the file may be larger still.
    read.size = read.bytes.size();
    read.bytes.clear();
    read.refused = TeacherFile::Refused::kTooLarge;
  }
  return read;
}

// Adding one less than a megabyte before dividing rounds up: 20971520 bytes give "20 MB" and one
// byte more gives "21 MB", so a file just over the limit is not told as being of the limit's size.
std::string Megabytes(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMegabyte = std::uintmax_t{1024} * 1024;
  return std::to_string((bytes + kMegabyte - 1) / kMegabyte) + " MB";
}

}  // namespace marvolin
