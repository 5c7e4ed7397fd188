#pragma once

#include <string>

#include "bank/bank_document.h"

namespace marvolin {

// The bank as a GIFT file that Moodle and the import read back into the same
// questions, options, right option, explanation lines and pictures.
std::string WriteGift(const BankDocument& bank);

}  // namespace marvolin
