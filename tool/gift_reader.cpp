/*
 * Turns the text of a GIFT file into question entries and collects warnings for what is left out.
 * ReadGift cuts the file into blocks at blank lines, drops comment lines, takes a category off the
 * front and gives the rest of each block to a QuestionReader of its own. Read then takes the name,
 * cuts at the braces, refuses kinds that offer no choice, and reads the text before the answers;
 * it ends in one Keep or one Skip. Braces, ~, = and # are searched in text from gift::Hide, and
 * the cut pieces go through Reveal or ReadPart only afterwards.
 */
#include "tool/gift_reader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

#include "bank/bank_source.h"
#include "bank/compiler/bank_reader.h"
#include "tool/gift_parts.h"
#include "tool/html_pictures.h"
#include "tool/text_lines.h"

namespace marvolin {
namespace {

using gift::Format;
using gift::Part;
using gift::ReadPart;
using gift::Reveal;
using text::Trim;

// Moodle's own format counts as markup for pictures only: they are looked for in it, but Reduce
// does not send it through the HTML reader.
bool ReadsMarkup(Format format) { return format == Format::kHtml || format == Format::kMoodle; }

std::string Shortened(std::string_view source) {
  return source.size() > 40 ? std::string(source.substr(0, 40)) + "..." : std::string(source);
}

// One question block of the file.
class QuestionReader {
 public:
  QuestionReader(std::string_view file, int line, const GiftMarkup& markup, ImportedQuestions& result)
      : file_(file), line_(line), markup_(markup), result_(result) {}

  // Runs once per reader, since Keep moves the entry out. TakeName comes first because Skip and
  // Warn quote the label, and format_ must be set before any answer or feedback is read.
  void Read(std::string_view hidden) {
    hidden = TakeName(hidden);
    const std::size_t open = hidden.find('{');
    const std::size_t close = hidden.find('}');
    if (open == std::string_view::npos && close == std::string_view::npos) {
      return Skip("a description without answers; the test holds only questions with options to choose from");
    }
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
      return Skip("a brace { or } has no partner; write \\{ or \\} for a brace that is part of the text");
    }
    const std::string_view after = hidden.substr(close + 1);
    if (after.find('{') != std::string_view::npos) {
      return Skip("answers in more than one place; a question of the test has one gap at most");
    }
    std::string_view answers = Trim(hidden.substr(open + 1, close - open - 1));
    std::string_view general;
    // The last #### splits off the general feedback: "=4 ~5####Count on." gives the answers "=4
    // ~5" and the feedback "Count on.". Left in, its # would be taken for an answer's own
    // feedback.
    if (const std::size_t mark = answers.rfind("####"); mark != std::string_view::npos) {
      general = answers.substr(mark + 4);
      answers = Trim(answers.substr(0, mark));
    }
    if (const auto why = NotAChoice(answers)) {
      return Skip(*why);
    }
    const std::string_view written_before = hidden.substr(0, open);
    const Part before = ReadPart(written_before, Format::kMoodle);
    format_ = before.format;
    // Noted from the raw text, as reading and trimming the part can lose the blank that
    // ReadQuestionText has to put back before the gap.
    blank_before_gap_ = !written_before.empty() && text::IsBlank(written_before.back());
    if (!ReadQuestionText(before.text, Reveal(after))) {
      return;
    }
    if (!general.empty()) {
      general_ = ExplanationLines(ReadPart(general, format_), "the general feedback");
    }
    if (answers.find('~') != std::string_view::npos) {
      return ReadMultipleChoice(answers);
    }
    // Without a ~, NotAChoice lets only T, TRUE, F and FALSE through, so answers is not empty and
    // its first letter decides.
    ReadTrueFalse(answers.front() == 'T', answers);
  }

 private:
  // Takes "::name::" off the text; a question without a name is called by
  // its first words in messages.
  std::string_view TakeName(std::string_view hidden) {
    // "::Sum::2+2{=4 ~5}" gives the name Sum and leaves "2+2{=4 ~5}". The first name that is not
    // empty becomes the title, until ReadGift replaces it with a category's.
    if (hidden.starts_with("::")) {
      const std::size_t end = hidden.find("::", 2);
      if (end != std::string_view::npos) {
        name_ = std::string(Trim(Reveal(hidden.substr(2, end - 2))));
        hidden = Trim(hidden.substr(end + 2));
        if (result_.title.empty()) {
          result_.title = name_;
        }
      } else {
        hidden = Trim(hidden.substr(2));  // a name never closed: the text follows
      }
    }
    if (name_.empty()) {
      const std::string_view shown = hidden.substr(0, hidden.find('{'));
      label_ = text::FirstWords(StripTags(ReadPart(Trim(shown).empty() ? hidden : shown, Format::kMoodle).text));
    } else {
      label_ = name_;
    }
    return hidden;
  }

  // Why the answers are not a choice among options, told apart in Moodle's
  // order: essay, numerical, multiple choice (a ~), matching, true/false,
  // short answer.
  static std::optional<std::string> NotAChoice(std::string_view answers) {
    // The order of the tests matters: front() needs the empty case gone, and a ~ settles the
    // matter before = and -> are looked at, so a choice with an arrow in an answer is not taken
    // for matching.
    if (answers.empty()) {
      return "an essay question (no answers given); the test offers options to choose from";
    }
    if (answers.front() == '#') {
      return "a numerical question; the test offers options to choose from, not a number to type";
    }
    if (answers.find('~') != std::string_view::npos) {
      return std::nullopt;
    }
    if (answers.find('=') != std::string_view::npos && answers.find("->") != std::string_view::npos) {
      return "a matching question; the test has one right option per question";
    }
    const std::string_view answer = Trim(answers.substr(0, answers.find('#')));
    if (answer == "T" || answer == "TRUE" || answer == "F" || answer == "FALSE") {
      return std::nullopt;
    }
    return "a short-answer question (the answer is typed in); give it wrong answers with ~ to make it multiple "
           "choice";
  }

  static std::string StripTags(std::string_view text) {
    std::string plain;
    bool in_tag = false;
    for (const char c : text) {
      if (c == '<' || c == '>') {
        in_tag = c == '<';
        plain += ' ';
      } else if (!in_tag) {
        plain += c;
      }
    }
    return plain;
  }

  [[nodiscard]] std::string Where() const {
    return std::string(file_) + ":" + std::to_string(line_) + ": question \"" + label_ + "\"";
  }

  // A skipped question gets this one warning; the others are kept for a
  // question that is taken.
  void Skip(const std::string& why) { result_.warnings.push_back(Where() + ": skipped: " + why); }
  void Warn(const std::string& what) { pending_.push_back(Where() + ": " + what); }

  std::vector<std::string> Lines(Part part, std::string_view where) {
    if (ReadsMarkup(part.format)) {
      for (const HtmlPicture& picture : TakePictures(part.text)) {
        Warn("the picture in " + std::string(where) + " is left out; only the question's own text has a picture (" +
             Shortened(picture.source) + ")");
      }
    }
    return Reduce(part);
  }

  // Brings a part to plain lines by its format. Pictures in HTML are the callers' work, while a
  // Markdown one is warned about here; Moodle and plain text are only split and trimmed.
  std::vector<std::string> Reduce(const Part& part) {
    switch (part.format) {
      case Format::kHtml: {
        // One white-space:pre anywhere in the part, which also matches the pre-wrap spans
        // WriteGift writes, turns off the trimming for all lines of the part.
        std::vector<std::string> lines = text::SplitLines(markup_.html(part.text));
        // A browser shows no blank at the edge of a line unless the HTML asks
        // to keep blanks; the reader leaves one there.
        if (Lowercase(part.text).find("white-space:pre") == std::string::npos) {
          for (std::string& line : lines) {
            line = std::string(Trim(line));
          }
        }
        return lines;
      }
      case Format::kMarkdown:
        if (part.text.find("![") != std::string::npos) {
          Warn("a Markdown picture is left out; write the picture as <img> in an [html] question");
        }
        return text::SplitLines(markup_.markdown(part.text));
      case Format::kMoodle:
      case Format::kPlain:
        break;
    }
    std::vector<std::string> lines = text::SplitLines(part.text);
    for (std::string& line : lines) {
      line = std::string(Trim(line));
    }
    return lines;
  }

  std::vector<std::string> ExplanationLines(const Part& part, std::string_view where) {
    return text::InnerLines(Lines(part, where));
  }

  std::string OneLine(const Part& part, std::string_view where) { return text::JoinOnOneLine(Lines(part, where)); }

  // The picture of the question is the first JPEG written into its text; its
  // alt text says in words what it shows.
  void TakeFigure(std::string& markup) {
    // Called for the text before the answers and then for the text after them, so the first usable
    // picture in reading order is taken. One that cannot be used does not fill the place: a later
    // one is still tried.
    for (const HtmlPicture& picture : TakePictures(markup)) {
      const std::string& source = picture.source;
      if (!entry_.image.empty()) {
        Warn("a second picture is left out; a question has one picture");
        continue;
      }
      if (auto jpeg = JpegData(source)) {
        if (!jpeg->empty()) {
          entry_.image = std::move(*jpeg);
          TakeDescription(picture.alt);
          continue;
        }
      }
      const bool data = source.starts_with("data:");
      Warn("the picture " + Shortened(source) + " is left out; " +
           (data ? "only JPEG pictures written into the text as data:image/jpeg;base64 are taken"
                 : "a picture must be written into the text as data:image/jpeg;base64, not named as a file"));
    }
  }

  // The alt attribute is HTML: its entities are read as a browser reads them.
  void TakeDescription(const std::string& alt) {
    std::string description = text::JoinOnOneLine(text::SplitLines(markup_.html(alt)));
    description = std::string(Trim(description));
    if (description.empty()) {
      return;
    }
    if (const auto problem = ImageDescriptionProblem(description)) {
      Warn("the picture's alt text is left out: it " + *problem);
      return;
    }
    entry_.image_description = std::move(description);
  }

  // What TakeFigure leaves of the second half decides missing_word_, so it runs before that test.
  // "Rome is in {=Italy ~Spain} today" becomes "Rome is in ___ today"; with only blanks after the
  // braces no underscores are added.
  bool ReadQuestionText(std::string before, std::string after) {
    if (ReadsMarkup(format_)) {
      TakeFigure(before);
      TakeFigure(after);
    }
    missing_word_ = !Trim(after).empty();
    if (!missing_word_) {
      entry_.text = text::JoinOnOneLine(Reduce({format_, std::string(Trim(before))}));
    } else {
      // The program fills the gap with one blank on each side of the option
      // and drops the one character right after the underscores, so the gap
      // is always followed by a blank; the blank before it stays as written.
      std::string first = text::JoinOnOneLine(Reduce({format_, before}));
      std::string second = text::JoinOnOneLine(Reduce({format_, after}));
      if (!first.empty() && first.back() != ' ' && blank_before_gap_) {
        first += ' ';
      }
      entry_.text = first + "___" + (second.starts_with(' ') ? "" : " ") + second;
    }
    if (Trim(entry_.text).empty()) {
      Skip("the question has no text");
      return false;
    }
    return true;
  }

  // The flag right records the = alone. A weight, where one is written, overrules it: =%0% counts
  // as wrong and ~%100% as right.
  struct Answer {
    std::string text;
    std::vector<std::string> feedback;
    std::optional<double> weight;  // percent; nothing for a wrong answer without a weight
    bool right = false;
  };

  // "%50%" or "%-33.3%" at the start of an answer.
  static std::optional<double> TakeWeight(std::string_view& answer) {
    // "%50%Rome" gives 50 and leaves "Rome". When the percent signs do not hold a number, nothing
    // is returned and the answer keeps them as text.
    if (!answer.starts_with('%')) {
      return std::nullopt;
    }
    const std::size_t end = answer.find('%', 1);
    if (end == std::string_view::npos) {
      return std::nullopt;
    }
    const std::string number(answer.substr(1, end - 1));
    char* stop = nullptr;
    const double weight = std::strtod(number.c_str(), &stop);
    // The empty case needs its own test: for "%%" strtod stops at once on the closing null, which
    // looks like a number read to its end.
    if (number.empty() || *stop != '\0') {
      return std::nullopt;
    }
    answer = Trim(answer.substr(end + 1));
    return weight;
  }

  void ReadMultipleChoice(std::string_view answers) {
    // Each answer begins at a ~ or an =; the = stays with its answer.
    std::vector<std::string_view> pieces;
    // "=Paris ~Rome" is cut into an empty piece, "=Paris " and "Rome"; the empty one, from before
    // the first mark, is dropped. Other text before the first mark is kept as an answer without =.
    std::size_t start = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
      if (answers[i] == '~' || answers[i] == '=') {
        pieces.push_back(answers.substr(start, i - start));
        start = answers[i] == '~' ? i + 1 : i;
      }
    }
    pieces.push_back(answers.substr(start));
    if (Trim(pieces.front()).empty()) {
      pieces.erase(pieces.begin());
    }
    std::vector<Answer> read;
    for (std::string_view piece : pieces) {
      piece = Trim(piece);
      Answer answer;
      answer.right = piece.starts_with('=');
      if (answer.right) {
        piece = Trim(piece.substr(1));
      }
      answer.weight = TakeWeight(piece);
      const std::size_t hash = piece.find('#');
      answer.text = OneLine(ReadPart(piece.substr(0, hash), format_), "an answer");
      if (hash != std::string_view::npos) {
        answer.feedback = ExplanationLines(ReadPart(piece.substr(hash + 1), format_), "an answer's feedback");
      }
      read.push_back(std::move(answer));
    }
    // Without a weight an = counts 100 and a ~ counts 0. Any other value, such as 50 or -33.3,
    // skips the question, and exactly one 100 must be found.
    int right = 0;
    for (const Answer& answer : read) {
      const double weight = answer.weight.value_or(answer.right ? 100.0 : 0.0);
      if (weight != 0.0 && weight != 100.0) {
        return Skip("partial credit (an answer weighted " + Percent(weight) +
                    "); the test counts each answer as right or wrong");
      }
      right += weight == 100.0 ? 1 : 0;
    }
    if (right == 0) {
      return Skip("no answer is marked right; mark the one right answer with =");
    }
    if (right > 1) {
      return Skip("several right answers; the test has exactly one right option per question");
    }
    if (read.size() > static_cast<std::size_t>(kMaxOptions)) {
      return Skip("has " + std::to_string(read.size()) + " answers; the test shows at most 5 options");
    }
    if (read.size() < 2) {
      return Skip("has only one answer; a question needs 2 to 5 options");
    }
    // The texts are compared after Reduce, so two answers that differ only in formatting the
    // reader drops count as the same.
    for (std::size_t i = 0; i < read.size(); ++i) {
      if (read[i].text.empty()) {
        return Skip("answer " + std::to_string(i + 1) + " is empty");
      }
      for (std::size_t j = 0; j < i; ++j) {
        if (read[j].text == read[i].text) {
          return Skip("two answers read \"" + read[i].text + "\"; the options of a question must differ");
        }
      }
    }
    // Only the right answer's feedback becomes the explanation; correct counts from 1, so the
    // second option gives 2.
    for (std::size_t i = 0; i < read.size(); ++i) {
      entry_.options.push_back(read[i].text);
      if (read[i].weight.value_or(read[i].right ? 100.0 : 0.0) == 100.0) {
        entry_.correct = static_cast<int>(i) + 1;
        entry_.explanation = read[i].feedback;
      }
    }
    Keep();
  }

  // to_string writes six decimals: "33.300000" is cut to "33.3", and "50.000000" to "50." and then
  // "50". The point stops the erasing before it reaches the zero of 50.
  static std::string Percent(double weight) {
    std::string number = std::to_string(weight);
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') {
      number.pop_back();
    }
    return "%" + number + "%";
  }

  // {T#feedback when answered wrong#feedback when answered right}
  void ReadTrueFalse(bool is_true, std::string_view answers) {
    // Only the feedback after the second # is used: "T#No#Yes" gives the explanation "Yes", while
    // "T#No" gives none, as a single # holds the text for a wrong answer.
    entry_.options = {"Вярно", "Невярно"};
    entry_.correct = is_true ? 1 : 2;
    const std::size_t wrong = answers.find('#');
    if (wrong != std::string_view::npos) {
      const std::size_t right = answers.find('#', wrong + 1);
      if (right != std::string_view::npos) {
        entry_.explanation = ExplanationLines(ReadPart(answers.substr(right + 1), format_), "the feedback");
      }
    }
    Keep();
  }

  // General feedback follows the answer's own. The pending warnings come out only here, so a
  // skipped question shows nothing but its Skip message.
  void Keep() {
    entry_.explanation.insert(entry_.explanation.end(), general_.begin(), general_.end());
    result_.questions.push_back({std::move(entry_), line_, missing_word_});
    result_.warnings.insert(result_.warnings.end(), pending_.begin(), pending_.end());
  }

  std::string_view file_;
  int line_;
  const GiftMarkup& markup_;
  ImportedQuestions& result_;
  std::string name_;
  std::string label_;
  Format format_ = Format::kMoodle;
  bool missing_word_ = false;
  bool blank_before_gap_ = false;
  QuestionEntry entry_;
  std::vector<std::string> general_;
  std::vector<std::string> pending_;
};

// The last part of a category path such as "$course$/top/Geometry"; "//" is
// a slash of the name.
std::string CategoryName(std::string_view path) {
  // In "$course$/top/Geometry" each slash clears what was gathered, which leaves "Geometry";
  // "km//h" gives "km/h". A last part that is top or starts with $ gives an empty title.
  std::string name;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '/' && i + 1 < path.size() && path[i + 1] == '/') {
      name += '/';
      ++i;
    } else if (path[i] == '/') {
      name.clear();
    } else {
      name += path[i];
    }
  }
  name = std::string(Trim(name));
  return name == "top" || name.starts_with('$') ? "" : name;
}

bool IsComment(std::string_view line) { return text::TrimStart(line).starts_with("//"); }

}  // namespace

ImportedQuestions ReadGift(std::string_view file, std::string_view text, const GiftMarkup& markup) {
  ImportedQuestions result;
  result.error = text::ReadableText(file, text);
  if (!result.error.empty()) {
    return result;
  }
  const std::vector<std::string> lines = text::SplitLines(text);
  std::string category_title;
  std::size_t i = 0;
  while (i < lines.size()) {
    if (Trim(lines[i]).empty()) {
      ++i;
      continue;
    }
    std::string block;
    std::vector<int> numbers;  // of the lines that are not comments
    // A comment inside a block does not end it, but its line number is left out, so messages point
    // to a line of the question.
    for (; i < lines.size() && !Trim(lines[i]).empty(); ++i) {
      if (!IsComment(lines[i])) {
        numbers.push_back(static_cast<int>(i) + 1);
        block += lines[i];
        block += '\n';
      }
    }
    std::string hidden = gift::Hide(Trim(block));
    int first = numbers.empty() ? 0 : numbers.front();
    // A category stands on its own line; a question written right under it,
    // without the empty line, is still read.
    if (hidden.starts_with("$CATEGORY:")) {
      const std::size_t end = std::min(hidden.find('\n'), hidden.size());
      if (category_title.empty()) {
        category_title = CategoryName(Reveal(std::string_view(hidden).substr(10, end - 10)));
      }
      hidden = std::string(Trim(std::string_view(hidden).substr(end)));
      first = numbers.size() > 1 ? numbers[1] : first;
    }
    if (hidden.empty()) {
      continue;
    }
    // Counted before Read, so found minus the questions kept is the number skipped, which
    // ImportCommand reports. Blocks of comments or a category alone have left the loop above.
    ++result.found;
    QuestionReader(file, first, markup, result).Read(hidden);
  }
  if (!category_title.empty()) {
    result.title = category_title;
  }
  return result;
}

}  // namespace marvolin
