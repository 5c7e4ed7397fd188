#pragma once

namespace marvolin {

// The exit codes of the bank compiler and the bank tool, which scripts and the
// editor tell apart: the input was refused, or the command line was wrong.
inline constexpr int kExitFaults = 1;
inline constexpr int kExitUsage = 2;

}  // namespace marvolin
