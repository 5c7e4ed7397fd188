#pragma once

#include <cstdint>
#include <string>

#include "test_window/run_state.h"

namespace marvolin {

class BOLK_Danni;

// The test window read by its meaning: what the colours, the buttons and the
// result label tell the pupil, worked out from the run state and the bank.
// Whoever needs to know (the screen reader's words, the keys) asks here and
// never reads it back from the colours.

// The evaluation has run: the window shows the review from then on.
[[nodiscard]] bool InReview(const RunState& state);

enum class Verdict : std::uint8_t { kUnanswered, kRight, kWrong };
[[nodiscard]] Verdict VerdictOf(const RunState& state, int row);
[[nodiscard]] Verdict PageVerdict(const RunState& state);

// The slot of the examinee's mark on the page shown, -1 for none.
[[nodiscard]] int MarkedSlot(const RunState& state);
// The slot of the right option on the page shown, -1 until the page has been
// shown in answering or where no option is the key.
[[nodiscard]] int KeySlot(const RunState& state);

struct Score {
  int right = 0;
  int total = 0;
  // Whole percent, rounded down.
  int percent = 0;
};
[[nodiscard]] Score ScoreOf(const RunState& state);
// The score as the result label shows it after its caption; its wording is in
// window_model/window_texts.h.
[[nodiscard]] std::string ScoreText(const Score& score);

// The guessing check's verdict: off when the bank does not ask for it;
// otherwise whether the last answers to question 1 and to the last question
// agree, partial while any question is unanswered.
enum class Guessing : std::uint8_t { kOff, kAgrees, kDiffers, kPartial };
[[nodiscard]] Guessing GuessingOf(const RunState& state, const BOLK_Danni& bank);
// The verdict whether or not the bank shows it.
[[nodiscard]] Guessing GuessingAnswers(const RunState& state);

// Whether the review has its own paging buttons.
[[nodiscard]] bool ReviewPages(const BOLK_Danni& bank);

}  // namespace marvolin
