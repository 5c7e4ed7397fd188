#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "bank/bank_document.h"

namespace marvolin {

// Where a bank is written before it takes the place of the folder's bank:
// a hidden folder inside the bank folder, so that every move stays on one
// disk (the root of a USB stick included).
inline constexpr std::string_view kStagingPrefix = ".marvolin-import-";

// Why the bank may not be written into the folder: a file, a folder of other
// files, or a bank when replacing was not asked for. Nothing when it may.
std::optional<std::string> FolderProblem(const std::filesystem::path& folder, bool replace);

// Writes the bank into the folder in one step: it is checked as the build
// checks it (its messages on err, naming the folder), and only then does its
// bank.json take the place of the old one, whose pictures stay until then
// and are removed after. A run stopped at any point leaves the old bank or
// the new one whole; what it left behind is cleared by the next run.
// Gives why it failed, or nothing.
std::optional<std::string> PutBankInPlace(const BankDocument& bank, const std::filesystem::path& folder,
                                          std::ostream& err);

}  // namespace marvolin
