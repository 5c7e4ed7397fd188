#pragma once

#include <span>
#include <string>
#include <string_view>

namespace marvolin::results {

// Tables as Excel and LibreOffice open them in a Bulgarian system without
// an import dialog: UTF-8 marked by a byte-order mark (else Excel reads the
// system's code page), ';' between fields (the list separator where the
// comma is the decimal mark), decimal commas, CRLF at each line's end.
inline constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";

// One field: quoted when it holds ';', '"', a line break or a blank at
// either end, with '"' doubled. A text that starts with = + - @ (or a tab
// or a carriage return) gets a ' first, so that a pupil's name never runs
// as a formula in the teacher's spreadsheet.
std::string CsvText(std::string_view text);

// A number with `decimals` places after `mark`: 425 hundredths with 2 places
// is "4,25". A CSV writes it as it is, never guarded by ', which would make
// it text.
std::string FixedDecimal(long long scaled, int decimals, char mark = ',');

// Fields already made by CsvText or CsvDecimal, joined and ended by CRLF.
std::string CsvLine(std::span<const std::string> fields);

}  // namespace marvolin::results
