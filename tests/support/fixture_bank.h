#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bank/bank_document.h"
#include "bank/bank_layout.h"
#include "support/test_random.h"
#include "test_window/bolk_prazno.h"

namespace marvolin::testing {

// The six settings rows with the given switch characters in their last place.
struct Switches {
  char phrase = '0';
  char guessing = '1';
  char explanations = '1';
  char paging = '0';
};
std::vector<std::string> Settings(Switches switches, const std::string& title = "Тест");

// A question "Въпрос k" with options "k-1;" .. "k-n;", option `correct` right.
QuestionEntry NumberedQuestion(int k, int options = 4, int correct = 1);

// A bank of `count` numbered questions, each with two explanation lines and,
// for odd k, a small stand-in image; the images of k = 1, 5, 9 .. have a
// description "Чертеж към въпрос k", those of k = 3, 7 .. none.
BankDocument NumberedBank(int count, Switches switches = {}, int options = 4);

// Owns a laid-out bank and the views the program reads it through.
class FixtureBank {
 public:
  explicit FixtureBank(const BankDocument& document)
      : layout_(LayOut(document)), view_(std::make_unique<BankSourceView>(layout_)) {}
  [[nodiscard]] const BankSource& Source() const { return view_->Source(); }

 private:
  BankLayout layout_;
  std::unique_ptr<BankSourceView> view_;
};

// A started run over a fixture bank with steered draws.
class TestRun {
 public:
  TestRun(const BankDocument& document, std::vector<float> draws)
      : bank_(document), draws_(std::move(draws)), window_(bank_.Source(), draws_) {
    window_.Form_Load();
  }
  BOLK_Prazno& window() { return window_; }
  [[nodiscard]] const RunState& state() const { return window_.State(); }
  [[nodiscard]] const Controls& view() const { return window_.View(); }
  [[nodiscard]] const FixedDraws& draws() const { return draws_; }

  // Question index shown at display row r.
  [[nodiscard]] int QuestionAt(int row) const;
  // Display slot that shows `text` on the current row, -1 when none does.
  [[nodiscard]] int SlotShowing(const std::string& text) const;
  // Moves to display row r with the answering buttons.
  void GoTo(int row);

 private:
  FixtureBank bank_;
  FixedDraws draws_;
  BOLK_Prazno window_;
};

// Draws that give stride P for a run of N questions.
float DrawForStride(int n, int stride);

}  // namespace marvolin::testing
