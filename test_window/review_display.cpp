/*
 * Redraws the current row for the review: options in the run's order, colours for mark and key,
 * and the explanation or a no-answer note in Text1[0]. Restoring the mark runs Option1_Click with
 * its side effects, so the order of the steps matters.
 */
#include <cstddef>

#include "test_window/bolk_prazno.h"
#include "window_model/window_texts.h"

namespace marvolin {

void BOLK_Prazno::ShowReviewQuestion() {
  const int row = state_.CurrentRow;
  const int q = static_cast<int>(state_.List2[kQuestionOrder].Value(row));
  UpdateProgress();
  for (OptionButton& button : controls_.Option1) {
    button.selected = false;
    button.colour = kLightBlue;
  }
  ShowOptions(q);
  controls_.Text2[6].text.clear();

  // The nested selection paints the strip green; the review colours come
  // after it so that they always win.
  const int m = static_cast<int>(state_.List2[kMarkedSlot].Value(row));
  if (m > -1) {
    SelectOption(m);
    const int c = static_cast<int>(state_.List2[kKeySlot].Value(row));
    // The key slot stays -1 where no option matched the key, and then no button is painted for it.
    if (c >= 0 && c < static_cast<int>(controls_.Option1.size())) {
      controls_.Option1[static_cast<std::size_t>(c)].colour = kGreen;
    }
    if (m < static_cast<int>(controls_.Option1.size())) {
      const bool right = controls_.Text2[static_cast<std::size_t>(m) + 1].text == Danni().List1(0).Row(q);
      // Painted after the key: with mark 1 and key 2, slot 2 is green and slot 1 red. A marked
      // option with the key's text is green even if another slot was recorded.
      controls_.Option1[static_cast<std::size_t>(m)].colour = right ? kGreen : kRed;
    }
  }
  const double verdict = state_.List2[kVerdict].Value(row);
  // Covers both -1 and 0; a verdict of 1 keeps the green painted by the nested selection.
  if (verdict < 1) {
    controls_.Picture1.colour = kRed;
  }
  ShowQuestionImage(static_cast<std::int16_t>(q));

  std::string& description = controls_.Text1[0].text;
  description.clear();
  if (verdict < 0) {
    description = texts::kNoAnswerEntered;
    return;
  }
  if (Danni().flag(SettingsRow::kExplanations) > 0) {
    for (const std::string& line : Danni().Obqsnenie(q + 1).Rows()) {
      description.append(line).append("\r\n");
    }
  }
}

}  // namespace marvolin
