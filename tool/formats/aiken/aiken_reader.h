#pragma once

#include <string_view>

#include "tool/formats/imported_questions.h"

namespace marvolin {

// Reads a file in the Aiken format, named `file` in messages: a question on
// one line, its options "A. text" or "A) text", then "ANSWER: B". The texts
// are read as Moodle shows them, as HTML.
ImportedQuestions ReadAiken(std::string_view file, std::string_view text, const GiftMarkup& markup);

}  // namespace marvolin
