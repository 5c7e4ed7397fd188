/*
 * Gathers the lines of an Aiken file into one question at a time. ReadAiken feeds numbered lines
 * to a Reader, which collects text, options and letters until an ANSWER: line hands them to
 * TakeQuestion, or Skip reports why the question cannot be kept. End must follow the last line, or
 * a question still open there would vanish without a message.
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
  // The letter and its mark alone count as an option with empty text, but whatever follows them
  // must begin with a blank: "A. x" gives 'A', "U.S. law" gives 0.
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
    // An empty line ends nothing; a question and its options may have gaps between them.
    if (line.empty()) {
      return;
    }
    if (line.starts_with("ANSWER:")) {
      return Answer(number, Trim(line.substr(7)));
    }
    // With no question open, a line such as "A. text" falls through and begins one as its text.
    if (const char letter = OptionLetter(line); letter != '\0' && started_) {
      letters_ += letter;
      options_.emplace_back(Trim(line.substr(2)));
      return;
    }
    if (started_ && !options_.empty()) {
      // A line after the options that is not ANSWER: the previous question
      // never got its answer.
      Skip("has no ANSWER: line after its options");
      // Skip has to run before this, as its message is built from question_ and line_, which Start
      // overwrites.
      Start(number);
    }
    if (!started_) {
      Start(number);
    }
    question_ += question_.empty() ? "" : " ";
    question_ += line;
  }

  void End() {
    if (started_) {
      Skip(options_.empty() ? "has no options and no ANSWER: line" : "has no ANSWER: line after its options");
    }
  }

 private:
  void Start(int number) {
    started_ = true;
    line_ = number;
    question_.clear();
    options_.clear();
    letters_.clear();
    // Counted on opening, so questions skipped later are included.
    ++result_.found;
  }

  [[nodiscard]] std::string Where() const {
    return std::string(file_) + ":" + std::to_string(line_) + ": question \"" + text::FirstWords(question_) + "\"";
  }

  void Skip(const std::string& why) {
    SkipQuestion(Where(), why, result_);
    started_ = false;
  }

  void Answer(int number, std::string_view answer) {
    if (!started_) {
      result_.warnings.push_back(std::string(file_) + ":" + std::to_string(number) +
                                 ": an ANSWER: line without a question before it; it is left out");
      return;
    }
    const std::string at = " (line " + std::to_string(number) + ")";
    // Moodle shows an Aiken question's texts as it shows its own format:
    // HTML whose entities and tags are read.
    std::string problem;
    bool pictures = false;
    // Gives one text as a single line. If several texts have a problem, the last one is reported;
    // pictures stays true once one text had a picture.
    const auto shown = [&](const std::string& written) {
      const MarkupText read = RenderText(TextFormat::kMoodle, written, markup_);
      problem = read.problem.empty() ? problem : read.problem;
      pictures = pictures || !read.pictures.empty();
      return text::JoinOnOneLine(text::SplitLines(read.text));
    };
    ParsedQuestion question;
    question.place = Where();
    question.line = line_;
    question.text = shown(question_);
    for (const std::string& option : options_) {
      question.answers.push_back({shown(option), {}, 0.0});
    }
    if (!problem.empty()) {
      return Skip(problem);
    }
    // Letters without gaps make a letter's place in letters_ the index of its answer. Letters "AC"
    // stop at i = 1 and are reported as option 2 being C.
    for (std::size_t i = 0; i < letters_.size(); ++i) {
      if (letters_[i] != static_cast<char>('A' + i)) {
        return Skip(std::string("its options must be lettered A, B, C... in order; option ") + std::to_string(i + 1) +
                    " is " + letters_[i]);
      }
    }
    // With letters "ABC", "B" gives key 1; "b", "BC" or an empty answer gives npos, and all
    // weights stay 0.
    const std::size_t key = answer.size() == 1 ? letters_.find(answer.front()) : std::string::npos;
    if (key != std::string::npos) {
      question.answers[key].weight = 100.0;
    } else if (!letters_.empty()) {
      question.unmarked = "ANSWER: " + std::string(answer) + at +
                          " names no option; write the letter of the right one, A to " + letters_.back();
    }
    // Only a run of underscores is a gap; a single one is part of a word.
    question.missing_word = question.text.find("___") != std::string::npos;
    if (pictures) {
      question.warnings.emplace_back("a picture is left out; an Aiken question has none, write it as GIFT");
    }
    TakeQuestion(std::move(question), result_);
    started_ = false;
  }

  // The view and both references are borrowed, so what they refer to must outlive the Reader.
  std::string_view file_;
  const GiftMarkup& markup_;
  ImportedQuestions& result_;
  bool started_ = false;
  int line_ = 0;
  std::string question_;
  std::vector<std::string> options_;
  // letters_[i] is the letter written before options_[i]; the two grow and are cleared together.
  std::string letters_;
};

}  // namespace

ImportedQuestions ReadAiken(std::string_view file, std::string_view text, const GiftMarkup& markup) {
  ImportedQuestions result;
  result.error = text::ReadableText(file, text);
  if (!result.error.empty()) {
    return result;
  }
  Reader reader(file, markup, result);
  int number = 0;
  for (const std::string& line : text::SplitLines(text)) {
    // Empty lines are counted too, so the numbers in messages match the file.
    reader.Line(++number, line);
  }
  reader.End();
  return result;
}

}  // namespace marvolin
