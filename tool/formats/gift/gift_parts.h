#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tool/formats/imported_questions.h"

namespace marvolin::gift {

// While the structure of a question is read, each escaped special character
// (\~ \= \# \{ \} \: \\ and \n) stands as a private-use character, so that
// no search for a special finds it; Reveal gives the characters meant.
std::string Hide(std::string_view text);
std::string Reveal(std::string_view hidden);

enum class Format { kMoodle, kPlain, kMarkdown, kHtml };

// A part of a question (its text, an answer, a feedback) in the format it is
// written in: its own [format] tag, or the question text's.
struct Part {
  Format format = Format::kMoodle;
  std::string text;  // revealed, its ends trimmed
};

Part ReadPart(std::string_view hidden, Format fallback);

// The part as Moodle shows it: [html] texts as a browser shows them,
// [moodle] ones the same with their line ends as line breaks, [plain] ones
// as written; problem is set when the markup is too large to be read.
MarkupText Render(const Part& part, const GiftMarkup& markup);

// The last part of a category path such as "$course$/top/Geometry".
std::string CategoryName(std::string_view path);

// The feedback of a wrong answer as one explanation line that names the
// answer by its text, since its letter changes at every start:
// "„14 см“: Това е сборът на катетите."
std::string WrongAnswerLine(std::string_view option, const std::vector<std::string>& feedback);
// The feedback, when the line is the one WrongAnswerLine gives for this option.
std::optional<std::string_view> WrongAnswerFeedback(std::string_view line, std::string_view option);

}  // namespace marvolin::gift
