#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "results/coded_attempts.h"
#include "text/finding.h"

namespace marvolin {

// The test a made program holds, as its result codes are read by: so that
// codes read when no pupil's file reached any folder. The program is the
// one the pupils got (marvolin-NAME.exe, or the program of the Debian
// package, /usr/bin/marvolin-NAME); a file that is no test's program is a
// finding.
std::optional<results::CodeTest> CodeTestOfProgram(const std::filesystem::path& program,
                                                   std::vector<Finding>& findings);

}  // namespace marvolin
