/*
 * Draws the current row for answering: progress, question and options in the run's stored order,
 * the key's slot, any earlier mark, the strip colour and the picture. ShowReviewQuestion shares
 * ShowOptions and ShowQuestionImage.
 */
#include <cstddef>

#include "test_window/bolk_prazno.h"
#include "text/numbers.h"

namespace marvolin {
namespace {

// Option position named by character i (1-based) of an option-order string.
int PositionAt(const std::string& order, int i) {
  const auto at = static_cast<std::size_t>(i - 1);
  // With order "312", character 1 gives 3, so the first slot shows the option in row 3.
  return at < order.size() ? static_cast<int>(LenientNumber(order.substr(at, 1))) : 0;
}

}  // namespace

void BOLK_Prazno::ShowOptions(int q) {
  const BOLK_Danni& bank = Danni();
  // List1(0) holds the keys, so question q is in List1(q + 1), with its text in row 0 and the
  // options after it.
  const StringList& question = bank.List1(q + 1);
  const int n = question.RowCount() - 1;
  controls_.Text2[0].text = question.Row(0);
  const std::string& order = state_.List2[kOptionOrder].Row(q);
  for (int i = 1; i <= 5; ++i) {
    TextBox& box = controls_.Text2[static_cast<std::size_t>(i)];
    OptionButton& button = controls_.Option1[static_cast<std::size_t>(i - 1)];
    box.visible = i <= n;
    button.visible = i <= n;
    if (i <= n) {
      box.text = question.Row(PositionAt(order, i));
    }
  }
}

void BOLK_Prazno::ShowQuestion() {
  const int row = state_.CurrentRow;
  const int q = static_cast<int>(state_.List2[kQuestionOrder].Value(row));
  UpdateProgress();
  ShowOptions(q);
  const int n = Danni().List1(q + 1).RowCount() - 1;
  const std::string& key = Danni().List1(0).Row(q);
  // The key is found by its text, so ShowOptions must have filled the boxes first. A key in
  // Text2[3] is stored as slot 2; if several options match, the last one wins.
  for (int i = 1; i <= 5 && i <= n; ++i) {
    if (controls_.Text2[static_cast<std::size_t>(i)].text == key) {
      state_.List2[kKeySlot].SetRow(row, DecimalText(i - 1));
    }
  }
  SelectStateRows();
  ClearOptionSelection();
  const int m = static_cast<int>(state_.List2[kMarkedSlot].Value(row));
  // This runs Option1_Click again: the answered count stays, as the verdict is no longer -1, and
  // the phrase that UpdateProgress cleared is rebuilt.
  if (m > -1) {
    SelectOption(m);
  }
  state_.List2[kVerdict].ListIndex = row;
  controls_.Picture1.colour = state_.List2[kVerdict].Value(row) == -1 ? kRed : kGreen;
  ShowQuestionImage(static_cast<std::int16_t>(q));
}

void BOLK_Prazno::ShowQuestionImage(std::int16_t q) {
  controls_.Picture2.image = Danni().Picture1(q + 1);
  controls_.Picture2.description = Danni().PictureDescription(q + 1);
}

void BOLK_Prazno::SelectStateRows() {
  for (int list = kMarkedSlot; list <= kKeySlot; ++list) {
    state_.List2[static_cast<std::size_t>(list)].ListIndex = state_.CurrentRow;
  }
}

}  // namespace marvolin
