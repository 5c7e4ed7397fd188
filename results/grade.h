#pragma once

#include <array>

namespace marvolin::results {

// How a score becomes a Bulgarian school grade, 2 (Слаб) to 6 (Отличен).
struct GradeScale {
  enum class Kind { kLinear, kThresholds };
  Kind kind = Kind::kLinear;
  // With kThresholds: the least percent of right answers for 3, 4, 5 and 6,
  // each at least the one before.
  std::array<int, 4> thresholds{};
};

struct Grade {
  // With the linear scale 2 + 4 × right/total in hundredths as shown
  // ("4.25" is 425), rounded half up; with thresholds the whole grade × 100.
  int hundredths = 200;
  int whole = 2;             // the grade written in the book: the shown number rounded half up
  bool has_decimals = true;  // false with thresholds, where only the whole grade means anything
};

Grade GradeOf(int right, int total, const GradeScale& scale);

// The scale's thresholds are ordered and within 0 to 100.
bool ValidScale(const GradeScale& scale);

}  // namespace marvolin::results
