#pragma once

#include <string>
#include <string_view>

namespace marvolin {

// Reads the number a text begins with: leading blanks are skipped and the
// longest leading decimal number is taken; a text without one reads as 0.
// "-1" gives -1, "Pyrwi" gives 0, "" gives 0.
double LenientNumber(std::string_view text);

// Plain decimal text: a minus when negative, no blank, zero or grouping.
std::string DecimalText(long long value);

// Rounds to the nearest integer, a half going to the even neighbour.
long long RoundHalfEven(double value);

}  // namespace marvolin
