/*
 * Converts between numbers and text without reporting errors, and rounds halves to the even
 * neighbour.
 */
#include "bank/numbers.h"

#include <cmath>
#include <cstddef>

namespace marvolin {

// Reading stops at the first character that does not fit: " -2.5x" gives -2.5, and text without
// digits gives 0.
double LenientNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') {
    ++i;
  }
  double sign = 1.0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    sign = text[i] == '-' ? -1.0 : 1.0;
    ++i;
  }
  auto is_digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  double value = 0.0;
  bool any_digit = false;
  for (; is_digit(i); ++i) {
    value = value * 10.0 + (text[i] - '0');
    any_digit = true;
  }
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; is_digit(i); ++i, scale /= 10.0) {
      value += (text[i] - '0') * scale;
      any_digit = true;
    }
  }
  return any_digit ? sign * value : 0.0;
}

std::string DecimalText(long long value) { return std::to_string(value); }

long long RoundHalfEven(double value) {
  const double floor = std::floor(value);
  // Measured from the floor, so it is not negative even for negative values: -2.5 has floor -3 and
  // fraction 0.5, and as -3 is odd the result is -2.
  const double fraction = value - floor;
  auto result = static_cast<long long>(floor);
  if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) {
    ++result;
  }
  return result;
}

}  // namespace marvolin
