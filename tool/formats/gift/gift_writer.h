#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_document.h"

namespace marvolin {

// A bank text as HTML that a browser and Qt's reader show as the text itself:
// its blanks kept, markup characters and control characters as entities.
std::string HtmlText(std::string_view text);

// A bank text as the value of an HTML attribute in double quotes (a picture's
// description as its alt text).
std::string HtmlAttribute(std::string_view text);

// The explanation as the import builds it: the right answer's feedback, then
// one line for each wrong answer's ("„option“: ..."), in the order of the
// options, then the general feedback. The lines that fit that shape go back
// to their answers; the import reads them back in the same order.
struct Feedback {
  std::vector<std::string> right;
  std::vector<std::optional<std::string>> wrong;  // by option
  std::vector<std::string> general;
};
Feedback SplitFeedback(const QuestionEntry& question);

// The test's title as a category under Moodle's own root: "$course$/top/...",
// a slash of the title doubled.
std::string CategoryPath(std::string_view title);

// The bank as a GIFT file that Moodle and the import read back into the same
// questions, options, right option, explanation lines and pictures.
// `header` is the line near its start that says what wrote it, in the
// teacher's words; empty: the English one.
std::string WriteGift(const BankDocument& bank, const std::string& header = "");

}  // namespace marvolin
