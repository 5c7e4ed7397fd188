/*
 * Does long multiplication and division on 32-bit limbs, carrying upwards in one and downwards in
 * the other. Both drop leading zero limbs, on which BitLength and IsZero rely.
 */
#include "results/big_number.h"

#include <bit>
#include <cstddef>

namespace marvolin::results {

void BigNumber::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : limbs_) {
    // Cannot overflow: the largest product plus the largest carry is 2^64 - 2^32.
    const std::uint64_t product = (static_cast<std::uint64_t>(limb) * factor) + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(carry));
  }
  while (!limbs_.empty() && limbs_.back() == 0) {
    limbs_.pop_back();
  }
}

std::uint32_t BigNumber::DivideBy(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    // The remainder is below the divisor, so each quotient fits one limb. The divisor must not be
    // 0.
    const std::uint64_t part = (remainder << 32) | limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(part / divisor);
    remainder = part % divisor;
  }
  while (!limbs_.empty() && limbs_.back() == 0) {
    limbs_.pop_back();
  }
  return static_cast<std::uint32_t>(remainder);
}

int BigNumber::BitLength() const {
  if (limbs_.empty()) {
    return 0;
  }
  return ((static_cast<int>(limbs_.size()) - 1) * 32) + static_cast<int>(std::bit_width(limbs_.back()));
}

}  // namespace marvolin::results
