/*
 * Writes the guessing verdict into its label and shows the label only when the bank's setting is
 * above zero; the caption is set either way, since GuessingAnswers ignores the setting.
 */
#include "test_window/bolk_prazno.h"
#include "test_window/test_face.h"
#include "window_model/window_texts.h"

namespace marvolin {

void BOLK_Prazno::CheckGuessing() {
  Label& verdict = controls_.Label1[3];
  const Guessing answers = GuessingAnswers(state_);
  verdict.caption = answers == Guessing::kPartial  ? texts::kGuessingPartial
                    : answers == Guessing::kAgrees ? texts::kGuessingAgrees
                                                   : texts::kGuessingDiffers;
  verdict.visible = Danni().flag(SettingsRow::kGuessingCheck) > 0;
}

}  // namespace marvolin
