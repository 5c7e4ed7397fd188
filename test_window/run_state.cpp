#include "test_window/run_state.h"

namespace marvolin {

RunState DesignRunState() {
  RunState state;
  // Header rows of the designer's list boxes; start-up clears them. Data of
  // the design that no pupil reads, so they stay here and not among the
  // window's texts (window_model/window_texts.h).
  state.List2[kMarkedSlot] = {"Посочен"};
  state.List2[kQuestionOrder] = {"Въпрос"};
  state.List2[kOptionOrder] = {"Поредица"};
  state.List2[kVerdict] = {"Верен"};
  state.List2[kKeySlot] = {"Ключ"};
  state.List2[kPrimes] = {"2", "3", "5", "7", "11", "13", "17", "19", "23", "29", "31"};
  state.List2[kGuessPair] = {"Pyrwi", "Posleden"};
  return state;
}

}  // namespace marvolin
