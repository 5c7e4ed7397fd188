#pragma once

#include <string>
#include <vector>

#include "bank/bank_document.h"
#include "bank/settings_rows.h"
#include "shell/user_events.h"
#include "test_window/random_source.h"

namespace marvolin::testing {

// What a run must look like, worked out from the bank, start-up's draws and
// the events alone.
class RunModel {
 public:
  explicit RunModel(const BankDocument& document);

  // Questions of the run, by question index; the guessing copy is the last.
  [[nodiscard]] int N() const { return static_cast<int>(questions_.size()); }
  [[nodiscard]] const QuestionEntry& Question(int q) const { return questions_[Index(q)]; }
  [[nodiscard]] int Options(int q) const { return static_cast<int>(Question(q).options.size()); }
  [[nodiscard]] const std::string& Key(int q) const { return keys_[Index(q)]; }
  // The digit that ends the settings row, 0 for anything else.
  [[nodiscard]] int Flag(SettingsRow row) const { return flags_[Index(SettingsIndex(row))]; }

  // Replays start-up's draws (the stride pick, then one per question) into
  // the question order and the option orders.
  void Start(RandomSource& draws);
  [[nodiscard]] int Stride() const { return stride_; }
  [[nodiscard]] const std::vector<int>& QuestionOrder() const { return question_order_; }
  [[nodiscard]] const std::vector<std::string>& OptionOrders() const { return option_orders_; }

  // Whether the window must run a handler for the event.
  [[nodiscard]] bool Live(UserEvent event) const;
  // Follows an event that Live accepted.
  void Apply(UserEvent event);

  [[nodiscard]] int Row() const { return row_; }
  [[nodiscard]] int QuestionAtRow() const { return question_order_[Index(row_)]; }
  [[nodiscard]] bool Evaluated() const { return evaluated_; }
  [[nodiscard]] bool Exited() const { return exited_; }
  // Author was chosen after the description box was last written by a review page.
  [[nodiscard]] bool AuthorShown() const { return author_shown_; }

  // Text shown in slot s of the question with index q.
  [[nodiscard]] const std::string& SlotText(int q, int s) const;
  // The highest slot showing question q's key, -1 when none does.
  [[nodiscard]] int KeySlot(int q) const;

  // Per display row.
  [[nodiscard]] int MarkedSlot(int row) const { return rows_[Index(row)].slot; }
  [[nodiscard]] bool Answered(int row) const { return MarkedSlot(row) >= 0; }
  [[nodiscard]] bool Right(int row) const;
  [[nodiscard]] bool ShownInAnswering(int row) const { return rows_[Index(row)].shown; }
  [[nodiscard]] int AnsweredCount() const;
  [[nodiscard]] int RightCount() const;
  // Last chosen texts for question index 0 and N-1.
  [[nodiscard]] const std::vector<std::string>& GuessPair() const { return guess_pair_; }

 private:
  struct RowRecord {
    int slot = -1;
    std::string text;
    bool shown = false;
  };
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  void Move(int step);

  std::vector<QuestionEntry> questions_;
  std::vector<std::string> keys_;
  std::vector<int> flags_;
  int stride_ = 0;
  std::vector<int> question_order_;
  std::vector<std::string> option_orders_;
  std::vector<RowRecord> rows_;
  std::vector<std::string> guess_pair_ = {"Pyrwi", "Posleden"};
  int row_ = 0;
  bool evaluated_ = false;
  bool exited_ = false;
  bool author_shown_ = false;
};

}  // namespace marvolin::testing
