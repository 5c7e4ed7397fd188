/*
 * Turns text made of question lines, lettered options and an ANSWER: line into parsed questions,
 * going through it line by line. Reader gathers one question at a time, and its ANSWER: line
 * checks the gathered parts and hands them on. A question that breaks off early or fails a check
 * goes to SkipQuestion with a reason instead. All outcomes land in the one result that ReadAiken
 * creates and the reader holds by reference.
 */
#include "tool/formats/aiken/aiken_reader.h"

#include <utility>

#include "tool/formats/import_rules.h"
#include "tool/formats/text_lines.h"

namespace marvolin {
namespace {

using text::Trim;

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// "A. text" or "A) text": the option's letter, or 0 for another line.
char OptionLetter(std::string_view line) {
  // A blank or the line's end must follow the mark: "A." is an option with empty text, while "A.5"
  // is ordinary text.
  return line.size() >= 2 && IsLetter(line[0]) && (line[1] == '.' || line[1] == ')') &&
                 (line.size() == 2 || text::IsBlank(line[2]))
             ? line[0]
             : '\0';
}

class Reader {
 public:
  Reader(std::string_view file, const GiftMarkup& markup, ImportedQuestions& result)
      : file_(file), markup_(markup), result_(result) {}

  void Line(int number, std::string_view line) {
    line = Trim(line);
    if (line.empty()) {
      return;
    }
    if (line.starts_with("ANSWER:")) {
      return Answer(number, Trim(line.substr(7)));
    }
    // Before a question has started, a line such as "A. Smith wrote" is taken as question text,
    // not as an option.
    if (const char letter = OptionLetter(line); letter != '\0' && started_) {
      letters_ += letter;
      options_.emplace_back(Trim(line.substr(2)));
      return;
    }
    if (started_ && !options_.empty()) {
      // A line after the options that is not ANSWER: the previous question
      // never got its answer.
      Skip(FindingCode::kImportAikenNoAnswerLine);
      // Start clears the question text that Skip quotes through Where, so it has to come second.
      Start(number);
    }
    if (!started_) {
      Start(number);
    }
    // Question text may run over several lines; they are joined with one blank.
    question_ += question_.empty() ? "" : " ";
    question_ += line;
  }

  // Call once after the last line; only here is a question at the end of the text without its
  // ANSWER: line reported.
  void End() {
    if (started_) {
      Skip(options_.empty() ? FindingCode::kImportAikenNoOptions : FindingCode::kImportAikenNoAnswerLine);
    }
  }

 private:
  void Start(int number) {
    started_ = true;
    line_ = number;
    question_.clear();
    options_.clear();
    letters_.clear();
    // Counted at the start, so skipped questions are included.
    ++result_.found;
  }

  [[nodiscard]] QuestionWhere Where() const { return {std::string(file_), line_, text::FirstWords(question_)}; }

  void Skip(Finding why) {
    SkipQuestion(Where(), std::move(why), result_);
    started_ = false;
  }
  void Skip(FindingCode why) { Skip(QuestionNote(why)); }

  void Answer(int number, std::string_view answer) {
    if (!started_) {
      FindingPlace place{std::string(file_), number};
      result_.findings.push_back(
          {MakeFinding(FindingCode::kImportAikenStrayAnswer, Severity::kWarning, std::move(place)), ""});
      return;
    }
    // Moodle shows an Aiken question's texts as it shows its own format:
    // HTML whose entities and tags are read.
    std::optional<Finding> problem;
    bool pictures = false;
    const auto shown = [&](const std::string& written) {
      const MarkupText read = RenderText(TextFormat::kMoodle, written, markup_);
      // A later text without a problem must not erase one found earlier.
      problem = read.problem ? read.problem : problem;
      pictures = pictures || !read.pictures.empty();
      return text::JoinOnOneLine(text::SplitLines(read.text));
    };
    ParsedQuestion question;
    question.where = Where();
    question.text = shown(question_);
    for (const std::string& option : options_) {
      question.answers.push_back({shown(option), {}, 0.0});
    }
    if (problem) {
      return Skip(*problem);
    }
    // Letters must run A, B, C without gaps or repeats: "A", "C" stops at i = 1 and reports option
    // 2 with its letter C.
    for (std::size_t i = 0; i < letters_.size(); ++i) {
      if (letters_[i] != static_cast<char>('A' + i)) {
        return Skip(QuestionNote(FindingCode::kImportAikenLetters, {ImportCount(i + 1), std::string(1, letters_[i])},
                                 Field::kOption, static_cast<int>(i) + 1));
      }
    }
    // letters_ and options_ grow together, so a position in one fits the other: "B" in "ABC" gives
    // 1, the second answer. "b" or "A, B" finds none, and the question goes on with no answer
    // weighted.
    const std::size_t key = answer.size() == 1 ? letters_.find(answer.front()) : std::string::npos;
    if (key != std::string::npos) {
      question.answers[key].weight = 100.0;
    } else if (!letters_.empty()) {
      question.unmarked = QuestionNote(
          FindingCode::kImportAikenAnswerNamesNoOption,
          {std::string(answer), static_cast<long long>(number), std::string(1, letters_.back())}, Field::kCorrect);
    }
    // Only a run of underscores is a gap; a single one is part of a word.
    question.missing_word = question.text.find("___") != std::string::npos;
    if (pictures) {
      question.warnings.push_back(QuestionNote(FindingCode::kImportAikenPicture, {}, Field::kPicture));
    }
    TakeQuestion(std::move(question), result_);
    started_ = false;
  }

  // A view and two references: what they point to must outlive the reader.
  std::string_view file_;
  const GiftMarkup& markup_;
  ImportedQuestions& result_;
  bool started_ = false;
  int line_ = 0;
  std::string question_;
  std::vector<std::string> options_;
  std::string letters_;
};

}  // namespace

ImportedQuestions ReadAiken(std::string_view file, std::string_view text, const GiftMarkup& markup) {
  ImportedQuestions result;
  result.error = text::ReadableText(file, text);
  if (result.error) {
    return result;
  }
  Reader reader(file, markup, result);
  // Blank lines are counted too, so numbers in messages match the file.
  int number = 0;
  for (const std::string& line : text::SplitLines(text)) {
    reader.Line(++number, line);
  }
  reader.End();
  return result;
}

}  // namespace marvolin
