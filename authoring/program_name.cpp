/*
 * Makes a lower-case ASCII name from a UTF-8 title, one character at a time. Latin letters and
 * digits are kept, Bulgarian letters go through kLatin, and a run of anything else becomes a
 * single hyphen between two kept parts.
 */
#include "authoring/program_name.h"

#include <array>
#include <string_view>

#include "text/utf8.h"

namespace marvolin::authoring {
namespace {

// а to я, U+0430 .. U+044F.
constexpr std::array<std::string_view, 32> kLatin = {
    "a", "b", "v", "g", "d", "e", "zh", "z",  "i",  "y",   "k", "l", "m", "n", "o",  "p",
    "r", "s", "t", "u", "f", "h", "ts", "ch", "sh", "sht", "a", "y", "y", "e", "yu", "ya",
};

// In bytes, which equal characters here because the name is pure ASCII.
constexpr std::size_t kMaxName = 60;

}  // namespace

std::string SuggestedProgramName(const std::string& title) {
  std::string name;
  bool gap = false;
  for (std::size_t at = 0; at < title.size();) {
    const std::size_t length = utf8::CharLength(title, at);
    const std::string_view c(title.data() + at, length);
    at += length;
    std::string latin;
    if (length == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= '0' && c[0] <= '9'))) {
      latin = c;
    } else if (length == 1 && c[0] >= 'A' && c[0] <= 'Z') {
      latin = static_cast<char>(c[0] - 'A' + 'a');
    } else if (length == 2) {
      const auto high = static_cast<unsigned char>(c[0]);
      const auto low = static_cast<unsigned char>(c[1]);
      // Joins the two UTF-8 bytes into a code point: Б is D0 91, so 0x10 << 6 | 0x11 gives 0x411,
      // index 1, "b".
      const unsigned code = ((high & 0x1FU) << 6U) | (low & 0x3FU);
      if (code >= 0x410 && code <= 0x42F) {
        latin = kLatin[code - 0x410];  // А .. Я
      } else if (code >= 0x430 && code <= 0x44F) {
        latin = kLatin[code - 0x430];
      }
    }
    if (latin.empty()) {
      // The hyphen is written only when another kept character follows, so none stands at either
      // end: "Тест - 5!" gives "test-5".
      gap = !name.empty();
      continue;
    }
    if (gap) {
      name += '-';
      gap = false;
    }
    name += latin;
  }
  if (name.size() > kMaxName) {
    name.resize(kMaxName);
    // The cut can fall just behind a hyphen.
    while (!name.empty() && name.back() == '-') {
      name.pop_back();
    }
  }
  // A single character also counts as too little.
  return name.size() < 2 ? "test" : name;
}

}  // namespace marvolin::authoring
