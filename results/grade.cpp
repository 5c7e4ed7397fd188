#include "results/grade.h"

#include <algorithm>

namespace marvolin::results {

namespace {

// The half goes up: the whole grade is rounded from the number the teacher
// sees, so that a shown 3.50 is always a 4 in the book.
int WholeOf(int hundredths) { return std::clamp((hundredths + 50) / 100, 2, 6); }

Grade Linear(int right, int total) {
  // 100 × (2 + 4r/t) = 200 + 400r/t, rounded half up in whole numbers.
  const long long exact_twice = 800LL * right;
  const int hundredths = 200 + static_cast<int>((exact_twice + total) / (2LL * total));
  return {hundredths, WholeOf(hundredths), true};
}

Grade Thresholds(int right, int total, const GradeScale& scale) {
  int whole = 2;
  for (const int least : scale.thresholds) {
    // right/total >= least/100, without a rounded percent between them
    if (100LL * right >= static_cast<long long>(least) * total) {
      ++whole;
    }
  }
  return {whole * 100, whole, false};
}

}  // namespace

Grade GradeOf(int right, int total, const GradeScale& scale) {
  if (total <= 0) {
    return {200, 2, scale.kind == GradeScale::Kind::kLinear};
  }
  right = std::clamp(right, 0, total);
  return scale.kind == GradeScale::Kind::kLinear ? Linear(right, total) : Thresholds(right, total, scale);
}

bool ValidScale(const GradeScale& scale) {
  if (scale.kind == GradeScale::Kind::kLinear) {
    return true;
  }
  const auto& t = scale.thresholds;
  return t[0] >= 0 && t[3] <= 100 && std::is_sorted(t.begin(), t.end());
}

}  // namespace marvolin::results
