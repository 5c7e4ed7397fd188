/*
 * Turns the run state's lists of decimal text into verdicts, slots and a score. Nothing is stored
 * here: answers are worked out anew on each call, so they follow the state as it changes.
 * VerdictOf is the one reading of a verdict row, shared by PageVerdict and ScoreOf, which keeps
 * the page and the score in agreement.
 */
#include "test_window/test_face.h"

#include <cmath>

#include "bank/bolk_danni.h"
#include "window_model/window_texts.h"

namespace marvolin {

bool InReview(const RunState& state) { return state.Evaluated; }

Verdict VerdictOf(const RunState& state, int row) {
  const StringList& verdicts = state.List2[kVerdict];
  // The score counts only the rows that read "1" exactly.
  if (verdicts.Row(row) == "1") {
    return Verdict::kRight;
  }
  // A negative value such as "-1" means unanswered, so "0" falls to wrong.
  return verdicts.Value(row) < 0 ? Verdict::kUnanswered : Verdict::kWrong;
}

Verdict PageVerdict(const RunState& state) { return VerdictOf(state, state.CurrentRow); }

int MarkedSlot(const RunState& state) { return static_cast<int>(state.List2[kMarkedSlot].Value(state.CurrentRow)); }

int KeySlot(const RunState& state) { return static_cast<int>(state.List2[kKeySlot].Value(state.CurrentRow)); }

Score ScoreOf(const RunState& state) {
  Score score;
  score.total = state.QuestionCount;
  for (int r = 0; r < score.total; ++r) {
    if (VerdictOf(state, r) == Verdict::kRight) {
      ++score.right;
    }
  }
  if (score.total > 0) {
    // 2 of 3 is 66.67 and becomes 66; with no questions the percent stays 0 and nothing is
    // divided.
    score.percent = static_cast<int>(std::floor(score.right * 100.0 / score.total));
  }
  return score;
}

std::string ScoreText(const Score& score) { return texts::ScoreWording(score.right, score.total, score.percent); }

Guessing GuessingAnswers(const RunState& state) {
  // Partial is decided first: with questions still open, the pair may not hold two real answers
  // yet.
  if (state.AnsweredCount < state.QuestionCount) {
    return Guessing::kPartial;
  }
  const StringList& pair = state.List2[kGuessPair];
  return pair.Row(0) == pair.Row(1) ? Guessing::kAgrees : Guessing::kDiffers;
}

Guessing GuessingOf(const RunState& state, const BOLK_Danni& bank) {
  return bank.flag(SettingsRow::kGuessingCheck) > 0 ? GuessingAnswers(state) : Guessing::kOff;
}

bool ReviewPages(const BOLK_Danni& bank) { return bank.flag(SettingsRow::kReviewPaging) == 1; }

}  // namespace marvolin
