#pragma once

#include <string_view>

#include "bank/bank_source.h"

namespace marvolin {

// Whether the bank written into this program's area is whole; when it is not
// (the bare program, or a copy cut short or altered), BuiltInBank() is empty.
bool BuiltInBankIsWhole();

// The name the tool gave the program (its window's class), or "marvolin".
std::string_view BuiltInProgramName();

}  // namespace marvolin
