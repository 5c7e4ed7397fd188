#include "test_window/bolk_prazno.h"

namespace marvolin {

void BOLK_Prazno::CheckGuessing() {
  const StringList& pair = state_.List2[kGuessPair];
  Label& verdict = controls_.Label1[3];
  verdict.caption = pair.Row(0) == pair.Row(1) ? "Проверка - Да" : "Вероятно!";
  if (state_.AnsweredCount < state_.QuestionCount) {
    verdict.caption = "Частично!";
  }
  verdict.visible = Danni().flag(SettingsRow::kGuessingCheck) > 0;
}

}  // namespace marvolin
