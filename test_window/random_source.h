#pragma once

#include <cstdint>
#include <random>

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

// A uniform draw 0 <= r < 1 from the engine's next number.
float UnitFloat(std::mt19937& engine);

class ClockRandom final : public RandomSource {
 public:
  void Randomize() override;
  float Next() override;

 private:
  std::mt19937 engine_;
};

}  // namespace marvolin
