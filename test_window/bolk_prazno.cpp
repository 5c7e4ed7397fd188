/*
 * Builds the window from its design-time controls and state, creates the bank on demand and makes
 * the option buttons act as a group with one selected at most.
 */
#include "test_window/bolk_prazno.h"

#include <cstddef>

#include "window_model/design.h"

namespace marvolin {

BOLK_Prazno::BOLK_Prazno(const BankSource& source, RandomSource& random)
    : source_(source), random_(random), controls_(DesignControls()), state_(DesignRunState()) {}

BOLK_Danni& BOLK_Prazno::Danni() {
  // Once izhod_Click has reset the pointer, another call would build a new bank from source_,
  // without the rows Form_Load appended.
  if (!bank_) {
    bank_ = std::make_unique<BOLK_Danni>(source_);
  }
  return *bank_;
}

void BOLK_Prazno::ClearOptionSelection() {
  for (OptionButton& button : controls_.Option1) {
    button.selected = false;
  }
}

void BOLK_Prazno::SelectOption(int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= controls_.Option1.size()) {
    return;
  }
  ClearOptionSelection();
  controls_.Option1[static_cast<std::size_t>(slot)].selected = true;
  Option1_Click(static_cast<std::int16_t>(slot));
}

}  // namespace marvolin
