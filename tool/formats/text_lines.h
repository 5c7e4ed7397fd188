#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marvolin::text {

bool IsBlank(char c);
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

// Drops a UTF-8 byte-order mark from the front of a question file's text.
// Returns the message for a file that is not UTF-8 text (naming its line, or
// the encoding or kind of document it is), or an empty string.
// The advice says how to save the file anew.
std::string ReadableText(std::string_view file, std::string_view& text,
                         std::string_view advice = "save the questions as plain text with the UTF-8 encoding");

// The lines of a text, split at every line end: LF (Linux), CR LF (Windows)
// and a lone CR (old Mac files).
std::vector<std::string> SplitLines(std::string_view text);

// A title without the characters no export carries (control characters but
// tabs and line ends, U+FFFE, U+FFFF), Unicode's line and paragraph
// separators as line ends.
std::string CarriedInTitle(std::string_view title);

// The non-empty lines joined by one blank: the bank's texts stay on one line.
std::string JoinOnOneLine(const std::vector<std::string>& lines);

// Every run of ASCII white space (blanks, tabs, line ends) as one blank, none
// at the ends: how a browser shows an attribute such as an alt text.
std::string CollapseBlanks(std::string_view text);

// Leading and trailing empty lines dropped, the ones between kept.
std::vector<std::string> InnerLines(std::vector<std::string> lines);

// A number as a teacher writes it: "50", "-33.3", no trailing zeros.
std::string Decimal(double number);

// The first few words, to name a question that has no name of its own.
std::string FirstWords(std::string_view text);

}  // namespace marvolin::text
