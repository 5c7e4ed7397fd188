/*
 * Converts bytes to and from base64 text, with one alphabet in which a character's position is its
 * 6-bit value. Decoding skips blanks and gives nullopt for a foreign character or for a digit
 * after '='; empty text gives an empty vector.
 */
#include "tool/base64.h"

#include <algorithm>
#include <cstdint>

namespace marvolin {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Value(char c) {
  const std::size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text) {
  std::vector<unsigned char> bytes;
  std::uint32_t bits = 0;
  int held = 0;
  bool padding = false;
  for (const char c : text) {
    if (Blank(c)) {
      continue;
    }
    if (c == '=') {
      padding = true;
      continue;
    }
    const int value = Value(c);
    if (value < 0 || padding) {
      return std::nullopt;
    }
    // In "TWE=", 19 and 22 make 12 bits: the top 8 are 77 and 4 stay held. The next value, 4,
    // makes 10 bits, giving 97 and 2 bits that are dropped.
    bits = (bits << 6U) | static_cast<std::uint32_t>(value);
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<unsigned char>((bits >> static_cast<unsigned>(held)) & 0xFFU));
    }
  }
  return bytes;
}

std::string EncodeBase64(std::span<const unsigned char> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16U;
    if (n > 1) {
      group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8U;
    }
    if (n > 2) {
      group |= bytes[i + 2];
    }
    for (std::size_t k = 0; k < 4; ++k) {
      // n bytes fill n + 1 digits: one byte gives two digits and "==", three give four digits.
      text += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3FU] : '=';
    }
  }
  return text;
}

}  // namespace marvolin
