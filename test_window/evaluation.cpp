/*
 * Ends the answering and runs the review: one button locks the options, scores the run and starts
 * at row 0, the other two page, and each press redraws the page.
 */
#include "test_window/bolk_prazno.h"
#include "test_window/test_face.h"

namespace marvolin {

void BOLK_Prazno::Command2_Click(std::int16_t Index) {
  if (Index == 0) {
    const bool paging = ReviewPages(Danni());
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
    // The score is appended to the caption, so a second evaluation would add it twice;
    // Command2[0], disabled above, is refused by Deliver.
    controls_.Label1[1].caption += ScoreText(ScoreOf(state_));
    state_.Evaluated = true;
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
