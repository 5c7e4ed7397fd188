#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "results/result_file.h"
#include "results/result_file_name.h"
#include "text/finding.h"

namespace marvolin {

// The name every pupil's result file ends in.
inline constexpr std::string_view kResultFileEnding = results::kResultFileExtension;
// Past the reader's limit a file is no result: refused unread, so that a
// huge file on a share cannot fill the teacher's memory.
inline constexpr std::uintmax_t kResultFileLimit = results::kMaxResultFileBytes;
// Of one folder at most this many result files are read; a class has far
// fewer, and a folder of more is not a class's.
inline constexpr std::size_t kResultFolderLimit = 10000;

struct ResultInput {
  std::string shown_as;  // the file's path as given, for the teacher
  std::string bytes;
};

struct ResultInputs {
  std::vector<ResultInput> files;
  std::vector<Finding> findings;  // a file or a folder not read, and why
  std::set<std::string> seen;     // the files' full paths
};

// Reads the result files a teacher names: a file as it is, a folder's own
// files ending in .marvolin-result (not its subfolders'; others are passed
// over without a word), in name order. Only regular files within the limit
// are read: a link, a device or a pipe is never opened, so a link to
// /dev/zero or to another user's file reads nothing.
ResultInputs ReadResultInputs(std::span<const std::filesystem::path> places);

}  // namespace marvolin
