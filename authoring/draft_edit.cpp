/*
 * Builds edits that carry what they need to be applied and taken back, so undo needs no copy of
 * the whole bank. The makers that take a bank read the old value from it, so they must run before
 * the change is made. Apply and Revert find their target by position, not by identity: an edit
 * fits only the state it was made for, and edits have to be taken back in the reverse order. Plain
 * texts share one path through TextOf, while explanations, whole questions and changes of order
 * have their own cases.
 */
#include "authoring/draft_edit.h"

#include <algorithm>
#include <utility>

#include "bank/bank_source.h"

namespace marvolin::authoring {
namespace {

// Takes a 1-based number. Question 0 wraps round to a huge index, so at() throws std::out_of_range
// for it just as for a number past the end.
QuestionEntry& At(BankDocument& bank, int question) {
  return bank.questions.at(static_cast<std::size_t>(question - 1));
}
const QuestionEntry& At(const BankDocument& bank, int question) {
  return bank.questions.at(static_cast<std::size_t>(question - 1));
}

// Rotates only the stretch between the two positions, so the questions outside it keep their
// numbers. With A B C D E, moving 2 to 4 gives A C D B E, and moving 4 to 2 gives A D B C E. Equal
// positions change nothing. Both numbers must lie in 1 .. count, since the iterators are not
// checked.
void MoveQuestion(BankDocument& bank, int from, int to) {
  auto& questions = bank.questions;
  const auto f = questions.begin() + (from - 1);
  const auto t = questions.begin() + (to - 1);
  if (from < to) {
    std::rotate(f, f + 1, t + 1);
  } else if (to < from) {
    std::rotate(t, f, f + 1);
  }
}

}  // namespace

// Puts breaks between lines only, none after the last. No lines and a single empty line both give
// an empty text.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += (i == 0 ? "" : "\n") + lines[i];
  }
  return text;
}

// Empty text gives no lines, not one empty line. A break at the end does count: "a\n" gives "a"
// and an empty line, so a line just begun in the box is kept.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  if (text.empty()) {
    return lines;
  }
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // What follows the last break, or the whole text when there is none.
  lines.push_back(text.substr(start));
  return lines;
}

QuestionEntry WithOptionAdded(QuestionEntry question) {
  if (question.options.size() < static_cast<std::size_t>(kMaxOptions)) {
    question.options.emplace_back();
  }
  return question;
}

QuestionEntry WithOptionRemoved(QuestionEntry question, int option) {
  // With too few options to spare, or a number out of range, the question comes back unchanged.
  if (question.options.size() <= static_cast<std::size_t>(kMinOptions) || option < 1 ||
      option > static_cast<int>(question.options.size())) {
    return question;
  }
  question.options.erase(question.options.begin() + (option - 1));
  // With the key at 3, removing option 1 makes it 2, removing option 3 makes it 0, and removing
  // option 4 leaves it at 3.
  if (question.correct == option) {
    question.correct = 0;
  } else if (question.correct > option) {
    --question.correct;
  }
  return question;
}

DraftEdit DraftEdit::Text(const BankDocument& bank, int question, std::string text) {
  DraftEdit edit(Kind::kText, question, 0);
  edit.before_ = At(bank, question).text;
  edit.after_ = std::move(text);
  return edit;
}

DraftEdit DraftEdit::OptionText(const BankDocument& bank, int question, int option, std::string text) {
  DraftEdit edit(Kind::kOptionText, question, option);
  edit.before_ = At(bank, question).options.at(static_cast<std::size_t>(option - 1));
  edit.after_ = std::move(text);
  return edit;
}

DraftEdit DraftEdit::Explanation(const BankDocument& bank, int question, const std::string& lines) {
  DraftEdit edit(Kind::kExplanation, question, 0);
  // Held as one joined text, so that Merge and Changes can compare it like any other typed field;
  // Apply and Revert split it again.
  edit.before_ = JoinLines(At(bank, question).explanation);
  edit.after_ = lines;
  return edit;
}

DraftEdit DraftEdit::ImageDescription(const BankDocument& bank, int question, std::string text) {
  DraftEdit edit(Kind::kImageDescription, question, 0);
  edit.before_ = At(bank, question).image_description;
  edit.after_ = std::move(text);
  return edit;
}

DraftEdit DraftEdit::Setting(const BankDocument& bank, int row, std::string text) {
  DraftEdit edit(Kind::kSetting, row, 0);
  // The row is 0-based and used as it is, unlike question numbers, which have 1 taken off.
  edit.before_ = bank.settings.at(static_cast<std::size_t>(row));
  edit.after_ = std::move(text);
  return edit;
}

DraftEdit DraftEdit::ResultsFolder(const BankDocument& bank, std::string folder) {
  DraftEdit edit(Kind::kResultsFolder, 0, 0);
  edit.before_ = bank.results_folder;
  edit.after_ = std::move(folder);
  return edit;
}

DraftEdit DraftEdit::Question(const BankDocument& bank, int question, QuestionEntry after) {
  DraftEdit edit(Kind::kQuestion, question, 0);
  edit.before_entry_ = At(bank, question);
  edit.after_entry_ = std::move(after);
  return edit;
}

// Needs no bank, because taking an insertion back only erases the question at that position.
DraftEdit DraftEdit::Insert(int at, QuestionEntry entry) {
  DraftEdit edit(Kind::kInsert, at, 0);
  edit.after_entry_ = std::move(entry);
  return edit;
}

DraftEdit DraftEdit::Remove(const BankDocument& bank, int question) {
  DraftEdit edit(Kind::kRemove, question, 0);
  // The whole question is kept, picture included, since after the removal this is where Revert
  // gets it from.
  edit.before_entry_ = At(bank, question);
  return edit;
}

DraftEdit DraftEdit::Move(int from, int to) { return {Kind::kMove, from, to}; }

// The one string that a plain text edit writes, so that Apply and Revert differ only in the value
// they put there. The default serves kText; the explanation and the whole-question kinds are
// handled by the callers and must not get here, or they would overwrite the question's text.
std::string& DraftEdit::TextOf(BankDocument& bank) const {
  switch (kind_) {
    case Kind::kOptionText:
      return At(bank, question_).options.at(static_cast<std::size_t>(item_ - 1));
    case Kind::kImageDescription:
      return At(bank, question_).image_description;
    case Kind::kSetting:
      return bank.settings.at(static_cast<std::size_t>(question_));
    case Kind::kResultsFolder:
      return bank.results_folder;
    default:
      return At(bank, question_).text;
  }
}

void DraftEdit::Apply(BankDocument& bank) const {
  switch (kind_) {
    case Kind::kExplanation:
      At(bank, question_).explanation = SplitLines(after_);
      return;
    case Kind::kQuestion:
      At(bank, question_) = after_entry_;
      return;
    case Kind::kInsert:
      // For position count + 1 this is end(), so the question is added last.
      bank.questions.insert(bank.questions.begin() + (question_ - 1), after_entry_);
      return;
    case Kind::kRemove:
      bank.questions.erase(bank.questions.begin() + (question_ - 1));
      return;
    case Kind::kMove:
      MoveQuestion(bank, question_, item_);
      return;
    default:
      TextOf(bank) = after_;
  }
}

void DraftEdit::Revert(BankDocument& bank) const {
  switch (kind_) {
    case Kind::kExplanation:
      At(bank, question_).explanation = SplitLines(before_);
      return;
    case Kind::kQuestion:
      At(bank, question_) = before_entry_;
      return;
    case Kind::kInsert:
      bank.questions.erase(bank.questions.begin() + (question_ - 1));
      return;
    case Kind::kRemove:
      bank.questions.insert(bank.questions.begin() + (question_ - 1), before_entry_);
      return;
    case Kind::kMove:
      // The same move with its ends swapped: 2 to 4 is undone by 4 to 2.
      MoveQuestion(bank, item_, question_);
      return;
    default:
      TextOf(bank) = before_;
  }
}

// Joins two edits only when the next one starts from exactly the text this one ends with. The old
// before_ stays, so "a" to "ab" and then "ab" to "abc" become "a" to "abc", and one Revert goes
// back to "a". Edits of whole questions or of their order are refused, and a refused merge leaves
// this edit as it was.
bool DraftEdit::Merge(const DraftEdit& next) {
  const bool typed = kind_ == Kind::kText || kind_ == Kind::kOptionText || kind_ == Kind::kExplanation ||
                     kind_ == Kind::kImageDescription || kind_ == Kind::kSetting || kind_ == Kind::kResultsFolder;
  if (!typed || next.kind_ != kind_ || next.question_ != question_ || next.item_ != item_ || next.before_ != after_) {
    return false;
  }
  after_ = next.after_;
  return true;
}

bool DraftEdit::Changes() const {
  switch (kind_) {
    case Kind::kQuestion: {
      const QuestionEntry& a = before_entry_;
      const QuestionEntry& b = after_entry_;
      // Compares field by field, so a field added to QuestionEntry has to be added here too, or an
      // edit of that field alone would count as no change.
      return a.text != b.text || a.options != b.options || a.correct != b.correct || a.explanation != b.explanation ||
             a.image != b.image || a.image_description != b.image_description;
    }
    case Kind::kInsert:
    case Kind::kRemove:
      return true;
    case Kind::kMove:
      return question_ != item_;
    default:
      // Merged typing can end where it began, and then the edit changes nothing.
      return before_ != after_;
  }
}

Place DraftEdit::Where(bool after) const {
  switch (kind_) {
    case Kind::kText:
      return {question_, Field::kText, 0};
    case Kind::kOptionText:
      return {question_, Field::kOption, item_};
    case Kind::kExplanation:
      return {question_, Field::kExplanation, 0};
    case Kind::kImageDescription:
      return {question_, Field::kImageDescription, 0};
    case Kind::kSetting:
      // The stored row is 0-based and a place's item is 1-based, so row 0 becomes item 1.
      return {0, Field::kSettings, question_ + 1};
    case Kind::kResultsFolder:
      return {0, Field::kResults, 0};
    case Kind::kQuestion:
      return {question_, Field::kTest, 0};
    case Kind::kInsert:
      // Once an insertion is taken back its question is gone, so the one before it is shown. For
      // an insertion at 3 that is question 2; for one at 1 it stays 1.
      return {after ? question_ : std::max(1, question_ - 1), Field::kTest, 0};
    case Kind::kRemove:
      // The mirror of an insertion: removing question 3 shows question 2, and taking the removal
      // back shows 3 again.
      return {after ? std::max(1, question_ - 1) : question_, Field::kTest, 0};
    case Kind::kMove:
      return {after ? item_ : question_, Field::kTest, 0};
  }
  return {};
}

}  // namespace marvolin::authoring
