#pragma once

#include <string>

#include "bank/bank_layout.h"

namespace marvolin {

// C++ source that defines BuiltInBank() with the layout's rows and images.
std::string WriteSource(const BankLayout& layout);

}  // namespace marvolin
