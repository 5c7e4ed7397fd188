/*
 * Makes the names that result files are stored under: the test's name, a UTC time and 48 random
 * bits, joined by dashes, then the extension. ResultFileName builds a new name, and WithFreshBits
 * swaps the bits of an existing one. Randomness comes in as a function, so a caller can supply
 * fixed values in place of SystemRandom.
 */
#include "results/result_file_name.h"

#include <array>
#include <cstdio>
#include <random>

namespace marvolin::results {

namespace {

// A test's name is checked when it is made; this keeps a name that slipped
// through from reaching a folder's list as anything but letters and digits.
std::string SafeFilePart(std::string_view name) {
  std::string safe;
  for (const char c : name) {
    // Works on bytes, so a Cyrillic letter, two bytes in UTF-8, becomes two underscores.
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '+' || c == '_';
    safe += plain ? c : '_';
  }
  // A leading dot would hide the file on Unix-like systems, and an empty part would start the name
  // with a dash: ".a" becomes "result.a", and "" becomes "result".
  return safe.empty() || safe.front() == '.' ? "result" + safe : safe;
}

std::string UtcStamp(std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  const auto day = floor<days>(now);
  const year_month_day date{day};
  const hh_mm_ss time{floor<seconds>(now - day)};
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text.data();
}

}  // namespace

std::uint64_t SystemRandom() {
  // One device per thread, so threads do not share its state.
  static thread_local std::random_device device;
  // One draw fills the upper 32 bits and a second the lower.
  return (std::uint64_t{device()} << 32) ^ device();
}

std::string RandomBitsText(const RandomSource& random) {
  std::array<char, 16> bits{};
  // The mask keeps 48 bits and the zero padding keeps the width at 12, the length WithFreshBits
  // looks for.
  std::snprintf(bits.data(), bits.size(), "%012llx", static_cast<unsigned long long>(random() & 0xffffffffffffULL));
  return bits.data();
}

std::string ResultFileName(std::string_view test_name, std::chrono::system_clock::time_point now,
                           const RandomSource& random) {
  return SafeFilePart(test_name) + "-" + UtcStamp(now) + "-" + RandomBitsText(random) +
         std::string(kResultFileExtension);
}

std::string WithFreshBits(std::string_view file_name, const RandomSource& random) {
  std::string_view stem = file_name;
  if (stem.ends_with(kResultFileExtension)) {
    stem.remove_suffix(kResultFileExtension.size());
  }
  const std::size_t dash = stem.rfind('-');
  // Only a last part of exactly 12 lower-case hex digits is taken for random bits and cut off. A
  // stem ending in "-071542" keeps its ending and has bits added after it.
  if (dash != std::string_view::npos && stem.size() - dash - 1 == 12 &&
      stem.find_first_not_of("0123456789abcdef", dash + 1) == std::string_view::npos) {
    stem = stem.substr(0, dash);
  }
  return std::string(stem) + "-" + RandomBitsText(random) + std::string(kResultFileExtension);
}

}  // namespace marvolin::results
