#pragma once

#include <filesystem>

namespace marvolin {

// A folder of the run's own that goes also when the run is stopped by Ctrl+C
// or a kill (SIGINT, SIGTERM, SIGHUP), on Linux: the handler removes it with
// what it holds and ends the process by the same signal. A signal the
// process ignores stays ignored. Nothing outlives SIGKILL or a power cut.
void RemoveOnStop(const std::filesystem::path& folder);

// The folder is the run's no longer: removed by its owner, or kept.
void ForgetOnStop(const std::filesystem::path& folder);

}  // namespace marvolin
