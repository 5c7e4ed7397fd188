#pragma once

#include <cstddef>

namespace marvolin {

// The area reserved in a program for the bank the tool writes into it; only
// its header is set by the build (see bank/written_bank.h).
extern const std::size_t kBankAreaBytes;
extern const unsigned char kBankArea[];

}  // namespace marvolin
