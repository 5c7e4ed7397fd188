#pragma once

#include <string>

#include "bank/bank_document.h"

namespace marvolin::authoring {

// The parts of a test that an edit changes or a fault is found in.
enum class Field {
  kTest,  // the test as a whole: the number of questions, bank.json itself
  kText,
  kOption,
  kCorrect,
  kExplanation,
  kImage,
  kImageDescription,
  kSettings,
  kResults,  // where the pupils' results go
};

// A question (1-based; 0 for the test as a whole), its field and the item of
// that field (an option, an explanation line, a settings row; 1-based, 0 for
// none).
struct Place {
  int question = 0;
  Field field = Field::kTest;
  int item = 0;
  bool operator==(const Place&) const = default;
};

// One change of the test, which can be applied and taken back: the unit of
// undo and redo. Typing into one field merges into one edit.
class DraftEdit {
 public:
  enum class Kind {
    kText,
    kOptionText,
    kExplanation,
    kImageDescription,
    kSetting,
    kResultsFolder,
    kQuestion,
    kInsert,
    kRemove,
    kMove
  };

  static DraftEdit Text(const BankDocument& bank, int question, std::string text);
  static DraftEdit OptionText(const BankDocument& bank, int question, int option, std::string text);
  // The lines of the explanation, separated by line breaks.
  static DraftEdit Explanation(const BankDocument& bank, int question, const std::string& lines);
  static DraftEdit ImageDescription(const BankDocument& bank, int question, std::string text);
  // Settings row `row` (0-based, as SettingsIndex gives it).
  static DraftEdit Setting(const BankDocument& bank, int row, std::string text);
  // The folder the pupils' results go to; empty for none.
  static DraftEdit ResultsFolder(const BankDocument& bank, std::string folder);
  // A change of a question as a whole: its key, its number of options, its picture.
  static DraftEdit Question(const BankDocument& bank, int question, QuestionEntry after);
  // The new question becomes question `at` (1 .. count + 1).
  static DraftEdit Insert(int at, QuestionEntry entry);
  static DraftEdit Remove(const BankDocument& bank, int question);
  // Question `from` becomes question `to`, those between move up or down.
  static DraftEdit Move(int from, int to);

  void Apply(BankDocument& bank) const;
  void Revert(BankDocument& bank) const;
  // Takes in the next edit when it types on in the same field: one undo step
  // per field typed into, not per key.
  bool Merge(const DraftEdit& next);
  // Whether applying it changes anything.
  [[nodiscard]] bool Changes() const;

  [[nodiscard]] Kind kind() const { return kind_; }
  // Where the edit shows, after it is applied (after) or taken back.
  [[nodiscard]] Place Where(bool after) const;

 private:
  DraftEdit(Kind kind, int question, int item) : kind_(kind), question_(question), item_(item) {}
  std::string& TextOf(BankDocument& bank) const;

  Kind kind_;
  int question_;  // 1-based; the settings row for kSetting; `from` for kMove
  int item_;      // the option for kOptionText; `to` for kMove
  std::string before_;
  std::string after_;
  QuestionEntry before_entry_;
  QuestionEntry after_entry_;
};

// Explanation lines as the editor's box holds them, and back.
std::string JoinLines(const std::vector<std::string>& lines);
std::vector<std::string> SplitLines(const std::string& text);

// The question with one more empty option (at most five).
QuestionEntry WithOptionAdded(QuestionEntry question);
// The question without option `option` (1-based, at least two stay). The key
// follows its option; when the right option goes, no option is right until
// the teacher chooses one.
QuestionEntry WithOptionRemoved(QuestionEntry question, int option);

}  // namespace marvolin::authoring
