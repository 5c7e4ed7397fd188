#include "test_window/random_source.h"

#include <chrono>

namespace marvolin {
// 24 random bits scaled by 2^-24: every float step of [0, 1) equally likely
// and 1 itself impossible, which std::generate_canonical does not promise.
float UnitFloat(std::mt19937& engine) {
  constexpr float kScale = 1.0F / 16777216.0F;
  return static_cast<float>(engine() >> 8U) * kScale;
}

void ClockRandom::Randomize() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32U)};
  engine_.seed(seed);
}

float ClockRandom::Next() { return UnitFloat(engine_); }

}  // namespace marvolin
