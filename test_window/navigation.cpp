/*
 * Pages through the run while answering and redraws the question, even when the row did not move.
 */
#include "test_window/bolk_prazno.h"

namespace marvolin {

void BOLK_Prazno::StepRow(int step) {
  state_.CurrentRow = state_.CurrentRow + step;
  // The upper limit goes first: with QuestionCount 0 it gives -1, which the second test lifts to
  // 0.
  if (state_.CurrentRow > state_.QuestionCount - 1) {
    state_.CurrentRow = state_.QuestionCount - 1;
  }
  if (state_.CurrentRow < 0) {
    state_.CurrentRow = 0;
  }
}

void BOLK_Prazno::Command1_Click(std::int16_t Index) {
  if (Index == 0) {
    StepRow(1);
  } else if (Index == 1) {
    StepRow(-1);
  }
  ShowQuestion();
}

}  // namespace marvolin
