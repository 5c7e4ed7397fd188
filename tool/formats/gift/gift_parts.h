#pragma once

#include <string>
#include <string_view>

#include "tool/formats/imported_questions.h"

namespace marvolin::gift {

// While the structure of a question is read, each escaped special character
// (\~ \= \# \{ \} \: \\ and \n) stands as a private-use character, so that
// no search for a special finds it; Reveal gives the characters meant.
std::string Hide(std::string_view text);
std::string Reveal(std::string_view hidden);

using Format = TextFormat;

// A part of a question (its text, an answer, a feedback) in the format it is
// written in: its own [format] tag, or the question text's.
struct Part {
  Format format = Format::kMoodle;
  std::string text;  // revealed, its ends trimmed
};

Part ReadPart(std::string_view hidden, Format fallback);

}  // namespace marvolin::gift
