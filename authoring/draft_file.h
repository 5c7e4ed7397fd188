#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bank/bank_document.h"

namespace marvolin::authoring {

// The work as the editor keeps it between a crash and the next start: the
// test, pictures written in, and the bank folder it belongs to.
struct Draft {
  BankDocument bank;
  std::filesystem::path folder;  // empty for a test never saved
};

std::string DraftJson(const Draft& draft);
// Nothing when the text is not a draft the editor wrote (cut short by a
// power cut before its rename, or damaged).
std::optional<Draft> ReadDraftJson(const std::string& text);

// Writes the draft into the file in one step: a file cut short by a power
// cut is never the one that is read back. Gives why it failed, or nothing.
std::optional<std::string> WriteDraftFile(const Draft& draft, const std::filesystem::path& file);
std::optional<Draft> ReadDraftFile(const std::filesystem::path& file);

}  // namespace marvolin::authoring
