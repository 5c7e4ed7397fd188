/*
 * Finds or replaces characters in UTF-8 text that would steer a display instead of showing on it.
 * Both public functions walk the text with EachCharacter, decode each character with CodePoint and
 * ask Acts about the number.
 */
#include "results/safe_text.h"

#include <cstddef>
#include <cstdint>

#include "text/utf8.h"

namespace marvolin::results {

namespace {

// Needs at least one byte. The mask strips the length marks from the first byte: E2 80 8E has
// three bytes, so 0x7f >> 3 keeps 2, and the result is 0x200e, a direction mark.
std::uint32_t CodePoint(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) {
    return first;
  }
  std::uint32_t value = first & (0x7fU >> character.size());
  for (std::size_t i = 1; i < character.size(); ++i) {
    value = (value << 6) | (static_cast<unsigned char>(character[i]) & 0x3fU);
  }
  return value;
}

// Tab and newline count too, being below 0x20.
bool Acts(std::uint32_t c) {
  return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) ||
         (c >= 0x2066 && c <= 0x2069);
}

template <typename Visit>
void EachCharacter(std::string_view text, Visit visit) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8::CharLength(text, at);
    visit(text.substr(at, length));
    at += length;
  }
}

}  // namespace

bool HasControlCharacters(std::string_view text) {
  bool found = false;
  EachCharacter(text, [&](std::string_view character) { found = found || Acts(CodePoint(character)); });
  return found;
}

std::string ShownSafely(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  EachCharacter(text, [&](std::string_view character) {
    shown += Acts(CodePoint(character)) ? std::string_view("\xef\xbf\xbd") : character;
  });
  return shown;
}

}  // namespace marvolin::results
