#include "support/test_random.h"

#include <stdexcept>

namespace marvolin {

float FixedDraws::Next() {
  // Draws that keep picking a dividing stride would loop for ever; a test
  // should fail instead.
  constexpr std::size_t kLimit = 100000;
  if (draws_.empty() || used_ >= kLimit) {
    throw std::logic_error("fixed draws exhausted");
  }
  const float draw = draws_[used_ % draws_.size()];
  ++used_;
  return draw;
}

float SeededRandom::Next() { return UnitFloat(engine_); }

}  // namespace marvolin
