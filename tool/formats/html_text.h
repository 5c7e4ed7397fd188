#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/finding.h"

namespace marvolin {

// A picture of an HTML text: its src, and its alt text as a browser reads it.
struct HtmlPicture {
  std::string source;
  std::string alt;
};

// Marked-up text reduced to what the test can show.
struct MarkupText {
  std::string text;                   // '\n' at each line break, paragraph and table cell
  std::vector<HtmlPicture> pictures;  // in the order written
  std::optional<Finding> problem;     // why the markup is not read (too deep); text is empty then
};

// HTML tags nested deeper than this are refused before Qt's reader sees them:
// its time grows with the square of the depth, and no question needs more.
inline constexpr int kMaxHtmlDepth = 100;
// Its time grows with the square of the pictures in one paragraph too.
inline constexpr int kMaxHtmlPictures = 20;

// HTML and Markdown read by Qt's own readers, as a browser shows them:
// entities decoded, tags and formatting gone, pictures given apart.
MarkupText ReadHtml(std::string_view html);
MarkupText ReadMarkdown(std::string_view markdown);

// Qt's text layout looks up fonts, which needs a GUI application; the tool
// starts an offscreen one, before any text is read, since it shows nothing.
void StartTextLayout();

}  // namespace marvolin
