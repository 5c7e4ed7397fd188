#include "results/code_check.h"

#include <cstddef>

namespace marvolin::results {

namespace {

constexpr int kFieldPolynomial = 0x25;  // x^5 + x^2 + 1, primitive
constexpr int kFieldOrder = 31;         // of the multiplicative group

int Multiply(int a, int b) {
  int product = 0;
  for (int bit = 0; bit < 5; ++bit) {
    if ((b & 1) != 0) {
      product ^= a;
    }
    b >>= 1;
    a <<= 1;
    if ((a & 0x20) != 0) {
      a ^= kFieldPolynomial;
    }
  }
  return product;
}

int Power(int exponent) {
  int value = 1;
  for (int i = 0; i < exponent % kFieldOrder; ++i) {
    value = Multiply(value, 2);
  }
  return value;
}

int WeightedSum(std::span<const int> values, int group) {
  int sum = (group % kFieldOrder) + 1;
  for (std::size_t i = 0; i < values.size(); ++i) {
    sum ^= Multiply(Power(static_cast<int>(i)), values[i]);
  }
  return sum;
}

}  // namespace

int GroupCheck(std::span<const int> content, int group) {
  // The check c at the next place makes the whole sum zero: α^n · c = sum.
  const int n = static_cast<int>(content.size());
  return Multiply(Power(kFieldOrder - (n % kFieldOrder)), WeightedSum(content, group));
}

bool GroupHolds(std::span<const int> group_values, int group) { return WeightedSum(group_values, group) == 0; }

}  // namespace marvolin::results
