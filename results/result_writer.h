#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "results/file_system.h"
#include "results/result_file_name.h"
#include "text/finding.h"

namespace marvolin::results {

// The folder the teacher chose: absolute as it is (a share, a drive,
// /srv/results), or relative to the folder of the test's program (a USB
// stick that carries the program and its results).
std::filesystem::path ResultsFolderPath(std::string_view folder, const std::filesystem::path& program_folder);

// Writes a result file into the folder in one step: a temporary file of its
// own, created there, written and synced, then renamed to `file_name`, never
// over another file; on any failure the temporary is removed again. No other
// file of the folder is read, changed or removed. None when the file is
// written, else the finding that says what stopped it: the folder missing or
// not a folder, no permission, the disk full, the folder gone mid-write, the
// name taken, or another fault with the system's number.
std::optional<Finding> WriteResultFile(const std::filesystem::path& folder, std::string_view file_name,
                                       std::string_view bytes, ResultFileSystem& files = SystemFileSystem(),
                                       const RandomSource& random = SystemRandom);

}  // namespace marvolin::results
