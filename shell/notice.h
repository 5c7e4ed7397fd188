#pragma once

#include <cstdint>

namespace marvolin {

// A word for a key that changes nothing on screen, so that it is not silent.
enum class Notice : std::uint8_t {
  kNone,
  kNoReviewPages,     // a page key in a review without its own pages
  kReviewKeepsMarks,  // a digit in review, where the marks stay
  kKeys,              // F1: the keys the window answers
};

}  // namespace marvolin
