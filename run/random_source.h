#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace marvolin {

// Uniform draws 0 <= r < 1 in single precision, as start-up consumes them.
class RandomSource {
 public:
  RandomSource() = default;
  RandomSource(const RandomSource&) = delete;
  RandomSource& operator=(const RandomSource&) = delete;
  RandomSource(RandomSource&&) = delete;
  RandomSource& operator=(RandomSource&&) = delete;
  virtual ~RandomSource() = default;

  // Seeds from the clock; called once per run.
  virtual void Randomize() = 0;
  virtual float Next() = 0;
};

class ClockRandom final : public RandomSource {
 public:
  void Randomize() override;
  float Next() override;

 private:
  std::mt19937 engine_;
};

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
