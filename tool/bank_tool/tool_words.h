#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/finding.h"
#include "text/finding_words.h"
#include "text/language.h"

namespace marvolin {

// The words of the tool's own codes, in English and Bulgarian: its command
// line, check's and make's verdicts, what the disk says, the folders an
// import or an export refuses, the files make writes or misses.
std::span<const Wording> ToolWordings();
std::span<const FindingCode> ToolCodes();

// What the finding says, in the reader's language.
std::string ToolWords(const Finding& finding, Language language);
std::string ToolWords(FindingCode code, Language language, std::vector<FindingValue> values = {});

// The whole of --help, in the reader's language.
std::string_view HelpText(Language language);

}  // namespace marvolin
