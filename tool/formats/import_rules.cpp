/*
 * Turns a parsed question into a bank entry or into an error that says why it was skipped.
 * TakeQuestion hands the question to Judge, whose checks give up by throwing Skipped; the catch in
 * TakeQuestion passes that to SkipQuestion, so the exception stays inside this code. Warnings are
 * collected along the way and filed only once the question is accepted, because they carry its
 * number in the result. The last two functions write and recognise the explanation line that holds
 * a wrong answer's feedback, and must agree on its marks.
 */
#include "tool/formats/import_rules.h"

#include <algorithm>
#include <utility>

#include "compiler/bank_check_words.h"
#include "compiler/question_rules.h"
#include "text/utf8.h"
#include "tool/formats/text_lines.h"

namespace marvolin {
namespace {

// A skipped question: why, and what may have been meant.
struct Skipped {
  Finding why;
  std::optional<Finding> hint;
};

// The comparison is exact: a weight of 99.9 counts as partial credit, not as right.
bool IsRight(const ParsedAnswer& answer) { return answer.weight == 100.0; }

int Position(std::size_t index) { return static_cast<int>(index) + 1; }

// A character entity can bring in what the bank may not hold: a NUL is
// dropped, a line break becomes a blank. True when the text changed.
bool Mend(std::string& text) {
  bool mended = false;
  // No step forward after an erase, since the next byte has moved to position i; "a\0\0b" would
  // otherwise keep its second NUL. A "\r\n" becomes two blanks.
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
      // Mend stands first so that it runs on each text; after "mended ||" it would be passed over
      // once one text had changed.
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

// Throws at the first answer whose weight is neither 0 nor 100, so RightAnswer can count right
// answers without meeting shares. Two answers of 50 are reported as partial credit at option 1,
// not as a question without a right answer.
void CheckWeights(const std::vector<ParsedAnswer>& answers) {
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const double weight = answers[i].weight;
    const std::vector<FindingValue> weighted{text::Decimal(weight)};
    if (weight < 0.0) {
      throw Skipped{QuestionNote(FindingCode::kImportPenalty, weighted, Field::kOption, Position(i)), {}};
    }
    if (weight != 0.0 && !IsRight(answers[i])) {
      throw Skipped{QuestionNote(FindingCode::kImportPartialCredit, weighted, Field::kOption, Position(i)), {}};
    }
  }
}

// The position of the one right answer.
std::size_t RightAnswer(const ParsedQuestion& question) {
  const auto right = static_cast<std::size_t>(std::count_if(question.answers.begin(), question.answers.end(), IsRight));
  // The parser's own reason for the missing mark is more exact than the general code below, so it
  // goes first.
  if (right == 0 && question.unmarked) {
    throw Skipped{*question.unmarked, {}};
  }
  if (right == 0) {
    throw Skipped{QuestionNote(FindingCode::kImportNoRightAnswer, {}, Field::kCorrect), question.marks_hint};
  }
  if (right > 1) {
    throw Skipped{QuestionNote(FindingCode::kImportSeveralRightAnswers, {}, Field::kCorrect), question.marks_hint};
  }
  // Exactly one answer is right here, so the search cannot run to the end.
  return static_cast<std::size_t>(std::find_if(question.answers.begin(), question.answers.end(), IsRight) -
                                  question.answers.begin());
}

// The options must tell the right one apart by its text; two wrong ones
// alike are only odd, and said once for each text. The bank's check holds
// the same rules (question_rules.h); the import says them in its own codes.
void CheckOptions(const ParsedQuestion& question, std::size_t key, std::vector<Finding>& warnings) {
  const std::vector<ParsedAnswer>& answers = question.answers;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (answers[i].text.empty()) {
      throw Skipped{QuestionNote(FindingCode::kImportEmptyOption, {ImportCount(i + 1)}, Field::kOption, Position(i)),
                    question.text_hint};
    }
    std::size_t earlier = 0;
    for (std::size_t j = 0; j < i; ++j) {
      if (answers[j].text != answers[i].text) {
        continue;
      }
      // The right answer may be the earlier or the later of the pair, so both positions are
      // compared with the key.
      if (i == key || j == key) {
        throw Skipped{QuestionNote(FindingCode::kImportSameAsCorrect,
                                   {ImportCount(j + 1), ImportCount(i + 1), answers[i].text, ImportCount(key + 1)},
                                   Field::kOption, Position(i)),
                      question.text_hint};
      }
      ++earlier;
    }
    // Only the second occurrence warns. With the wrong options A, B, B, B the third option finds
    // one earlier twin and warns, the fourth finds two and stays silent.
    if (earlier == 1) {
      warnings.push_back(
          QuestionNote(FindingCode::kImportSameWrongAnswers, {answers[i].text}, Field::kOption, Position(i)));
    }
  }
}

// The right answer's feedback, then each wrong answer's under its text,
// then what is said whatever the answer.
std::vector<std::string> Explanation(const ParsedQuestion& question, std::size_t key) {
  // A copy, not a move: the question still belongs to the caller. SplitFeedback relies on this
  // order when it takes the explanation apart again.
  std::vector<std::string> lines = question.answers[key].feedback;
  for (std::size_t i = 0; i < question.answers.size(); ++i) {
    if (i != key && !question.answers[i].feedback.empty()) {
      lines.push_back(WrongAnswerLine(question.answers[i].text, question.answers[i].feedback));
    }
  }
  lines.insert(lines.end(), question.general_feedback.begin(), question.general_feedback.end());
  return lines;
}

// Works on the finished entry, because a wrong answer's line also counts the option it quotes and
// the marks around it. Lengths are in characters, not bytes, and a text of exactly
// kMaxTextCharacters passes.
void CheckLengths(const QuestionEntry& entry) {
  const auto too_long = [](const std::string& text) { return utf8::CharCount(text) > kMaxTextCharacters; };
  const auto length = [](const std::string& text) { return ImportCount(utf8::CharCount(text)); };
  const FindingValue most = ImportCount(kMaxTextCharacters);
  if (too_long(entry.text)) {
    throw Skipped{QuestionNote(FindingCode::kImportTextTooLong, {length(entry.text), most}, Field::kQuestionText), {}};
  }
  for (std::size_t p = 0; p < entry.options.size(); ++p) {
    if (too_long(entry.options[p])) {
      throw Skipped{QuestionNote(FindingCode::kImportOptionTooLong,
                                 {ImportCount(p + 1), length(entry.options[p]), most}, Field::kOption, Position(p)),
                    {}};
    }
  }
  for (std::size_t line = 0; line < entry.explanation.size(); ++line) {
    if (too_long(entry.explanation[line])) {
      throw Skipped{QuestionNote(FindingCode::kImportExplanationLineTooLong,
                                 {ImportCount(line + 1), length(entry.explanation[line]), most}, Field::kExplanation,
                                 Position(line)),
                    {}};
    }
  }
}

QuestionEntry Judge(ParsedQuestion& question, std::vector<Finding>& warnings) {
  // Mending comes before the checks, so an option made of a lone NUL is found empty and texts are
  // compared as they will be stored.
  if (MendAll(question)) {
    warnings.push_back(QuestionNote(FindingCode::kImportEntityLeftOut));
  }
  if (text::Trim(question.text).empty()) {
    throw Skipped{QuestionNote(FindingCode::kImportNoText, {}, Field::kQuestionText), {}};
  }
  CheckWeights(question.answers);
  if (!question_rules::OptionCountFits(question.answers.size())) {
    throw Skipped{QuestionNote(FindingCode::kImportOptionCount,
                               {ImportCount(question.answers.size()), static_cast<long long>(kMinOptions),
                                static_cast<long long>(kMaxOptions)},
                               Field::kOption),
                  question.marks_hint};
  }
  const std::size_t key = RightAnswer(question);
  CheckOptions(question, key, warnings);
  QuestionEntry entry;
  entry.text = std::move(question.text);
  // Must come before the loop that moves the option texts away, since each wrong answer's line
  // quotes its option.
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

ImportFinding Placed(const QuestionWhere& where, Finding finding, int question) {
  finding.place.file = where.file;
  finding.place.line = where.line;
  finding.place.question = question;
  return {std::move(finding), where.name};
}

}  // namespace

// The severity is provisional: SkipQuestion raises a reason to an error and lowers a hint to a
// note.
Finding QuestionNote(FindingCode code, std::vector<FindingValue> values, Field field, int item) {
  FindingPlace place;
  place.field = field;
  place.item = item;
  return MakeFinding(code, Severity::kWarning, std::move(place), std::move(values));
}

bool TakeQuestion(ParsedQuestion question, ImportedQuestions& result) {
  std::vector<Finding> warnings = std::move(question.warnings);
  try {
    QuestionEntry entry = Judge(question, warnings);
    result.questions.push_back({std::move(entry), question.where.line, question.missing_word});
  } catch (const Skipped& skipped) {
    // Judge may have emptied the texts by now but leaves question.where alone. The warnings
    // gathered so far are dropped with the question.
    SkipQuestion(question.where, skipped.why, result, skipped.hint);
    return false;
  }
  // Taken after the push, so numbers start at 1 and a skipped question uses none up: if the second
  // of three is skipped, the third gets number 2.
  const auto number = static_cast<int>(result.questions.size());
  for (Finding& warning : warnings) {
    warning.severity = Severity::kWarning;
    result.findings.push_back(Placed(question.where, std::move(warning), number));
  }
  return true;
}

void SkipQuestion(const QuestionWhere& where, Finding why, ImportedQuestions& result,
                  const std::optional<Finding>& hint) {
  why.severity = Severity::kError;
  // Question 0, as a skipped question has no entry in the result; file, line and name still lead
  // to it.
  result.findings.push_back(Placed(where, std::move(why), 0));
  if (hint) {
    Finding note = *hint;
    note.severity = Severity::kNote;
    result.findings.push_back(Placed(where, std::move(note), 0));
  }
}

namespace {
constexpr std::string_view kOpen = "„";
constexpr std::string_view kClose = "“: ";
}  // namespace

std::string WrongAnswerLine(std::string_view option, const std::vector<std::string>& feedback) {
  return std::string(kOpen) + std::string(option) + std::string(kClose) + text::JoinOnOneLine(feedback);
}

// Gives back a view into line, which must outlive it. The option is compared at its full length
// instead of searching for the closing mark, so an option that contains that mark itself is still
// matched whole.
std::optional<std::string_view> WrongAnswerFeedback(std::string_view line, std::string_view option) {
  const std::size_t head = kOpen.size() + option.size() + kClose.size();
  // For the option "Rome" the head is 3 + 4 + 5 = 12 bytes in UTF-8. A line no longer than that
  // holds no feedback and is refused, which also keeps the substr calls within the line.
  if (line.size() <= head || !line.starts_with(kOpen) || line.substr(kOpen.size(), option.size()) != option ||
      line.substr(kOpen.size() + option.size(), kClose.size()) != kClose) {
    return std::nullopt;
  }
  return line.substr(head);
}

}  // namespace marvolin
