#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bank/bank_document.h"

namespace marvolin {

// The picture file of question k (1-based) as bank.json names it.
std::string PictureName(int k);

// bank.json laid out as the example bank: one option list per line.
std::string BankJson(const BankDocument& bank);

// Writes bank.json and the pictures (images/q01.jpg ...) into the folder,
// which it creates. Gives why it failed, or nothing.
std::optional<std::string> WriteBankFolder(const BankDocument& bank, const std::filesystem::path& folder);

}  // namespace marvolin
