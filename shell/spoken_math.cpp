#include "shell/spoken_math.h"

#include <array>
#include <cstddef>

#include "test_window/test_face.h"
#include "text/utf8.h"
#include "window_model/window_texts.h"

namespace marvolin {
namespace {

constexpr std::string_view kDegreeSign = "\u00B0";
constexpr std::string_view kSuperscriptTwo = "\u00B2";
constexpr std::array<std::string_view, 2> kTimesSigns = {"\u00B7", "\u22C5"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLatinCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLatinSmall(char c) { return c >= 'a' && c <= 'z'; }
// A lead byte of a Cyrillic letter (U+0400 to U+04FF).
bool IsCyrillicLead(char c) { return c == '\xD0' || c == '\xD1' || c == '\xD2' || c == '\xD3'; }

// Whether a letter or a digit starts at `at`: what a word boundary is not.
bool WordCharAt(std::string_view t, std::size_t at) {
  if (at >= t.size()) {
    return false;
  }
  const char c = t[at];
  return IsDigit(c) || IsLatinCapital(c) || IsLatinSmall(c) || IsCyrillicLead(c) || c == '_';
}

// Whether the character ending just before `at` is a letter or a digit.
bool WordCharBefore(std::string_view t, std::size_t at) {
  if (at == 0) {
    return false;
  }
  std::size_t start = at - 1;
  while (start > 0 && (static_cast<unsigned char>(t[start]) & 0xC0U) == 0x80U) {
    --start;
  }
  return WordCharAt(t, start);
}

bool HasCyrillic(std::string_view t) {
  for (const char c : t) {
    if (IsCyrillicLead(c)) {
      return true;
    }
  }
  return false;
}

// Words go in with a blank on either side where a letter would touch them.
void AppendWord(std::string& out, std::string_view word) {
  if (!out.empty() && out.back() != ' ' && out.back() != '(') {
    out += ' ';
  }
  out += word;
}

void SpaceBeforeNext(std::string& out, std::string_view t, std::size_t at) {
  if (WordCharAt(t, at)) {
    out += ' ';
  }
}

std::size_t SkipBlank(std::string_view t, std::size_t at) { return at < t.size() && t[at] == ' ' ? at + 1 : at; }

// A unit written after a number, as the index into the unit tables and the
// end of its sign; npos where none stands at `at`.
std::size_t UnitAt(std::string_view t, std::size_t at, std::size_t& unit) {
  for (std::size_t u = 0; u < texts::kUnitSigns.size(); ++u) {
    const std::string_view sign = texts::kUnitSigns[u];
    if (t.substr(at).starts_with(sign) && !WordCharAt(t, at + sign.size())) {
      unit = u;
      return at + sign.size();
    }
  }
  return std::string_view::npos;
}

// An abbreviation's full stop goes with it, unless it ends the sentence too.
std::size_t AfterAbbreviation(std::string_view t, std::size_t at) {
  if (at < t.size() && t[at] == '.' && at + 1 < t.size() && t[at + 1] != ' ' && t[at + 1] != '\n' &&
      t[at + 1] != '\r') {
    return at + 1;
  }
  return at;
}

// What follows the number `number` at `at`, in words; returns where the text
// goes on, `at` where nothing follows that has words.
std::size_t NumberTail(std::string& out, std::string_view t, std::size_t at, std::string_view number) {
  const bool one = number == "1";
  const auto pick = [one](const texts::UnitWords& w) { return one ? w.one : w.many; };
  std::size_t next = SkipBlank(t, at);
  if (t.substr(next).starts_with("%")) {
    AppendWord(out, pick(texts::kPercentWords));
    return next + 1;
  }
  if (t.substr(next).starts_with(kDegreeSign)) {
    AppendWord(out, pick(texts::kDegreeWords));
    return next + kDegreeSign.size();
  }
  bool square = false;
  if (t.substr(next).starts_with(texts::kSquareSign) && next + texts::kSquareSign.size() < t.size() &&
      t[next + texts::kSquareSign.size()] == '.') {
    square = true;
    next = SkipBlank(t, next + texts::kSquareSign.size() + 1);
  }
  std::size_t unit = 0;
  std::size_t end = UnitAt(t, next, unit);
  if (end == std::string_view::npos) {
    return at;
  }
  if (t.substr(end).starts_with(kSuperscriptTwo)) {
    square = true;
    end += kSuperscriptTwo.size();
  }
  if (square) {
    AppendWord(out, pick(texts::kSquareWords));
  }
  AppendWord(out, pick(texts::kUnitWords[unit]));
  return AfterAbbreviation(t, end);
}

// A run of one to four Latin capitals standing alone as a word: a point's or
// a figure's name. Roman numerals ("II", "XIV") are no names.
std::size_t NameEnd(std::string_view t, std::size_t at) {
  if (WordCharBefore(t, at)) {
    return std::string_view::npos;
  }
  std::size_t end = at;
  bool roman = true;
  while (end < t.size() && IsLatinCapital(t[end])) {
    roman = roman && (t[end] == 'I' || t[end] == 'V' || t[end] == 'X');
    ++end;
  }
  const std::size_t length = end - at;
  if (length == 0 || length > 4 || WordCharAt(t, end) || (roman && length > 1)) {
    return std::string_view::npos;
  }
  return end;
}

void AppendName(std::string& out, std::string_view name) {
  for (const char letter : name) {
    AppendWord(out, texts::kLatinLetterNames[static_cast<std::size_t>(letter - 'A')]);
  }
}

// A number at `at`, with a decimal comma or point inside it.
std::size_t NumberEnd(std::string_view t, std::size_t at) {
  std::size_t end = at;
  while (end < t.size() && (IsDigit(t[end]) || ((t[end] == ',' || t[end] == '.') && end + 1 < t.size() &&
                                                IsDigit(t[end + 1]) && end > at))) {
    ++end;
  }
  return end;
}

// One sign or word at `at` said in words; returns where the text goes on,
// `at` where it is said as written.
std::size_t SayAt(std::string& out, std::string_view t, std::size_t at, bool names) {
  const char c = t[at];
  if (c == '_') {
    std::size_t end = at;
    while (end < t.size() && t[end] == '_') {
      ++end;
    }
    AppendWord(out, texts::kGapWords);
    SpaceBeforeNext(out, t, end);
    return end;
  }
  if (IsDigit(c) && !WordCharBefore(t, at)) {
    const std::size_t end = NumberEnd(t, at);
    const std::string_view number = t.substr(at, end - at);
    out += number;
    if (end < t.size() && t[end] == '/' && end + 1 < t.size() && IsDigit(t[end + 1])) {
      AppendWord(out, texts::kOver);
      out += ' ';
      return end + 1;
    }
    const std::size_t tail = NumberTail(out, t, end, number);
    if (tail != end) {
      SpaceBeforeNext(out, t, tail);
    }
    return tail;
  }
  for (const std::string_view sign : kTimesSigns) {
    if (t.substr(at).starts_with(sign)) {
      AppendWord(out, texts::kTimes);
      SpaceBeforeNext(out, t, at + sign.size());
      return at + sign.size();
    }
  }
  if (c == ':' && at > 0 && WordCharBefore(t, t[at - 1] == ' ' ? at - 1 : at) && at + 1 < t.size()) {
    const std::size_t next = SkipBlank(t, at + 1);
    const bool spaced = t[at - 1] == ' ' && next > at + 1;
    const bool digits = IsDigit(t[at - 1]) && next < t.size() && IsDigit(t[next]);
    if ((spaced || digits) && WordCharAt(t, next)) {
      AppendWord(out, texts::kRatio);
      out += ' ';
      return next;
    }
  }
  if (names && IsLatinCapital(c)) {
    const std::size_t end = NameEnd(t, at);
    if (end != std::string_view::npos) {
      AppendName(out, t.substr(at, end - at));
      return end;
    }
  }
  return at;
}

}  // namespace

std::string SpokenText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  // Latin capitals are names only among Cyrillic words: an English text
  // keeps its own.
  const bool names = HasCyrillic(text);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t next = SayAt(out, text, at, names);
    if (next != at) {
      at = next;
      continue;
    }
    const std::size_t length = utf8::CharLength(text, at);
    if (text[at] == ' ' && !out.empty() && out.back() == ' ') {
      at += length;
      continue;
    }
    out += text.substr(at, length);
    at += length;
  }
  return out;
}

std::string SpokenCounter(const RunState& state) {
  return texts::SpokenAnsweredCounter(state.AnsweredCount, state.QuestionCount);
}

std::string SpokenScore(const RunState& state) {
  const Score score = ScoreOf(state);
  return texts::SpokenScore(score.right, score.total, score.percent);
}

}  // namespace marvolin
