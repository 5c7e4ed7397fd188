#include "tool/formats/import_rules.h"

#include <algorithm>
#include <utility>

#include "compiler/bank_check_words.h"
#include "compiler/question_rules.h"
#include "text/utf8.h"
#include "tool/formats/text_lines.h"

namespace marvolin {
namespace {

// A skipped question: why, as the warning says it.
struct Skipped {
  std::string why;
};

// A rule's finding in the words the import's warnings are written in.
std::string Words(const Finding& finding) { return RenderBankFinding(finding, Language::kEnglish); }

bool IsRight(const ParsedAnswer& answer) { return answer.weight == 100.0; }

// A character entity can bring in what the bank may not hold: a NUL is
// dropped, a line break becomes a blank. True when the text changed.
bool Mend(std::string& text) {
  bool mended = false;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\0') {
      text.erase(i, 1);
      mended = true;
    } else if (text[i] == '\r' || text[i] == '\n') {
      text[i++] = ' ';
      mended = true;
    } else {
      ++i;
    }
  }
  return mended;
}

bool MendAll(ParsedQuestion& question) {
  bool mended = Mend(question.text);
  const auto lines = [&mended](std::vector<std::string>& texts) {
    for (std::string& text : texts) {
      mended = Mend(text) || mended;
    }
  };
  for (ParsedAnswer& answer : question.answers) {
    mended = Mend(answer.text) || mended;
    lines(answer.feedback);
  }
  lines(question.general_feedback);
  return mended;
}

void CheckWeights(const std::vector<ParsedAnswer>& answers) {
  for (const ParsedAnswer& answer : answers) {
    const std::string weighted = "(an answer weighted " + text::Decimal(answer.weight) + "%)";
    if (answer.weight < 0.0) {
      throw Skipped{"a penalty " + weighted + "; the test takes nothing off for a wrong answer"};
    }
    if (answer.weight != 0.0 && !IsRight(answer)) {
      throw Skipped{"partial credit " + weighted + "; the test counts each answer as right or wrong"};
    }
  }
}

// The position of the one right answer.
std::size_t RightAnswer(const ParsedQuestion& question) {
  const auto right = static_cast<std::size_t>(std::count_if(question.answers.begin(), question.answers.end(), IsRight));
  if (right == 0 && !question.unmarked.empty()) {
    throw Skipped{question.unmarked};
  }
  if (right == 0) {
    throw Skipped{"no answer is marked right; mark the one right answer" + question.marks_hint};
  }
  if (right > 1) {
    throw Skipped{"several right answers; the test has exactly one right option per question" + question.marks_hint};
  }
  return static_cast<std::size_t>(std::find_if(question.answers.begin(), question.answers.end(), IsRight) -
                                  question.answers.begin());
}

// The options must tell the right one apart by its text; two wrong ones
// alike are only odd, and said once for each text.
void CheckOptions(const ParsedQuestion& question, std::size_t key, std::vector<std::string>& warnings) {
  const std::vector<ParsedAnswer>& answers = question.answers;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (answers[i].text.empty()) {
      throw Skipped{Words(question_rules::EmptyOption(i + 1)) + question.text_hint};
    }
    std::size_t earlier = 0;
    for (std::size_t j = 0; j < i; ++j) {
      if (answers[j].text != answers[i].text) {
        continue;
      }
      if (i == key || j == key) {
        throw Skipped{Words(question_rules::SameAsCorrect(j + 1, i + 1, answers[i].text, key + 1)) +
                      question.text_hint};
      }
      ++earlier;
    }
    if (earlier == 1) {
      warnings.push_back(text::SameWrongAnswers(answers[i].text));
    }
  }
}

// The right answer's feedback, then each wrong answer's under its text,
// then what is said whatever the answer.
std::vector<std::string> Explanation(const ParsedQuestion& question, std::size_t key) {
  std::vector<std::string> lines = question.answers[key].feedback;
  for (std::size_t i = 0; i < question.answers.size(); ++i) {
    if (i != key && !question.answers[i].feedback.empty()) {
      lines.push_back(WrongAnswerLine(question.answers[i].text, question.answers[i].feedback));
    }
  }
  lines.insert(lines.end(), question.general_feedback.begin(), question.general_feedback.end());
  return lines;
}

void CheckLengths(const QuestionEntry& entry) {
  const auto check = [](Field field, std::size_t item, const std::string& text) {
    if (const std::size_t length = utf8::CharCount(text); length > kMaxTextCharacters) {
      throw Skipped{Words(question_rules::TooLong(field, item, length))};
    }
  };
  check(Field::kQuestionText, 0, entry.text);
  for (std::size_t p = 0; p < entry.options.size(); ++p) {
    check(Field::kOption, p + 1, entry.options[p]);
  }
  for (std::size_t line = 0; line < entry.explanation.size(); ++line) {
    check(Field::kExplanation, line + 1, entry.explanation[line]);
  }
}

QuestionEntry Judge(ParsedQuestion& question, std::vector<std::string>& warnings) {
  if (MendAll(question)) {
    warnings.emplace_back("a NUL character or a line break written as an entity (&#0; &#13; &#10;) is left out");
  }
  if (text::Trim(question.text).empty()) {
    throw Skipped{"the question has no text"};
  }
  CheckWeights(question.answers);
  if (!question_rules::OptionCountFits(question.answers.size())) {
    throw Skipped{Words(question_rules::WrongOptionCount(question.answers.size())) + question.marks_hint};
  }
  const std::size_t key = RightAnswer(question);
  CheckOptions(question, key, warnings);
  QuestionEntry entry;
  entry.text = std::move(question.text);
  entry.explanation = Explanation(question, key);
  for (ParsedAnswer& answer : question.answers) {
    entry.options.push_back(std::move(answer.text));
  }
  entry.correct = static_cast<int>(key) + 1;
  entry.image = std::move(question.image);
  entry.image_description = std::move(question.image_description);
  CheckLengths(entry);
  return entry;
}

}  // namespace

bool TakeQuestion(ParsedQuestion question, ImportedQuestions& result) {
  std::vector<std::string> warnings = std::move(question.warnings);
  try {
    QuestionEntry entry = Judge(question, warnings);
    result.questions.push_back({std::move(entry), question.line, question.missing_word});
  } catch (const Skipped& skipped) {
    SkipQuestion(question.place, skipped.why, result);
    return false;
  }
  for (const std::string& warning : warnings) {
    result.warnings.push_back(question.place + ": " + warning);
  }
  return true;
}

void SkipQuestion(std::string_view place, std::string_view why, ImportedQuestions& result) {
  result.warnings.push_back(std::string(place) + ": skipped: " + std::string(why));
}

namespace {
constexpr std::string_view kOpen = "„";
constexpr std::string_view kClose = "“: ";
}  // namespace

std::string WrongAnswerLine(std::string_view option, const std::vector<std::string>& feedback) {
  return std::string(kOpen) + std::string(option) + std::string(kClose) + text::JoinOnOneLine(feedback);
}

std::optional<std::string_view> WrongAnswerFeedback(std::string_view line, std::string_view option) {
  const std::size_t head = kOpen.size() + option.size() + kClose.size();
  if (line.size() <= head || !line.starts_with(kOpen) || line.substr(kOpen.size(), option.size()) != option ||
      line.substr(kOpen.size() + option.size(), kClose.size()) != kClose) {
    return std::nullopt;
  }
  return line.substr(head);
}

}  // namespace marvolin
