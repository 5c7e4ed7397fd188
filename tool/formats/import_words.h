#pragma once

#include <span>
#include <string>
#include <vector>

#include "text/finding_words.h"
#include "tool/formats/imported_questions.h"

namespace marvolin {

// The words of every import code, in English and Bulgarian: the readers'
// skip reasons and warnings, the picture notes and the import's summary.
std::span<const Wording> ImportWordings();

// One finding as a line for the teacher: the file, the line and the
// question in front of its words ("t.gift:17: question \"Число\": skipped:
// a numerical question ...").
std::string ImportLine(const ImportFinding& finding, Language language);

// The findings as lines, a note joined to the line of the finding before
// it, which it says more of.
std::vector<std::string> ImportLines(std::span<const ImportFinding> findings, Language language);

// What the finding says, without its place.
std::string ImportWords(const Finding& finding, Language language);

}  // namespace marvolin
