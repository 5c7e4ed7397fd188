#pragma once

#include <ostream>
#include <string>

#include "bank/bank_document.h"
#include "text/language.h"
#include "tool/formats/imported_questions.h"

namespace marvolin {

// Checks the bank a question file makes, in memory, as the build checks a
// bank folder: its faults and warnings at the file's lines, then whether
// the test can be made. Writes nothing; gives the exit code.
int CheckImportedBank(const BankDocument& bank, const ImportedQuestions& imported, const std::string& file,
                      Language language, std::ostream& out, std::ostream& err);

}  // namespace marvolin
