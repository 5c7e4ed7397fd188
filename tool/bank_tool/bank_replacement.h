#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "bank/bank_document.h"
#include "text/language.h"

namespace marvolin {

// Where a bank is written before it takes the place of the folder's bank:
// a hidden folder inside the bank folder, so that every move stays on one
// disk (the root of a USB stick included). A name alone does not make a
// folder the tool's: it holds a mark file that names it.
inline constexpr std::string_view kStagingPrefix = ".marvolin-import-";

// Why the bank may not be written into the folder: a file, a folder of other
// files, or a bank when replacing was not asked for. Nothing when it may.
// What the tool itself left there (its staging folders, the pictures it
// wrote, its lock) is not the teacher's.
std::optional<std::string> FolderProblem(const std::filesystem::path& folder, bool replace,
                                         Language language = Language::kEnglish);

struct Placing {
  bool replace = false;  // a bank already in the folder may be replaced
  // A bank that fails the checks is put in place too: the editor's half-done
  // work, which check names with its faults and make and the build refuse.
  bool unfinished = false;
  // How long to wait for another run writing into the same folder.
  std::chrono::milliseconds lock_wait{30000};
  // Called before each change on the disk; a test stops a run there by
  // throwing, as a power cut would.
  std::function<void()> before_each_change;
  Language language = Language::kEnglish;  // of the check's findings and the failure
};

// Writes the bank into the folder in one step: it is checked as the build
// checks it (its messages on err, naming the folder), and only then does its
// bank.json take the place of the old one, whose pictures stay until then
// and are removed after. A run stopped at any point leaves the old bank or
// the new one whole (or, in a new folder, no bank); the next run finishes
// or undoes what it left. Removes only files the tool wrote: pictures in
// images/ that a replaced bank named, whose names are their own bytes'.
// Gives why it failed, or nothing.
std::optional<std::string> PutBankInPlace(const BankDocument& bank, const std::filesystem::path& folder,
                                          const Placing& placing, std::ostream& err);

}  // namespace marvolin
