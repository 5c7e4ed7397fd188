#include "text/window_font.h"

#include <algorithm>
#include <array>

#include "text/utf8.h"

namespace marvolin {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

constexpr std::array kCovered = {
#include "text/window_font_ranges.inc"
};

// Characters no font draws: controls, which other rules refuse or keep out
// of sight, and the invisible ones a text layout hides (soft hyphen, joiners,
// marks of direction, variation selectors, the byte order mark).
bool NoSign(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || c == 0x34F || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

}  // namespace

bool WindowFontShows(char32_t c) { return NoSign(c) || WindowFontHasGlyph(c); }

bool WindowFontHasGlyph(char32_t c) {
  const auto* after = std::upper_bound(kCovered.begin(), kCovered.end(), c,
                                       [](char32_t value, const Range& range) { return value < range.first; });
  return after != kCovered.begin() && c <= std::prev(after)->last;
}

std::string NotInWindowFont(std::string_view text) {
  std::string outside;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8::CharLength(text, at);
    const auto lead = static_cast<unsigned char>(text[at]);
    char32_t c = length == 1 ? lead : lead & (0xFFU >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
      c = (c << 6U) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
    }
    const std::string_view sign = text.substr(at, length);
    if (!WindowFontShows(c) && outside.find(sign) == std::string::npos) {
      outside += sign;
    }
    at += length;
  }
  return outside;
}

}  // namespace marvolin
