#include "text/numbers.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace marvolin {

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
  // The longest leading number: digits, and a fraction after a point. Read
  // whole, so that "0.3" is the double nearest 0.3, not a sum of tenths.
  auto is_digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  const std::size_t start = i;
  bool any_digit = false;
  for (; is_digit(i); ++i) {
    any_digit = true;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; is_digit(i); ++i) {
      any_digit = true;
    }
  }
  if (!any_digit) {
    return 0.0;
  }
  double value = 0.0;
  std::from_chars(text.data() + start, text.data() + i, value);
  return sign * value;
}

std::string DecimalText(long long value) { return std::to_string(value); }

long long RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  auto result = static_cast<long long>(floor);
  if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) {
    ++result;
  }
  return result;
}

}  // namespace marvolin
