/*
 * Reads a bank folder with Qt as the decoder of its pictures.
 */
#include "compiler/bank_checks.h"

#include "compiler/picture_decoder.h"

namespace marvolin {

ReadResult ReadBankFolder(const std::filesystem::path& folder) { return ReadBank(folder, DecodeWithQt); }

}  // namespace marvolin
