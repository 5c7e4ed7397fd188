#pragma once

#include <string_view>

#include "tool/formats/imported_questions.h"

namespace marvolin {

// Reads a Moodle XML question file, named `file` in messages: multiple choice
// with one right answer and true/false become questions, their pictures
// taken from the <file> elements that @@PLUGINFILE@@ names; every other kind
// is left out with a warning naming its line.
ImportedQuestions ReadMoodleXml(std::string_view file, std::string_view text, const GiftMarkup& markup);

}  // namespace marvolin
