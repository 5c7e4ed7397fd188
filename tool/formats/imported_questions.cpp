#include "tool/formats/imported_questions.h"

#include <algorithm>

#include "text/utf8.h"
#include "tool/formats/html_pictures.h"
#include "tool/formats/text_lines.h"

namespace marvolin {

using text::Trim;

std::size_t LongestText(const QuestionEntry& entry) {
  std::size_t longest = utf8::CharCount(entry.text);
  for (const std::string& option : entry.options) {
    longest = std::max(longest, utf8::CharCount(option));
  }
  for (const std::string& line : entry.explanation) {
    longest = std::max(longest, utf8::CharCount(line));
  }
  return longest;
}

MarkupText RenderText(TextFormat format, const std::string& written, const GiftMarkup& markup) {
  MarkupText read;
  bool keeps_blanks = false;
  switch (format) {
    case TextFormat::kHtml:
      read = markup.html(written);
      keeps_blanks = Lowercase(written).find("white-space:pre") != std::string::npos;
      break;
    case TextFormat::kMoodle: {
      std::string html;
      for (const char c : written) {
        html += c == '\n' ? std::string("<br>") : std::string(1, c);
      }
      read = markup.html(html);
      keeps_blanks = Lowercase(written).find("white-space:pre") != std::string::npos;
      break;
    }
    case TextFormat::kMarkdown:
      return markup.markdown(written);
    case TextFormat::kPlain:
      // Unicode's line and paragraph separators are line breaks, as HTML
      // reads them; the bank's texts hold none.
      for (std::size_t i = 0; i < written.size(); ++i) {
        const bool separator = written.compare(i, 3, "\u2028") == 0 || written.compare(i, 3, "\u2029") == 0;
        read.text += separator ? '\n' : written[i];
        i += separator ? 2 : 0;
      }
      break;
  }
  // A browser shows no blank at the edge of a line unless the HTML asks to
  // keep blanks; the reader leaves one there.
  if (!keeps_blanks && !read.problem) {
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

}  // namespace marvolin
