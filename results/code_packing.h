#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "results/result_code.h"

namespace marvolin::results {

// How a layout's codes are laid out: the content's bits (every answer, the
// right count, the guessing verdict, as one number of mixed bases), then
// bits of the test's identity, then bits of a check of the whole code.
struct CodeShape {
  int groups = 1;
  int identity_bits = 0;
  int check_bits = 0;
};
CodeShape ShapeOf(const CodeLayout& layout);

std::uint32_t IdentityBits(const CodeLayout& layout, int bits);
std::uint32_t WholeCheckBits(const CodeLayout& layout, const CodeContent& content, int bits);

// The code's content characters (four of each group), as alphabet indices.
std::vector<int> PackCode(const CodeContent& content, const CodeLayout& layout);

struct UnpackedCode {
  std::optional<CodeContent> content;  // none when the number is larger than any content
  std::uint32_t identity = 0;
  std::uint32_t check = 0;
};
UnpackedCode UnpackCode(const std::vector<int>& values, const CodeLayout& layout);

}  // namespace marvolin::results
