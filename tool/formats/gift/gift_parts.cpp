#include "tool/formats/gift/gift_parts.h"

#include <array>
#include <utility>

#include "tool/formats/html_pictures.h"
#include "tool/formats/text_lines.h"

namespace marvolin::gift {
namespace {

using text::Trim;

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
  for (const auto& [tag, format] : kTags) {
    if (hidden.starts_with(tag)) {
      return {format, Reveal(Trim(hidden.substr(tag.size())))};
    }
  }
  return {fallback, Reveal(hidden)};
}

MarkupText Render(const Part& part, const GiftMarkup& markup) {
  MarkupText read;
  bool keeps_blanks = false;
  switch (part.format) {
    case Format::kHtml:
      read = markup.html(part.text);
      keeps_blanks = Lowercase(part.text).find("white-space:pre") != std::string::npos;
      break;
    case Format::kMoodle: {
      std::string html;
      for (const char c : part.text) {
        html += c == '\n' ? std::string("<br>") : std::string(1, c);
      }
      read = markup.html(html);
      keeps_blanks = Lowercase(part.text).find("white-space:pre") != std::string::npos;
      break;
    }
    case Format::kMarkdown:
      return markup.markdown(part.text);
    case Format::kPlain:
      // Unicode's line and paragraph separators are line breaks, as HTML
      // reads them; the bank's texts hold none.
      for (std::size_t i = 0; i < part.text.size(); ++i) {
        const bool separator = part.text.compare(i, 3, "\u2028") == 0 || part.text.compare(i, 3, "\u2029") == 0;
        read.text += separator ? '\n' : part.text[i];
        i += separator ? 2 : 0;
      }
      break;
  }
  // A browser shows no blank at the edge of a line unless the HTML asks to
  // keep blanks; the reader leaves one there.
  if (!keeps_blanks && read.problem.empty()) {
    std::string trimmed;
    for (const std::string& line : text::SplitLines(read.text)) {
      trimmed += std::string(Trim(line)) + "\n";
    }
    if (!trimmed.empty()) {
      trimmed.pop_back();
    }
    read.text = std::move(trimmed);
  }
  return read;
}

// The last part of a category path such as "$course$/top/Geometry"; "//" is
// a slash of the name. The context "$course$" and the root "top" in front of
// it are Moodle's own, not part of the name.
std::string CategoryName(std::string_view path) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '/' && i + 1 < path.size() && path[i + 1] == '/') {
      parts.back() += '/';
      ++i;
    } else if (path[i] == '/') {
      parts.emplace_back();
    } else {
      parts.back() += path[i];
    }
  }
  std::size_t first = 0;
  const std::string context(Trim(parts[0]));
  if (context.size() >= 2 && context.starts_with('$') && context.ends_with('$')) {
    ++first;
  }
  if (first < parts.size() && Trim(parts[first]) == "top") {
    ++first;
  }
  return first < parts.size() ? std::string(Trim(parts.back())) : "";
}

namespace {
constexpr std::string_view kOpen = "„";
constexpr std::string_view kClose = "“: ";
}  // namespace

std::string WrongAnswerLine(std::string_view option, const std::vector<std::string>& feedback) {
  return std::string(kOpen) + std::string(option) + std::string(kClose) + text::JoinOnOneLine(feedback);
}

std::optional<std::string_view> WrongAnswerFeedback(std::string_view line, std::string_view option) {
  const std::size_t head = kOpen.size() + option.size() + kClose.size();
  if (line.size() <= head || !line.starts_with(kOpen) || line.substr(kOpen.size(), option.size()) != option ||
      line.substr(kOpen.size() + option.size(), kClose.size()) != kClose) {
    return std::nullopt;
  }
  return line.substr(head);
}

}  // namespace marvolin::gift
