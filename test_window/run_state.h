#pragma once

#include <array>
#include <cstdint>

#include "text/string_list.h"

namespace marvolin {

// Rows of the state lists List2(0) .. List2(6).
enum StateList : int {
  kMarkedSlot = 0,     // display slot marked last at each display row, "-1" none
  kQuestionOrder = 1,  // question index shown at each display row
  kOptionOrder = 2,    // option-order string per question index
  kVerdict = 3,        // "-1" unanswered, "1" correct, "0" wrong
  kKeySlot = 4,        // display slot holding the correct option, "-1" unknown
  kPrimes = 5,         // candidate strides
  kGuessPair = 6,      // last answer to question index 0 and to index N-1
};

inline constexpr int kUnset = -1;

// What one run remembers: the window-level variables and the hidden state
// lists. Numbers in the lists are decimal text.
struct RunState {
  int QuestionCount = 0;
  int CurrentRow = 0;
  std::int16_t ShufflePrime = 0;
  std::int16_t AnsweredCount = 0;
  int LastOption = kUnset;
  // Set once by the evaluation. The design tells review by its disabled
  // button; this says it to whoever reads the run by its meaning.
  bool Evaluated = false;
  std::array<StringList, 7> List2;
};

// The state lists as the window is built, before start-up.
RunState DesignRunState();

}  // namespace marvolin
