#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "bank/bank_document.h"
#include "text/language.h"

namespace marvolin {

// The picture file of question k (1-based) as bank.json names it. The name
// carries a digest of the bytes, so that a new bank's pictures never take the
// names of the old bank's while the two meet in one folder.
std::string PictureName(int k, const std::vector<unsigned char>& bytes);

// bank.json laid out as the example bank: one option list per line.
std::string BankJson(const BankDocument& bank);

// Writes bytes into a file and onto the disk (a USB stick pulled after the
// tool says "wrote" holds the file); with exclusive, only a file that is not
// there yet.
std::error_code WriteFile(const std::filesystem::path& file, std::string_view bytes, bool exclusive = false);

// Puts a folder's list of names onto the disk, so that a rename into it
// lasts when the power goes.
std::error_code SyncFolder(const std::filesystem::path& folder);

// Whether the file is one the tool wrote as question k's picture: its name is
// the one PictureName gives its bytes (images/q01-3fa2c9d1.jpg).
bool IsToolPicture(const std::filesystem::path& folder, const std::string& name);

// A failure to write, in words a teacher acts on: a full or read-only disk,
// a folder that is not theirs.
std::string DiskWords(const std::error_code& error, Language language = Language::kEnglish);

// Writes bank.json and the pictures (images/q01-....jpg) into the folder,
// which it creates. Gives why it failed, or nothing.
std::optional<std::string> WriteBankFolder(const BankDocument& bank, const std::filesystem::path& folder,
                                           Language language = Language::kEnglish);

}  // namespace marvolin
