#pragma once

#include <cstdint>
#include <memory>

#include "bank/bank_source.h"
#include "bank/bolk_danni.h"
#include "test_window/random_source.h"
#include "test_window/run_state.h"
#include "window_model/controls.h"

namespace marvolin {

// The main window's behaviour: its event handlers and procedures over the run
// state and a plain model of its controls. Everything runs on one thread; a
// selection made from code runs Option1_Click nested, before the caller goes on.
class BOLK_Prazno {
 public:
  // `source` and `random` must outlive the window.
  BOLK_Prazno(const BankSource& source, RandomSource& random);

  // Events.
  void Form_Load();
  void Command1_Click(std::int16_t Index);
  void Option1_Click(std::int16_t Index);
  void Command2_Click(std::int16_t Index);
  void izhod_Click(std::int16_t Index);
  void autor_Click();

  // Selects an option button, for the examinee or from code: the group
  // clears the others and the selection event runs at once, nested.
  void SelectOption(int slot);

  // Procedures.
  void PickShufflePrime();
  void ShowQuestion();
  void ShowQuestionImage(std::int16_t q);
  void SelectStateRows();
  void ComposePhrase();
  void UpdateProgress();
  void ShowReviewQuestion();
  void CheckGuessing();

  [[nodiscard]] const Controls& View() const { return controls_; }
  [[nodiscard]] const RunState& State() const { return state_; }
  // The bank, created on first use; null once Exit has released it.
  [[nodiscard]] const BOLK_Danni* Bank() const { return bank_.get(); }
  // How often Option1_Click has run, for checking the nesting.
  [[nodiscard]] std::uint64_t OptionClicks() const { return option_clicks_; }

 private:
  BOLK_Danni& Danni();
  void ClearOptionSelection();
  // Moves CurrentRow by one row, kept within the run; both pairs of paging
  // buttons share it.
  void StepRow(int step);
  // Writes question q's text and options into the slots in the run's order.
  void ShowOptions(int q);

  const BankSource& source_;
  RandomSource& random_;
  std::unique_ptr<BOLK_Danni> bank_;
  Controls controls_;
  RunState state_;
  std::uint64_t option_clicks_ = 0;
};

}  // namespace marvolin
