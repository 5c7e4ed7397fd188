#pragma once

#include <span>
#include <string>

#include "text/finding.h"
#include "text/finding_words.h"
#include "text/language.h"

namespace marvolin {

// The words of make's results findings and of the teacher's secret, in
// English and Bulgarian.
std::span<const Wording> ResultsMakeWordings();

// A finding of the results folder or of the secret in the reader's language.
std::string ResultsMakeWords(const Finding& finding, Language language);

// Where the pupils' results go: a folder of its own, or one in the folder
// the test's program is started from.
std::string WhereResultsGo(const std::string& folder, Language language);

}  // namespace marvolin
