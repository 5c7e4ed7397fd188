/*
 * Joins ReadBank to the Qt picture decoder, which callers need not supply.
 */
#include "tool/compiler/bank_checks.h"

#include "tool/compiler/picture_decoder.h"

namespace marvolin {

ReadResult ReadBankFolder(const std::filesystem::path& folder) { return ReadBank(folder, DecodeWithQt); }

}  // namespace marvolin
