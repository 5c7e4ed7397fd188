#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_document.h"

namespace marvolin {

// A question read from a teacher's file that the bank can hold.
struct ImportedQuestion {
  QuestionEntry entry;
  int line = 0;               // where the question starts in the file
  bool missing_word = false;  // its answers stood in the middle of the sentence
};

// What a question file gave: the questions that fit, and one warning for
// each question or picture that had to be left out.
struct ImportedQuestions {
  std::vector<ImportedQuestion> questions;
  std::vector<std::string> warnings;  // "file:line: question ...: why"
  std::string error;                  // set when the file cannot be read at all
  int found = 0;                      // questions in the file, the skipped ones included
  std::string title;                  // the file's own name for the test, empty when it has none
};

// Reduces marked-up text (HTML, Markdown) to plain text with '\n' at each
// line break, pictures left out.
using MarkupReader = std::function<std::string(std::string_view)>;

}  // namespace marvolin
