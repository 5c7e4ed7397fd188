#pragma once

#include <string>
#include <string_view>

#include "bank/bank_source.h"
#include "bank/written_bank.h"

namespace marvolin {

// Whether the bank written into this program's area is whole; when it is not
// (the bare program, or a copy cut short or altered), BuiltInBank() is empty.
bool BuiltInBankIsWhole();

// The name the tool gave the program (its window's class), or "marvolin".
std::string_view BuiltInProgramName();

// Which edition of which test the program is, and where its results go;
// empty for a program the build made for itself, or a damaged one.
const TestEdition& BuiltInEdition();

// The written bank's SHA-256 digest, 64 lower-case hex digits; empty when
// the bank is not whole.
std::string BuiltInBankDigest();

}  // namespace marvolin
