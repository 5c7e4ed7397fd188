#pragma once

#include <cstdint>
#include <vector>

namespace marvolin::results {

// A whole number of any size, with only what a result code needs: digits of
// mixed bases put in with MultiplyAdd and taken out again with DivideBy.
class BigNumber {
 public:
  BigNumber() = default;
  explicit BigNumber(std::uint32_t value) { MultiplyAdd(1, value); }

  // this = this × factor + addend
  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
  // this = this ÷ divisor; returns the remainder.
  std::uint32_t DivideBy(std::uint32_t divisor);
  // How many bits the number needs: 0 for zero.
  [[nodiscard]] int BitLength() const;
  [[nodiscard]] bool IsZero() const { return limbs_.empty(); }

 private:
  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limb
};

}  // namespace marvolin::results
