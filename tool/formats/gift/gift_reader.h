#pragma once

#include <string_view>

#include "tool/formats/imported_questions.h"

namespace marvolin {

// Reads a file in Moodle's GIFT format, named `file` in messages. Multiple
// choice with one right answer, true/false and their Missing Word forms become
// questions; every other kind is left out with a warning naming its line.
ImportedQuestions ReadGift(std::string_view file, std::string_view text, const GiftMarkup& markup);

}  // namespace marvolin
