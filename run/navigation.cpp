/*
 * Steps one row forward (0) or back (1) and shows the question again; a step past the last or
 * first row stays there.
 */
#include "run/bolk_prazno.h"

namespace marvolin {

void BOLK_Prazno::Command1_Click(std::int16_t Index) {
  if (Index == 0) {
    state_.CurrentRow = state_.CurrentRow + 1;
    if (state_.CurrentRow > state_.QuestionCount - 1) {
      state_.CurrentRow = state_.QuestionCount - 1;
    }
  } else if (Index == 1) {
    state_.CurrentRow = state_.CurrentRow - 1;
    if (state_.CurrentRow < 0) {
      state_.CurrentRow = 0;
    }
  }
  ShowQuestion();
}

}  // namespace marvolin
