/*
 * Keeps escaped characters apart from the specials that give a question its structure. Hide must
 * run before any search for specials; ReadPart then cuts a piece's format tag and lets Reveal turn
 * the marks back into plain characters.
 */
#include "tool/formats/gift/gift_parts.h"

#include <array>
#include <utility>

#include "tool/formats/text_lines.h"

namespace marvolin::gift {
namespace {

using text::Trim;

// Each mark takes three bytes in UTF-8, the same as kLiteral, so Hide and Reveal can step over any
// of them by kLiteral.size().
constexpr std::array<std::pair<char, std::string_view>, 8> kEscapes{{
    {'\\', "\uE05C"},
    {'~', "\uE07E"},
    {'=', "\uE03D"},
    {'#', "\uE023"},
    {'{', "\uE07B"},
    {'}', "\uE07D"},
    {':', "\uE03A"},
    {'n', "\uE00A"},
}};

// A private-use character that is part of the teacher's text itself: it
// stands behind this one, so that Reveal gives it back as it was.
constexpr std::string_view kLiteral = "\uE0FF";

bool IsMark(std::string_view text) {
  if (text.starts_with(kLiteral)) {
    return true;
  }
  for (const auto& [c, mark] : kEscapes) {
    if (text.starts_with(mark)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string Hide(std::string_view text) {
  std::string hidden;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsMark(text.substr(i))) {
      hidden += kLiteral;
      hidden += text.substr(i, kLiteral.size());
      i += kLiteral.size() - 1;
      continue;
    }
    // Pairs are taken from the left: in \\~ the two backslashes become one mark and the ~ stays
    // special. An unknown pair such as \q keeps its backslash.
    if (text[i] == '\\' && i + 1 < text.size()) {
      bool escaped = false;
      for (const auto& [c, mark] : kEscapes) {
        if (text[i + 1] == c) {
          hidden += mark;
          escaped = true;
          break;
        }
      }
      if (escaped) {
        ++i;
        continue;
      }
    }
    hidden += text[i];
  }
  return hidden;
}

std::string Reveal(std::string_view hidden) {
  std::string text;
  for (std::size_t i = 0; i < hidden.size();) {
    // Tested ahead of the marks, so that the character behind kLiteral is copied as it is instead
    // of becoming a ~ or =.
    if (hidden.substr(i).starts_with(kLiteral) && i + 2 * kLiteral.size() <= hidden.size()) {
      text += hidden.substr(i + kLiteral.size(), kLiteral.size());
      i += 2 * kLiteral.size();
      continue;
    }
    bool revealed = false;
    for (const auto& [c, mark] : kEscapes) {
      if (hidden.substr(i, mark.size()) == mark) {
        text += c == 'n' ? '\n' : c;
        i += mark.size();
        revealed = true;
        break;
      }
    }
    if (!revealed) {
      text += hidden[i++];
    }
  }
  return text;
}

Part ReadPart(std::string_view hidden, Format fallback) {
  static constexpr std::array<std::pair<std::string_view, Format>, 4> kTags{{
      {"[moodle]", Format::kMoodle},
      {"[plain]", Format::kPlain},
      {"[markdown]", Format::kMarkdown},
      {"[html]", Format::kHtml},
  }};
  hidden = Trim(hidden);
  // A tag at the start wins over the fallback and is cut off; an unknown one stays in the text.
  // Trimming comes before Reveal, so it meets the mark of an escaped \n, not a line break.
  for (const auto& [tag, format] : kTags) {
    if (hidden.starts_with(tag)) {
      return {format, Reveal(Trim(hidden.substr(tag.size())))};
    }
  }
  return {fallback, Reveal(hidden)};
}

}  // namespace marvolin::gift
