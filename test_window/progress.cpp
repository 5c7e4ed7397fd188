#include <algorithm>

#include "test_window/bolk_prazno.h"
#include "window_model/window_texts.h"

namespace marvolin {
namespace {

// A marker grows from its fixed left edge; its track fills the rest up to the
// bars' right end, never with a negative width.
void LayBar(std::array<Shape, 2>& bar, double steps, double right_end, int questions) {
  bar[0].bounds.width = 50 + steps * right_end / questions;
  bar[1].bounds.left = bar[0].bounds.left + bar[0].bounds.width;
  bar[1].bounds.width = std::max(0.0, right_end - bar[1].bounds.left);
}

}  // namespace

void BOLK_Prazno::UpdateProgress() {
  controls_.Text2[6].text.clear();
  const Bounds& back = controls_.Command1[1].bounds;
  const double right_end = back.left + back.width - 50;
  const int n = state_.QuestionCount;
  LayBar(controls_.Shape1, state_.CurrentRow, right_end, n);
  const int answered = state_.AnsweredCount;
  LayBar(controls_.Shape2, answered >= 1 ? answered - 1 : answered, right_end, n);
  controls_.Label1[2].caption = texts::AnsweredCounter(answered, n);
}

}  // namespace marvolin
