/*
 * Lays a table out in two passes over one cleaned copy: the first replaces characters a terminal
 * should not receive and finds each column's width, the second pads and prints. Widths count
 * characters, not bytes, so Cyrillic and Latin cells line up.
 */
#include "tool/bank_tool/terminal_table.h"

#include <algorithm>
#include <cstddef>

#include "text/utf8.h"

namespace marvolin {

namespace {

// U+200E, U+200F, U+202A..U+202E, U+2066..U+2069: they reorder what follows.
bool Reorders(std::string_view c) {
  if (c.size() != 3 || static_cast<unsigned char>(c[0]) != 0xE2) {
    return false;
  }
  const auto b1 = static_cast<unsigned char>(c[1]);
  const auto b2 = static_cast<unsigned char>(c[2]);
  // U+202E is E2 80 AE and U+2066 is E2 81 A6, so the second byte decides which range the third is
  // held against.
  return (b1 == 0x80 && (b2 == 0x8E || b2 == 0x8F || (b2 >= 0xAA && b2 <= 0xAE))) ||
         (b1 == 0x81 && b2 >= 0xA6 && b2 <= 0xA9);
}

bool Control(std::string_view c) {
  const auto b0 = static_cast<unsigned char>(c[0]);
  // C1 controls, U+0080..U+009F, are C2 80..C2 9F
  return b0 < 0x20 || b0 == 0x7F || (c.size() == 2 && b0 == 0xC2 && static_cast<unsigned char>(c[1]) < 0xA0);
}

std::size_t Width(std::string_view text) { return utf8::CharCount(text); }

}  // namespace

std::string TerminalText(std::string_view text) {
  std::string shown;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length = utf8::CharLength(text, at);
    const std::string_view c = text.substr(at, length);
    const bool valid = utf8::FirstInvalid(c) == std::string_view::npos;
    shown += valid && !Control(c) && !Reorders(c) ? std::string(c) : std::string("?");
    at += length;
  }
  return shown;
}

void PrintTable(const results::TextTable& table, std::ostream& out) {
  std::vector<std::vector<std::string>> lines = {table.header};
  for (const auto& row : table.rows) {
    lines.push_back(row);
  }
  std::vector<std::size_t> widths(table.header.size(), 0);
  for (auto& line : lines) {
    // The header sets the number of columns: a shorter row gets empty cells, a longer one loses
    // its extra cells.
    line.resize(widths.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
      line[i] = TerminalText(line[i]);
      widths[i] = std::max(widths[i], Width(line[i]));
    }
  }
  for (const auto& line : lines) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const std::string pad(widths[i] - Width(line[i]), ' ');
      const bool right = i < table.numeric.size() && table.numeric[i];
      text += (i > 0 ? "  " : "") + (right ? pad + line[i] : line[i] + pad);
    }
    // Works for an all-blank line too: nothing found gives npos, npos + 1 wraps to 0, and the
    // whole text goes.
    text.erase(text.find_last_not_of(' ') + 1);
    out << text << '\n';
  }
}

}  // namespace marvolin
