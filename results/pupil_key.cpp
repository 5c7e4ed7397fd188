/*
 * Reduces a name or class to a comparison key in one pass over its UTF-8 bytes, lowering Latin and
 * Cyrillic capitals and squeezing blanks; other characters pass through unchanged.
 */
#include "results/pupil_key.h"

#include <cstddef>

namespace marvolin::results {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The lower-case form of a capital in U+0400..U+042F, two bytes in UTF-8.
bool LowerCyrillic(unsigned char lead, unsigned char next, std::string& out) {
  // On false nothing has been added to out, so the caller copies the byte itself.
  if (lead != 0xD0 || next < 0x80 || next > 0xAF) {
    return false;
  }
  if (next >= 0x90 && next <= 0x9F) {  // А..П to а..п
    out += static_cast<char>(0xD0);
    out += static_cast<char>(next + 0x20);
  } else if (next >= 0xA0) {  // Р..Я to р..я
    out += static_cast<char>(0xD1);
    out += static_cast<char>(next - 0x20);
  } else {  // Ѐ..Џ to ѐ..џ
    out += static_cast<char>(0xD1);
    // Ё, D0 81, becomes ё, D1 91.
    out += static_cast<char>(next + 0x10);
  }
  return true;
}

}  // namespace

std::string PupilKey(std::string_view text) {
  std::string out;
  bool blank_pending = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (Blank(c)) {
      // The space is written only when a further character follows, so blanks at either end leave
      // no trace.
      blank_pending = !out.empty();
      continue;
    }
    if (blank_pending) {
      out += ' ';
      blank_pending = false;
    }
    if (i + 1 < text.size() &&
        LowerCyrillic(static_cast<unsigned char>(c), static_cast<unsigned char>(text[i + 1]), out)) {
      // The second byte of the pair is already used up.
      ++i;
    } else {
      out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return out;
}

}  // namespace marvolin::results
