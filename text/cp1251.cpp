/*
 * Tests characters against the Windows-1251 code page and collects those outside it. NotInCp1251
 * steps through well-formed UTF-8 one character at a time, decodes it to a code point and asks
 * InCp1251, which tries two ranges before searching kHigh.
 */
#include "text/cp1251.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "text/utf8.h"

namespace marvolin {
namespace {

// Unicode code points of the bytes 0x80 .. 0xBF (0 where the code page leaves
// a byte undefined); 0xC0 .. 0xFF are U+0410 .. U+044F in order.
constexpr std::array<char32_t, 64> kHigh{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

}  // namespace

bool InCp1251(char32_t c) {
  if (c > 0 && c < 0x80) {
    return true;
  }
  if (c >= 0x0410 && c <= 0x044F) {
    return true;
  }
  // The zero test keeps U+0000 from matching the 0 that marks an undefined byte in kHigh.
  return c != 0 && std::find(kHigh.begin(), kHigh.end(), c) != kHigh.end();
}

std::string NotInCp1251(std::string_view text) {
  std::string outside;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8::CharLength(text, at);
    const auto lead = static_cast<unsigned char>(text[at]);
    // The mask strips the length bits from the lead byte: for D0 90 it is 0xFF >> 3 = 0x1F,
    // leaving 0x10, and the loop makes that U+0410.
    char32_t c = length == 1 ? lead : lead & (0xFFU >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
      c = (c << 6U) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
    }
    if (!InCp1251(c)) {
      outside += text.substr(at, length);
    }
    at += length;
  }
  return outside;
}

}  // namespace marvolin
