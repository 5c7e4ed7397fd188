#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/finding.h"

namespace marvolin::text {

bool IsBlank(char c);
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

// Drops a UTF-8 byte-order mark from the front of a question file's text.
// Returns the fault of a file that is not UTF-8 text (at its line, or the
// encoding or kind of document it is), or nothing. A Moodle XML file is
// told to be exported again rather than saved anew.
std::optional<Finding> ReadableText(std::string_view file, std::string_view& text, bool moodle_xml = false);

// A fault of a question file as a whole, which stops its import.
Finding FileFault(FindingCode code, std::string_view file, int line = 0, std::vector<FindingValue> values = {});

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
