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

// Where a question stands in the teacher's file, and what it is called.
struct QuestionWhere {
  std::string file;  // as the teacher gave it
  int line = 0;      // where the question starts
  std::string name;  // its own name, or its first words
};

// What a reader or a rule says of a question before its place is known: a
// code, its values, and the part of the question it concerns.
Finding QuestionNote(FindingCode code, std::vector<FindingValue> values = {}, Field field = Field::kNone, int item = 0);

// A question as a reader parsed it, in no format's terms: the readers only
// parse, and TakeQuestion judges every format's questions by one rulebook.
struct ParsedQuestion {
  QuestionWhere where;
  std::string text;
  bool missing_word = false;
  std::vector<ParsedAnswer> answers;  // in the order written
  std::vector<std::string> general_feedback;
  std::vector<unsigned char> image;
  std::string image_description;
  std::vector<Finding> warnings;  // the reader's own, kept only with the question
  // Told after a fault about which answer is right or how many there are,
  // and after one about an answer's text, when the file's own marks may have
  // been read otherwise than meant.
  std::optional<Finding> marks_hint;
  std::optional<Finding> text_hint;
  // The format's own finding for a key that names no answer, said instead
  // of the rule's when no answer is right.
  std::optional<Finding> unmarked;
};

// Holds a parsed question against every rule of the test: it joins result
// with its warnings, or one finding (and its hint) says why it is skipped.
// True when it is kept.
bool TakeQuestion(ParsedQuestion question, ImportedQuestions& result);

// The question is left out, for the reason `why` gives (a QuestionNote), and
// a hint after it when there is one.
void SkipQuestion(const QuestionWhere& where, Finding why, ImportedQuestions& result,
                  const std::optional<Finding>& hint = std::nullopt);

// The feedback of a wrong answer as one explanation line that names the
// answer by its text, since its letter changes at every start:
// "„14 см“: Това е сборът на катетите."
std::string WrongAnswerLine(std::string_view option, const std::vector<std::string>& feedback);
// The feedback, when the line is the one WrongAnswerLine gives for this option.
std::optional<std::string_view> WrongAnswerFeedback(std::string_view line, std::string_view option);

}  // namespace marvolin
