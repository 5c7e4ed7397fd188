#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "test_window/random_source.h"

namespace marvolin {

// Replays fixed draws, cycling, for tests that need to steer start-up.
class FixedDraws final : public RandomSource {
 public:
  explicit FixedDraws(std::vector<float> draws) : draws_(std::move(draws)) {}
  void Randomize() override {}
  float Next() override;
  [[nodiscard]] std::size_t Used() const { return used_; }

 private:
  std::vector<float> draws_;
  std::size_t used_ = 0;
};

// A seeded, reproducible stream, for randomized tests.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  void Randomize() override {}
  float Next() override;

 private:
  std::mt19937 engine_;
};

}  // namespace marvolin
