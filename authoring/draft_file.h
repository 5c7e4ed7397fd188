#pragma once

#include <cstdint>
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
// The temporary file it writes first has a fresh name and is made anew, so
// that nothing planted under its name is followed.
std::optional<std::string> WriteDraftFile(const Draft& draft, const std::filesystem::path& file);

// The most an autosaved copy may be: a test that fits the program's bank,
// pictures and all, is far less.
inline constexpr std::uintmax_t kDraftFileLimit = std::uintmax_t{8} << 20;

// Why a copy cannot be used.
enum class DraftFault { kNone, kMissing, kNotAFile, kTooLarge, kUnreadable, kDamaged };

struct DraftRead {
  std::optional<Draft> draft;
  DraftFault fault = DraftFault::kNone;
  std::uintmax_t size = 0;  // of a copy too large
};

// Reads the copy only when it is a regular file (not a link, a pipe or a
// device) within the limit.
DraftRead ReadDraftCopy(const std::filesystem::path& file, std::uintmax_t limit = kDraftFileLimit);
std::optional<Draft> ReadDraftFile(const std::filesystem::path& file);

}  // namespace marvolin::authoring
