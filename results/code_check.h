#pragma once

#include <span>

namespace marvolin::results {

// Each group of a result code ends in a check character, so that a mistyped
// code says which group is wrong. Over GF(32) every value is weighted by its
// own power of a primitive element: one character changed, or two next to
// each other swapped, never leaves the sum as it was. The group's number is
// in the sum too, so that a group typed in another group's place is caught.
int GroupCheck(std::span<const int> content, int group);
bool GroupHolds(std::span<const int> group_values, int group);

}  // namespace marvolin::results
