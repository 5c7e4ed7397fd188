#pragma once

#include <filesystem>
#include <ostream>

#include "text/language.h"

namespace marvolin {

enum class ExportFormat { kGift, kMoodleXml };

// Writes the bank in the folder as a GIFT or Moodle XML file. The file
// appears whole or not at all, and never in place of a file of the bank
// itself, of a read-only file or of a file with other names; through a link,
// the file it points to is written. The summary goes to out, faults to err; gives the exit code.
int ExportCommand(ExportFormat format, const std::filesystem::path& folder, const std::filesystem::path& file,
                  std::ostream& out, std::ostream& err, Language language = Language::kEnglish);

}  // namespace marvolin
