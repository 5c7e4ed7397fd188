/*
 * Checks that a question file is readable UTF-8 text and offers small operations on its contents.
 * ReadableText comes first and takes the byte-order mark off the caller's view; SplitLines then
 * breaks texts into lines, which JoinOnOneLine or InnerLines reduce. The functions keep no state
 * between calls, and the trimming ones return views into the caller's text, which must outlive
 * them.
 */
#include "tool/formats/text_lines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

#include "text/utf8.h"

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

namespace {

int LineAt(std::string_view text, std::size_t offset) {
  const auto before = text.substr(0, offset);
  // Every line end counts, as SplitLines reads them: LF, CR LF and a lone CR.
  int line = 1;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i] == '\n' || (before[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
      ++line;
    }
  }
  return line;
}

// The kind of a file that is no plain text at all, by its first bytes.
std::string_view KindOfDocument(std::string_view text) {
  if (text.starts_with("PK\x03\x04")) {
    return "ZIP: Word .docx, LibreOffice .odt, Moodle .mbz";
  }
  if (text.starts_with("\x1F\x8B")) {
    return "gzip: Moodle .mbz";
  }
  if (text.starts_with("\xD0\xCF\x11\xE0")) {
    return "Word .doc, Excel .xls";
  }
  if (text.starts_with("%PDF")) {
    return "PDF";
  }
  if (text.starts_with("{\\rtf")) {
    return "RTF";
  }
  return {};
}

// Text saved as UTF-16 has a zero byte in every other place where the
// characters are Latin, and its own byte-order mark.
std::string_view Utf16Kind(std::string_view text) {
  // UTF-32 is tested first because its little-endian mark begins with the UTF-16 one, FF FE. The
  // length 4 is spelled out since a plain literal would end at its first zero byte.
  if (text.starts_with(std::string_view("\xFF\xFE\x00\x00", 4)) ||
      text.starts_with(std::string_view("\x00\x00\xFE\xFF", 4))) {
    return "UTF-32";
  }
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
    return "UTF-16";
  }
  std::size_t zeros = 0;
  const std::size_t sample = std::min<std::size_t>(text.size(), 400);
  for (std::size_t i = 0; i < sample; ++i) {
    zeros += text[i] == '\0' ? 1 : 0;
  }
  // A quarter of zeros is enough: 100 in a full sample of 400 bytes. Texts under 4 bytes are not
  // judged, and rarer zeros are left to ReadableText's own NUL check.
  return sample >= 4 && zeros * 4 >= sample ? "UTF-16" : "";
}

// Cyrillic words in Windows-1251 are runs of bytes above 0x7F; accented
// letters of Western code pages stand alone between ASCII ones.
bool LooksLikeCp1251(std::string_view text) {
  std::size_t in_runs = 0;
  std::size_t high = 0;
  const auto is_high = [&text](std::size_t i) {
    return i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_high(i)) {
      ++high;
      in_runs += (i > 0 && is_high(i - 1)) || is_high(i + 1) ? 1 : 0;
    }
  }
  // At least half of the high bytes must have a high neighbour. A lone E9 after "caf" gives 0 of
  // 1, so false; C4 E0 gives 2 of 2, so true. Without high bytes this is true as well, so call it
  // only on text already found to be invalid UTF-8.
  return in_runs * 2 >= high;
}

}  // namespace

Finding FileFault(FindingCode code, std::string_view file, int line, std::vector<FindingValue> values) {
  return MakeFinding(code, Severity::kError, {std::string(file), line, 0, Field::kQuestions, 0}, std::move(values));
}

// The order matters: a ZIP or PDF is named by its kind before its bytes can be taken for a broken
// encoding, and the UTF-16 test comes before the search for a single NUL. `text` loses its mark
// even when a later check returns a fault.
std::optional<Finding> ReadableText(std::string_view file, std::string_view& text, bool moodle_xml) {
  if (const std::string_view kind = KindOfDocument(text); !kind.empty()) {
    return FileFault(moodle_xml ? FindingCode::kImportXmlFileIsDocument : FindingCode::kImportFileIsDocument, file, 0,
                     {std::string(kind)});
  }
  if (const std::string_view kind = Utf16Kind(text); !kind.empty()) {
    return FileFault(FindingCode::kImportFileIsUtf16, file, 0, {std::string(kind)});
  }
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(3);
  }
  // NUL is valid UTF-8, so the check for invalid bytes cannot stand in for this one.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    return FileFault(FindingCode::kImportFileHasNul, file, LineAt(text, nul));
  }
  const std::size_t bad = utf8::FirstInvalid(text);
  if (bad == std::string_view::npos) {
    return std::nullopt;
  }
  return FileFault(LooksLikeCp1251(text) ? FindingCode::kImportFileNotUtf8Cp1251 : FindingCode::kImportFileNotUtf8,
                   file, LineAt(text, bad));
}

std::string CarriedInTitle(std::string_view title) {
  std::string carried;
  for (std::size_t i = 0; i < title.size(); ++i) {
    const auto c = static_cast<unsigned char>(title[i]);
    const std::string_view three = title.substr(i, 3);
    if (three == "\u2028" || three == "\u2029") {
      carried += '\n';
      // With the loop's own ++i this steps over the three bytes of the character. Other characters
      // outside ASCII pass byte by byte below, as their bytes are all 0x80 or more.
      i += 2;
    } else if (three == "\xEF\xBF\xBE" || three == "\xEF\xBF\xBF") {
      i += 2;
    } else if ((c >= 0x20 && c != 0x7F) || c == '\t' || c == '\n' || c == '\r') {
      carried += title[i];
    }
  }
  return carried;
}

// There is at least one line, even for an empty text, and a final line end adds an empty one:
// "a\r\nb\n" gives "a", "b" and "".
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') {
      lines.emplace_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
      }
      start = i + 1;
    }
  }
  lines.emplace_back(text.substr(start));
  return lines;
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

// {"", "a", "", "b", ""} becomes {"a", "", "b"}; if all lines are empty, the first loop removes
// them and nothing is left to erase.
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

std::string Decimal(double number) {
  // The shortest text that reads back as the same number, in every locale.
  std::array<char, 400> text{};
  // Fixed notation keeps exponents out. The largest double has 309 digits and the smallest needs
  // 324 decimals, so 400 characters hold either.
  const auto written = std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
  return {text.data(), written.ptr};
}

std::string FirstWords(std::string_view original) {
  constexpr std::size_t kShown = 40;  // characters
  std::string collapsed;
  for (const char c : Trim(original)) {
    if (!IsBlank(c)) {
      // back() has a character to read here, because the trimmed text cannot begin with a blank.
      collapsed += c;
    } else if (collapsed.back() != ' ') {
      collapsed += ' ';
    }
  }
  const std::string_view text = collapsed;
  std::size_t end = 0;
  std::size_t last_blank = 0;
  // `count` goes by characters and `end` by bytes, so the cut cannot fall inside a Cyrillic
  // letter.
  for (std::size_t count = 0; end < text.size() && count < kShown; ++count) {
    if (IsBlank(text[end])) {
      last_blank = end;
    }
    end += utf8::CharLength(text, end);
  }
  if (end >= text.size()) {
    return std::string(text);
  }
  // last_blank 0 means no blank was met, since the text does not start with one: 45 letters in a
  // row become the first 40 and "...". Otherwise the cut goes back to the last blank met.
  return std::string(TrimEnd(text.substr(0, last_blank > 0 ? last_blank : end))) + "...";
}

std::string CollapseBlanks(std::string_view text) {
  std::string collapsed;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
      // The blank is only remembered here and written before the next visible character, so blanks
      // at either end vanish: "  a \n b " gives "a b".
      blank = !collapsed.empty();
      continue;
    }
    if (blank) {
      collapsed += ' ';
      blank = false;
    }
    collapsed += c;
  }
  return collapsed;
}

}  // namespace marvolin::text
