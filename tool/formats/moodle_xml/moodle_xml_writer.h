#pragma once

#include <string>

#include "bank/bank_document.h"

namespace marvolin {

// The bank as a Moodle XML file: a category with the test's title, then each
// question as multiple choice with one right answer, its texts as HTML and its
// picture as a base64 <file> that the question text names. Moodle and the
// import read it back into the same questions.
// `header` is the line near its start that says what wrote it, in the
// teacher's words; empty: the English one.
std::string WriteMoodleXml(const BankDocument& bank, const std::string& header = "");

}  // namespace marvolin
