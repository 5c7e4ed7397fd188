#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace marvolin::results {

inline constexpr std::string_view kResultFileExtension = ".marvolin-result";

// Random bits for names no other pupil's program draws; tests give their own.
using RandomSource = std::function<std::uint64_t()>;
std::uint64_t SystemRandom();

// "geometria-20270102-071542-3f9a0c1b2e4d.marvolin-result": the test, the
// time (UTC) and 48 random bits, so that a class writing into one folder in
// the same second takes 30 names, and no pupil's name is on the folder's list.
std::string ResultFileName(std::string_view test_name, std::chrono::system_clock::time_point now,
                           const RandomSource& random);

// 48 random bits as 12 lower-case hex digits.
std::string RandomBitsText(const RandomSource& random);

// The same name with its random bits drawn again (or added, for a name made
// otherwise): for a name that was taken.
std::string WithFreshBits(std::string_view file_name, const RandomSource& random);

}  // namespace marvolin::results
