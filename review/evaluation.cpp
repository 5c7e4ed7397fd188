/*
 * Turns answering into review: index 0 scores the test, swaps the paging buttons and returns to
 * the first row, 1 and 2 step through the rows, and every click ends by showing the review page.
 */
#include <cmath>

#include "run/bolk_prazno.h"
#include "text/numbers.h"

namespace marvolin {

void BOLK_Prazno::Command2_Click(std::int16_t Index) {
  const int n = state_.QuestionCount;
  if (Index == 0) {
    const bool paging = Danni().flag(SettingsRow::kReviewPaging) == 1;
    // The score is appended to its caption, so a second evaluation would write it twice; the
    // button is disabled first.
    controls_.Command2[0].enabled = false;
    controls_.Command1[0].visible = false;
    controls_.Command1[1].visible = false;
    if (paging) {
      controls_.Command2[1].visible = true;
      controls_.Command2[2].visible = true;
    }
    for (OptionButton& button : controls_.Option1) {
      button.enabled = false;
      button.colour = kLightBlue;
    }
    double correct = 0;
    for (int r = 0; r < n; ++r) {
      if (state_.List2[kVerdict].Row(r) == "1") {
        correct += 1;
      }
    }
    // Rounds down: 2 right of 3 shows 66%, not 67%.
    const double percentage = std::floor(correct * 100 / n);
    controls_.Label1[1].caption += DecimalText(static_cast<long long>(correct)) + "/" + DecimalText(n) + " = " +
                                   DecimalText(static_cast<long long>(percentage)) + "%";
    state_.CurrentRow = 0;
    CheckGuessing();
  } else if (Index == 1) {
    StepRow(1);
  } else if (Index == 2) {
    StepRow(-1);
  }
  ShowReviewQuestion();
}

}  // namespace marvolin
