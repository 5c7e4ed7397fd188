/*
 * Checks that a file's text is UTF-8, cuts text into lines, and trims, joins or shortens the
 * pieces. The trimming functions return views into the caller's text, which must outlive them; the
 * others build strings of their own. Blank means six ASCII characters, so a no-break space is kept
 * like a letter.
 */
#include "tool/text_lines.h"

#include <algorithm>
#include <cstddef>

#include "bank/utf8.h"

namespace marvolin::text {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view TrimStart(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

// An empty result means the text is readable. The byte order mark is cut from the caller's own
// view, and stays cut when the check then fails.
std::string ReadableText(std::string_view file, std::string_view& text) {
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(3);
  }
  const std::size_t bad = utf8::FirstInvalid(text);
  if (bad == std::string_view::npos) {
    return {};
  }
  const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n');
  return std::string(file) + ":" + std::to_string(line) +
         ": not UTF-8 text; save the file with the UTF-8 encoding (it may have been saved as Windows-1251)";
}

// "a\r\nb\n" gives "a", "b" and "", and an empty text gives one empty line, so the result is never
// empty.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (true) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    lines.emplace_back(line);
    if (end == std::string_view::npos) {
      return lines;
    }
    text.remove_prefix(end + 1);
  }
}

std::string JoinOnOneLine(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    if (line.empty()) {
      continue;
    }
    if (!joined.empty()) {
      joined += ' ';
    }
    joined += line;
  }
  return joined;
}

// Only lines without a single character go; a line holding just a space stays.
std::vector<std::string> InnerLines(std::vector<std::string> lines) {
  while (!lines.empty() && lines.back().empty()) {
    lines.pop_back();
  }
  std::size_t first = 0;
  while (first < lines.size() && lines[first].empty()) {
    ++first;
  }
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
  return lines;
}

std::string FirstWords(std::string_view original) {
  constexpr std::size_t kShown = 40;  // characters
  std::string collapsed;
  // Trim leaves no blank in front, so collapsed already holds a character when back() is first
  // read.
  for (const char c : Trim(original)) {
    if (!IsBlank(c)) {
      collapsed += c;
    } else if (collapsed.back() != ' ') {
      collapsed += ' ';
    }
  }
  const std::string_view text = collapsed;
  std::size_t end = 0;
  std::size_t last_blank = 0;
  // end counts bytes and count counts characters: forty two-byte letters put end at 80.
  for (std::size_t count = 0; end < text.size() && count < kShown; ++count) {
    if (IsBlank(text[end])) {
      last_blank = end;
    }
    end += utf8::CharLength(text, end);
  }
  if (end >= text.size()) {
    return std::string(text);
  }
  // No blank can stand at 0, so 0 means none was seen and the cut falls after the fortieth
  // character, inside the word.
  return std::string(TrimEnd(text.substr(0, last_blank > 0 ? last_blank : end))) + "...";
}

}  // namespace marvolin::text
