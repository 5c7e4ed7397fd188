#pragma once

#include <string>
#include <string_view>

namespace marvolin {

// HTML and Markdown reduced to plain text by Qt's own readers: entities
// decoded, tags and formatting gone, '\n' at each line break, paragraph and
// table cell, pictures left out. Needs no application object.
std::string HtmlToPlainText(std::string_view html);
std::string MarkdownToPlainText(std::string_view markdown);

}  // namespace marvolin
