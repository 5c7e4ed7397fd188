/*
 * Words the result of comparing the answers stored for the first and the last question index.
 */
#include "test_window/bolk_prazno.h"
#include "window_model/window_texts.h"

namespace marvolin {

void BOLK_Prazno::CheckGuessing() {
  const StringList& pair = state_.List2[kGuessPair];
  Label& verdict = controls_.Label1[3];
  verdict.caption = pair.Row(0) == pair.Row(1) ? texts::kGuessingAgrees : texts::kGuessingDiffers;
  // An unfinished run overrides the comparison, as the pair may still hold its starting texts.
  if (state_.AnsweredCount < state_.QuestionCount) {
    verdict.caption = texts::kGuessingPartial;
  }
  verdict.visible = Danni().flag(SettingsRow::kGuessingCheck) > 0;
}

}  // namespace marvolin
