/*
 * Records a choice for the current row: the slot, the verdict and, for the first and last question
 * index, the text that CheckGuessing compares. It also runs when a page with a stored mark is
 * drawn again.
 */
#include <cstddef>

#include "test_window/bolk_prazno.h"
#include "text/numbers.h"

namespace marvolin {

void BOLK_Prazno::Option1_Click(std::int16_t Index) {
  ++option_clicks_;
  const int row = state_.CurrentRow;
  const int s = Index;
  state_.List2[kMarkedSlot].SetRow(row, DecimalText(s));
  // The verdict is -1 only before the row's first answer, so this test must come before the
  // verdict is written below; choosing again leaves the count alone.
  if (state_.List2[kVerdict].Value(row) == -1) {
    state_.AnsweredCount = static_cast<std::int16_t>(state_.AnsweredCount + 1);
    UpdateProgress();
  }
  const int q = static_cast<int>(state_.List2[kQuestionOrder].Value(row));
  // Text2[0] holds the question, so slot 2 has its text in Text2[3].
  const std::string& marked = controls_.Text2[static_cast<std::size_t>(s) + 1].text;
  state_.List2[kVerdict].SetRow(row, marked == Danni().List1(0).Row(q) ? "1" : "0");
  if (q == state_.QuestionCount - 1) {
    state_.List2[kGuessPair].SetRow(1, marked);
  }
  if (q == 0) {
    state_.List2[kGuessPair].SetRow(0, marked);
  }
  controls_.Picture1.colour = kGreen;
  state_.LastOption = s;
  ComposePhrase();
}

}  // namespace marvolin
