/*
 * Recodes UTF-8 as UTF-16 one character at a time, and shortens titles on character borders so
 * that no UTF-8 sequence is split.
 */
#include "packaging/windows_text.h"

#include "text/utf8.h"

namespace marvolin {

std::u16string Utf16(std::string_view text) {
  std::u16string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8::CharLength(text, at);
    const std::string_view one = text.substr(at, length);
    at += length;
    char32_t code = 0xfffd;
    if (utf8::FirstInvalid(one) == std::string_view::npos) {
      const auto lead = static_cast<unsigned char>(one[0]);
      // The mask drops the lead byte's length bits: "…" is E2 80 A6, so 0xE2 & 0x0F gives 2 and
      // two rounds of six bits give 0x2026.
      code = length == 1 ? lead : lead & (0x7f >> length);
      for (std::size_t i = 1; i < one.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(one[i]) & 0x3f);
      }
    }
    if (code >= 0x10000) {
      code -= 0x10000;
      out += static_cast<char16_t>(0xd800 + (code >> 10));
      out += static_cast<char16_t>(0xdc00 + (code & 0x3ff));
    } else {
      out += static_cast<char16_t>(code);
    }
  }
  return out;
}

std::string CutTitle(std::string_view title, std::size_t characters) {
  std::size_t end = 0;
  // One place is left for the ellipsis. Adding to `kept` instead of subtracting from `characters`
  // keeps 0 from wrapping: 0 and 1 both give "…" alone.
  for (std::size_t kept = 0; kept + 1 < characters && end < title.size(); ++kept) {
    end += utf8::CharLength(title, end);
  }
  std::string cut(title.substr(0, end));
  while (cut.ends_with(' ')) {
    cut.pop_back();
  }
  return cut + std::string(kEllipsis);
}

}  // namespace marvolin
