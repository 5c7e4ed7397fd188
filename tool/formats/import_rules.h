#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tool/formats/imported_questions.h"

namespace marvolin {

// An answer as a question file gives it, before any rule of the test is held
// against it.
struct ParsedAnswer {
  std::string text;                   // on one line, as Moodle shows it
  std::vector<std::string> feedback;  // the lines shown to whoever chooses it
  double weight = 0;                  // percent of the question's grade
};

// A question as a reader parsed it, in no format's terms: the readers only
// parse, and TakeQuestion judges every format's questions by one rulebook.
struct ParsedQuestion {
  std::string place;  // "file:line: question \"name\"", in front of every message about it
  int line = 0;       // where the question starts in the file
  std::string text;
  bool missing_word = false;
  std::vector<ParsedAnswer> answers;  // in the order written
  std::vector<std::string> general_feedback;
  std::vector<unsigned char> image;
  std::string image_description;
  std::vector<std::string> warnings;  // the reader's own, kept only with the question
  // Told after a fault about which answer is right or how many there are,
  // and after one about an answer's text, when the file's own marks may have
  // been read otherwise than meant.
  std::string marks_hint;
  std::string text_hint;
  // The format's own words for a key that names no answer, said instead of
  // the rule's when no answer is right.
  std::string unmarked;
};

// Holds a parsed question against every rule of the test: it joins result
// with its warnings, or one warning says why it is skipped. True when it is
// kept.
bool TakeQuestion(ParsedQuestion question, ImportedQuestions& result);

// The warning for a question that a reader could not parse.
void SkipQuestion(std::string_view place, std::string_view why, ImportedQuestions& result);

// The feedback of a wrong answer as one explanation line that names the
// answer by its text, since its letter changes at every start:
// "„14 см“: Това е сборът на катетите."
std::string WrongAnswerLine(std::string_view option, const std::vector<std::string>& feedback);
// The feedback, when the line is the one WrongAnswerLine gives for this option.
std::optional<std::string_view> WrongAnswerFeedback(std::string_view line, std::string_view option);

}  // namespace marvolin
