#pragma once

#include <string>
#include <string_view>

namespace marvolin::results {

// Whether a name from a result file holds characters that would act rather
// than show: C0 and C1 controls, DEL, and the marks that turn text's direction
// (a name could otherwise make the rest of a table's row read backwards).
bool HasControlCharacters(std::string_view text);

// The text with each such character replaced by U+FFFD; the text is UTF-8.
std::string ShownSafely(std::string_view text);

}  // namespace marvolin::results
