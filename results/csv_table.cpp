/*
 * Makes the pieces of a CSV table: text fields, decimal numbers and whole lines.
 */
#include "results/csv_table.h"

namespace marvolin::results {

std::string CsvText(std::string_view text) {
  std::string field;
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
    field += '\'';
  }
  field += text;
  // Checked after the guard is added, so a field can get both: =a;b becomes '=a;b inside quotes.
  const bool quote = field.find_first_of(";\"\r\n") != std::string::npos ||
                     (!field.empty() && (field.front() == ' ' || field.back() == ' '));
  if (!quote) {
    return field;
  }
  std::string quoted = "\"";
  for (const char c : field) {
    quoted += c;
    if (c == '"') {
      quoted += '"';
    }
  }
  return quoted + '"';
}

std::string FixedDecimal(long long scaled, int decimals, char mark) {
  // The sign is set aside so that padding zeros go after it: -5 with 2 places becomes "005", then
  // "0,05", then "-0,05".
  const bool negative = scaled < 0;
  std::string digits = std::to_string(negative ? -scaled : scaled);
  if (decimals > 0) {
    if (digits.size() <= static_cast<std::size_t>(decimals)) {
      digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, mark);
  }
  return negative ? "-" + digits : digits;
}

// Fields are joined as they are, so a text holding ';' must have been through CsvText first.
std::string CsvLine(std::span<const std::string> fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) {
      line += ';';
    }
    line += fields[i];
  }
  return line + "\r\n";
}

}  // namespace marvolin::results
