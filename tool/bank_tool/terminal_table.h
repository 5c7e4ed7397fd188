#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "results/class_tables.h"

namespace marvolin {

// A cell as a terminal may show it: control characters (an escape that
// would recolour or clear the teacher's terminal), the marks that turn
// text right to left, and broken UTF-8 are each shown as '?'.
std::string TerminalText(std::string_view text);

// The table in columns two blanks apart, numbers to the right, as wide as
// their widest cell in characters.
void PrintTable(const results::TextTable& table, std::ostream& out);

}  // namespace marvolin
