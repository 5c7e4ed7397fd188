#include "tool/formats/gift/gift_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <utility>

#include "tool/formats/gift/gift_parts.h"
#include "tool/formats/html_pictures.h"
#include "tool/formats/import_rules.h"
#include "tool/formats/text_lines.h"

namespace marvolin {
namespace {

using gift::Format;
using gift::Part;
using gift::ReadPart;
using gift::Reveal;
using text::Trim;

std::string Shortened(std::string_view source) {
  return source.size() > 40 ? std::string(source.substr(0, 40)) + "..." : std::string(source);
}

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// The text around position `at`, a dozen characters each side on its line, to
// show a teacher which character is meant.
std::string Around(std::string_view hidden, std::size_t at) {
  constexpr int kSide = 12;
  std::size_t from = at;
  for (int n = 0; from > 0 && n < kSide && hidden[from - 1] != '\n';) {
    --from;
    n += Continues(hidden[from]) ? 0 : 1;
  }
  std::size_t to = at + 1;
  for (int n = 0; to < hidden.size() && hidden[to] != '\n' && (n < kSide || Continues(hidden[to]));) {
    n += Continues(hidden[to]) ? 0 : 1;
    ++to;
  }
  return std::string(Trim(Reveal(hidden.substr(from, to - from))));
}

// A skipped question: why.
struct Skipped {
  Finding why;
};

Finding Note(FindingCode code, std::vector<FindingValue> values = {}, Field field = Field::kNone) {
  return QuestionNote(code, std::move(values), field);
}

// One question block of the file.
class QuestionReader {
 public:
  QuestionReader(std::string_view file, int line, const GiftMarkup& markup, ImportedQuestions& result)
      : file_(file), line_(line), markup_(markup), result_(result) {}

  void Read(std::string_view hidden) {
    hidden = TakeName(hidden);
    try {
      ReadQuestion(hidden);
    } catch (const Skipped& skipped) {
      SkipQuestion(Where(), skipped.why, result_);
    }
  }

  // A question run together with the one before or after it: both are
  // skipped, each under its own name and line.
  void SkipRunTogether(std::string_view hidden, const std::optional<Finding>& why) {
    TakeName(hidden);
    if (why) {
      SkipQuestion(Where(), *why, result_);
    }
  }

  [[nodiscard]] const std::string& label() const { return label_; }

 private:
  void ReadQuestion(std::string_view hidden) {
    if (hidden.size() > kMaxQuestionBytes) {
      throw Skipped{Note(FindingCode::kImportQuestionTooBig,
                         {ImportCount(hidden.size() / 1024), ImportCount(kMaxQuestionBytes / 1024)})};
    }
    const std::size_t open = hidden.find('{');
    const std::size_t close = hidden.find('}');
    if (open == std::string_view::npos && close == std::string_view::npos) {
      throw Skipped{Note(FindingCode::kImportDescriptionOnly)};
    }
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
      const std::size_t at =
          open == std::string_view::npos || (close != std::string_view::npos && close < open) ? close : open;
      throw Skipped{Note(FindingCode::kImportBraceWithoutPartner, {std::string(1, hidden[at]), Around(hidden, at)})};
    }
    if (const std::size_t inner = hidden.find('{', open + 1); inner < close) {
      throw Skipped{Note(FindingCode::kImportSecondBraceInAnswers, {Around(hidden, inner)})};
    }
    const std::string_view after = hidden.substr(close + 1);
    if (const std::size_t again = after.find('{'); again != std::string_view::npos) {
      throw Skipped{Note(FindingCode::kImportAnswersInTwoPlaces, {Around(after, again)})};
    }
    if (const std::size_t stray = after.find('}'); stray != std::string_view::npos) {
      throw Skipped{Note(FindingCode::kImportBraceWithoutPartner, {std::string("}"), Around(after, stray)})};
    }
    std::string_view answers = Trim(hidden.substr(open + 1, close - open - 1));
    std::string_view general;
    if (const std::size_t mark = answers.rfind("####"); mark != std::string_view::npos) {
      general = answers.substr(mark + 4);
      answers = Trim(answers.substr(0, mark));
    }
    if (const auto why = NotAChoice(answers)) {
      throw Skipped{Note(*why)};
    }
    const std::string_view written_before = hidden.substr(0, open);
    const Part before = ReadPart(written_before, Format::kMoodle);
    format_ = before.format;
    blank_before_gap_ = !written_before.empty() && text::IsBlank(written_before.back());
    ReadQuestionText(before.text, Reveal(after));
    if (!general.empty()) {
      question_.general_feedback = ExplanationLines(ReadPart(general, format_), Field::kExplanation);
    }
    if (answers.find('~') != std::string_view::npos) {
      ReadMultipleChoice(answers);
    } else {
      ReadTrueFalse(answers.front() == 'T', answers);
    }
    Keep();
  }

  // Takes "::name::" off the text; a question without a name is called by
  // its first words in messages.
  std::string_view TakeName(std::string_view hidden) {
    if (hidden.starts_with("::")) {
      const std::size_t end = hidden.find("::", 2);
      if (end != std::string_view::npos) {
        name_ = text::JoinOnOneLine(text::SplitLines(Trim(Reveal(hidden.substr(2, end - 2)))));
        hidden = Trim(hidden.substr(end + 2));
      } else {
        hidden = Trim(hidden.substr(2));  // a name never closed: the text follows
      }
    }
    if (name_.empty()) {
      const std::string_view shown = hidden.substr(0, std::min(hidden.find('{'), std::size_t{400}));
      label_ = text::FirstWords(
          StripTags(ReadPart(Trim(shown).empty() ? hidden.substr(0, 400) : shown, Format::kMoodle).text));
    } else {
      label_ = text::FirstWords(name_);
    }
    return hidden;
  }

  // Why the answers are not a choice among options, told apart in Moodle's
  // order: essay, numerical, multiple choice (a ~), matching, true/false,
  // short answer.
  static std::optional<FindingCode> NotAChoice(std::string_view answers) {
    if (answers.empty()) {
      return FindingCode::kImportEssay;
    }
    if (answers.front() == '#') {
      return FindingCode::kImportNumerical;
    }
    if (answers.find('~') != std::string_view::npos) {
      return std::nullopt;
    }
    if (answers.find('=') != std::string_view::npos && answers.find("->") != std::string_view::npos) {
      return FindingCode::kImportMatching;
    }
    const std::string_view answer = Trim(answers.substr(0, answers.find('#')));
    if (answer == "T" || answer == "TRUE" || answer == "F" || answer == "FALSE") {
      return std::nullopt;
    }
    return FindingCode::kImportShortAnswer;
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

  [[nodiscard]] QuestionWhere Where() const { return {std::string(file_), line_, label_}; }

  // Warnings about a question are kept only when the question is.
  void Warn(Finding what) { question_.warnings.push_back(std::move(what)); }

  MarkupText Render(const Part& part) {
    MarkupText read = RenderText(part.format, part.text, markup_);
    if (read.problem) {
      throw Skipped{*read.problem};
    }
    return read;
  }

  std::vector<std::string> Lines(const Part& part, Field where) {
    const MarkupText read = Render(part);
    for (const HtmlPicture& picture : read.pictures) {
      Warn(Note(FindingCode::kImportPictureOutsideText, {Shortened(picture.source)}, where));
    }
    return text::SplitLines(read.text);
  }

  std::vector<std::string> ExplanationLines(const Part& part, Field where) {
    return text::InnerLines(Lines(part, where));
  }

  std::string OneLine(const Part& part, Field where) { return text::JoinOnOneLine(Lines(part, where)); }

  // The picture of the question is the first JPEG written into its text; its
  // alt text says in words what it shows.
  void TakeFigure(const std::vector<HtmlPicture>& pictures) {
    for (const HtmlPicture& picture : pictures) {
      const std::string& source = picture.source;
      if (!question_.image.empty()) {
        Warn(Note(FindingCode::kImportSecondPicture, {}, Field::kPicture));
        continue;
      }
      if (auto jpeg = JpegData(source)) {
        if (!jpeg->empty()) {
          question_.image = std::move(*jpeg);
          TakeDescription(picture.alt);
          continue;
        }
      }
      const bool data = source.starts_with("data:");
      // Moodle's GIFT export names the pictures of its own file store, which
      // it does not carry; its Moodle XML export carries them.
      const bool moodle = source.starts_with("@@PLUGINFILE@@");
      Warn(Note(data     ? FindingCode::kImportPictureNotTaken
                : moodle ? FindingCode::kImportPictureInMoodleStore
                         : FindingCode::kImportPictureNamedAsFile,
                {Shortened(source)}, Field::kPicture));
    }
  }

  void TakeDescription(const std::string& alt) {
    std::optional<Finding> warning;
    question_.image_description = PictureDescription(alt, warning);
    if (warning) {
      Warn(*warning);
    }
  }

  // The question text on one line, its pictures taken out.
  std::string QuestionLine(const std::string& written) {
    const MarkupText read = Render({format_, written});
    TakeFigure(read.pictures);
    return text::JoinOnOneLine(text::SplitLines(read.text));
  }

  void ReadQuestionText(const std::string& before, const std::string& after) {
    missing_word_ = !Trim(after).empty();
    if (!missing_word_) {
      question_.text = QuestionLine(std::string(Trim(before)));
    } else {
      // The program fills the gap with one blank on each side of the option
      // and drops the one character right after the underscores, so the gap
      // is always followed by a blank; the blank before it stays as written.
      std::string first = QuestionLine(before);
      const std::string second = QuestionLine(after);
      if (!first.empty() && first.back() != ' ' && blank_before_gap_) {
        first += ' ';
      }
      question_.text = first + "___" + (second.starts_with(' ') ? "" : " ") + second;
    }
  }

  // "%50%" or "%-33.3%" at the start of an answer.
  static std::optional<double> TakeWeight(std::string_view& answer) {
    if (!answer.starts_with('%')) {
      return std::nullopt;
    }
    const std::size_t end = answer.find('%', 1);
    if (end == std::string_view::npos) {
      return std::nullopt;
    }
    // Read the same in every locale: a weight is always written with a point.
    std::string_view number = answer.substr(1, end - 1);
    if (number.starts_with('+')) {
      number.remove_prefix(1);
    }
    double weight = 0;
    const auto [stop, fault] = std::from_chars(number.data(), number.data() + number.size(), weight);
    if (number.empty() || fault != std::errc() || stop != number.data() + number.size()) {
      return std::nullopt;
    }
    answer = Trim(answer.substr(end + 1));
    return weight;
  }

  // An = or ~ that may have been meant as text: inside a feedback, or right
  // after a letter or digit. The hint names it and says how to escape it.
  static std::optional<Finding> EscapeHint(std::string_view answers) {
    bool in_feedback = false;  // and some of its text seen
    bool hash = false;
    for (std::size_t i = 1; i < answers.size(); ++i) {
      const char c = answers[i];
      if (c == '#') {
        hash = true;
        in_feedback = false;
      } else if (c == '~' || c == '=') {
        const bool glued = !text::IsBlank(answers[i - 1]);
        if (in_feedback || glued) {
          return Note(in_feedback ? FindingCode::kImportHintNewAnswerInFeedback : FindingCode::kImportHintNewAnswer,
                      {std::string(1, c), Around(answers, i)});
        }
        hash = false;
        in_feedback = false;
      } else if (hash && !text::IsBlank(c)) {
        in_feedback = true;
      }
    }
    return std::nullopt;
  }

  // A # inside an answer's text cuts it short: the rest is its feedback.
  static std::optional<Finding> HashHint(std::string_view answers) {
    for (std::size_t i = 1; i < answers.size(); ++i) {
      if (answers[i] == '#' && !text::IsBlank(answers[i - 1]) && answers[i - 1] != '~' && answers[i - 1] != '=' &&
          !answers.substr(i).starts_with("###")) {
        return Note(FindingCode::kImportHintHash, {Around(answers, i)});
      }
    }
    return std::nullopt;
  }

  void ReadMultipleChoice(std::string_view answers) {
    // Each answer begins at a ~ or an =; the = stays with its answer.
    std::vector<std::string_view> pieces;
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
    question_.marks_hint = EscapeHint(answers);
    const std::optional<Finding> hash_hint = HashHint(answers);
    question_.text_hint = hash_hint ? hash_hint : question_.marks_hint;
    for (std::string_view piece : pieces) {
      piece = Trim(piece);
      const bool right = piece.starts_with('=');
      if (right) {
        piece = Trim(piece.substr(1));
      }
      ParsedAnswer answer;
      answer.weight = TakeWeight(piece).value_or(right ? 100.0 : 0.0);
      const std::size_t hash = piece.find('#');
      answer.text = OneLine(ReadPart(piece.substr(0, hash), format_), Field::kOption);
      if (hash != std::string_view::npos) {
        answer.feedback = ExplanationLines(ReadPart(piece.substr(hash + 1), format_), Field::kExplanation);
      }
      question_.answers.push_back(std::move(answer));
    }
  }

  // {T#feedback when answered wrong#feedback when answered right}
  void ReadTrueFalse(bool is_true, std::string_view answers) {
    question_.answers = {{"Вярно", {}, is_true ? 100.0 : 0.0}, {"Невярно", {}, is_true ? 0.0 : 100.0}};
    const std::size_t wrong = answers.find('#');
    if (wrong == std::string_view::npos) {
      return;
    }
    const std::size_t right = answers.find('#', wrong + 1);
    const std::string_view wrong_text =
        answers.substr(wrong + 1, right == std::string_view::npos ? right : right - wrong - 1);
    if (right != std::string_view::npos) {
      question_.answers[is_true ? 0 : 1].feedback =
          ExplanationLines(ReadPart(answers.substr(right + 1), format_), Field::kExplanation);
    }
    question_.answers[is_true ? 1 : 0].feedback = ExplanationLines(ReadPart(wrong_text, format_), Field::kExplanation);
  }

  void Keep() {
    question_.where = Where();
    question_.missing_word = missing_word_;
    if (TakeQuestion(std::move(question_), result_) && result_.title.empty() && !name_.empty()) {
      result_.title = name_;
    }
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
  ParsedQuestion question_;
};

bool IsComment(std::string_view line) { return text::TrimStart(line).starts_with("//"); }

// Where questions written without an empty line between them meet: after a
// closing brace, at the line end before text that holds answers of its own.
std::vector<std::size_t> RunTogether(std::string_view hidden) {
  std::vector<std::size_t> starts;
  std::size_t open = hidden.find('{');
  while (open != std::string_view::npos) {
    const std::size_t close = hidden.find('}', open);
    if (close == std::string_view::npos) {
      break;
    }
    const std::size_t next = hidden.find('{', close);
    const std::size_t line_end = hidden.find('\n', close);
    if (next == std::string_view::npos || line_end == std::string_view::npos || line_end > next) {
      open = next;
      continue;
    }
    const std::size_t closes_before = hidden.find('}', close + 1);
    if (closes_before < next) {
      break;  // a stray brace: one question with a fault of its own
    }
    starts.push_back(line_end + 1);
    open = next;
  }
  return starts;
}

}  // namespace

ImportedQuestions ReadGift(std::string_view file, std::string_view text, const GiftMarkup& markup) {
  ImportedQuestions result;
  result.error = text::ReadableText(file, text);
  if (result.error) {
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
    for (; i < lines.size() && !Trim(lines[i]).empty(); ++i) {
      if (!IsComment(lines[i])) {
        numbers.push_back(static_cast<int>(i) + 1);
        block += lines[i];
        block += '\n';
      }
    }
    std::string_view raw = Trim(block);
    int first = numbers.empty() ? 0 : numbers.front();
    // A category stands on its own line, read as written: Moodle knows no
    // escapes there. A question written right under it is still read.
    if (raw.starts_with("$CATEGORY:")) {
      const std::size_t end = std::min(raw.find('\n'), raw.size());
      if (category_title.empty()) {
        category_title = CategoryName(raw.substr(10, end - 10));
      }
      raw = Trim(raw.substr(end));
      first = numbers.size() > 1 ? numbers[1] : first;
    }
    const std::string hidden = gift::Hide(raw);
    if (hidden.empty()) {
      continue;
    }
    const auto line_of = [&](std::size_t at) {
      const auto breaks = std::count(hidden.begin(), hidden.begin() + static_cast<std::ptrdiff_t>(at), '\n');
      const auto index =
          static_cast<std::size_t>(std::distance(numbers.begin(), std::find(numbers.begin(), numbers.end(), first)));
      return numbers[std::min(numbers.size() - 1, index + static_cast<std::size_t>(breaks))];
    };
    const std::vector<std::size_t> starts = RunTogether(hidden);
    if (starts.empty()) {
      ++result.found;
      QuestionReader(file, first, markup, result).Read(hidden);
      continue;
    }
    std::vector<std::size_t> bounds{0};
    bounds.insert(bounds.end(), starts.begin(), starts.end());
    bounds.push_back(hidden.size());
    std::vector<std::pair<int, std::string>> named;  // line and label of each
    for (std::size_t q = 0; q + 1 < bounds.size(); ++q) {
      const std::string_view piece = Trim(std::string_view(hidden).substr(bounds[q], bounds[q + 1] - bounds[q]));
      ImportedQuestions scratch;
      QuestionReader probe(file, line_of(bounds[q]), markup, scratch);
      probe.SkipRunTogether(piece, std::nullopt);
      named.emplace_back(line_of(bounds[q]), probe.label());
    }
    for (std::size_t q = 0; q < named.size(); ++q) {
      ++result.found;
      const std::size_t other = q == 0 ? 1 : q - 1;
      const Finding why =
          Note(FindingCode::kImportRunTogether,
               {named[other].second, static_cast<long long>(named[other].first), ImportCount(named.size())});
      const std::string_view piece = Trim(std::string_view(hidden).substr(bounds[q], bounds[q + 1] - bounds[q]));
      QuestionReader(file, named[q].first, markup, result).SkipRunTogether(piece, why);
    }
  }
  if (!category_title.empty()) {
    result.title = category_title;
  }
  return result;
}

}  // namespace marvolin
