#pragma once

#include <span>
#include <string>
#include <vector>

#include "text/finding.h"
#include "text/finding_words.h"
#include "text/language.h"

namespace marvolin {

// Who reads a finding of the bank's checks: the tool's user edits bank.json
// and needs its keys named; the editor's form hides them behind fields and
// buttons.
enum class BankReader { kBankFile, kEditor };

// The words of every code of the bank's checks. A pattern may say "{field}",
// the name of the finding's place.field and item ("option 2", "Отговор 2"),
// besides the values by number.
std::span<const Wording> BankCheckWordings();
// The editor's own words, where its form makes the tool's wrong.
std::span<const Wording> EditorBankCheckWordings();
std::span<const FindingCode> BankCheckCodes();

// The name of the place's field, as a sentence starts with it.
std::string FieldName(const FindingPlace& place, Language language);

// What the finding says, without its file and question.
std::string RenderBankFinding(const Finding& finding, Language language, BankReader reader = BankReader::kBankFile);

// One line as the tools print it: "FILE: question K: warning: what".
std::string RenderBankFindingLine(const Finding& finding, Language language);

// The lines of the findings of one severity, in their order.
std::vector<std::string> BankFindingLines(std::span<const Finding> findings, Severity severity, Language language);

}  // namespace marvolin
