#pragma once

#include <optional>
#include <string_view>

namespace marvolin::results {

// Seconds since 1970-01-01 UTC of a time written as the pupil's program
// writes it, "2027-01-02T09:15:00+02:00" (or "Z" for UTC); none for any
// other text, so that a damaged time is never taken for a real one.
std::optional<long long> UtcSeconds(std::string_view iso_time);

}  // namespace marvolin::results
