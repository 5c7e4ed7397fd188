/*
 * Turns an evaluated run into the record kept as its result. AttemptOf copies identity, names and
 * times from the facts, takes the questions from ShownQuestions, and works out score and guessing
 * verdict from the run itself. Both only read the run and the bank.
 */
#include "test_results/attempt_of_run.h"

#include "bank/bolk_danni.h"
#include "test_window/test_face.h"

namespace marvolin {
namespace {

results::Guessing ResultGuessing(Guessing verdict) {
  switch (verdict) {
    case Guessing::kAgrees:
      return results::Guessing::kAgrees;
    case Guessing::kDiffers:
      return results::Guessing::kDiffers;
    case Guessing::kPartial:
      return results::Guessing::kPartial;
    case Guessing::kOff:
      break;
  }
  return results::Guessing::kOff;
}

}  // namespace

std::vector<results::ShownQuestion> ShownQuestions(const RunState& state, const BOLK_Danni& bank) {
  // Start-up appends question 1's copy as the run's last question index.
  const bool repeats_first = bank.flag(SettingsRow::kGuessingCheck) == 1;
  const int n = state.QuestionCount;
  std::vector<results::ShownQuestion> shown;
  shown.reserve(static_cast<std::size_t>(n));
  // Position shown is r, question index is q: marks and verdicts are looked up by r, option orders
  // by q.
  for (int r = 0; r < n; ++r) {
    const auto q = static_cast<int>(state.List2[kQuestionOrder].Value(r));
    results::ShownQuestion question;
    // With the check on and n = 17, q = 16 is the copy and gives 1, while q = 4 gives 5.
    question.bank_number = repeats_first && q == n - 1 ? 1 : q + 1;
    question.order = state.List2[kOptionOrder].Row(q);
    const auto slot = static_cast<std::size_t>(state.List2[kMarkedSlot].Value(r));
    const Verdict verdict = VerdictOf(state, r);
    // With order "3142", slot 2 holds '4', so the chosen option is 4. An unanswered question, or a
    // slot past the order, leaves the field's default.
    if (verdict != Verdict::kUnanswered && slot < question.order.size()) {
      question.chosen = question.order[slot] - '0';
    }
    question.right = verdict == Verdict::kRight;
    shown.push_back(std::move(question));
  }
  return shown;
}

results::Attempt AttemptOf(const RunState& state, const BOLK_Danni& bank, const AttemptFacts& facts) {
  results::Attempt attempt;
  attempt.test = facts.test;
  attempt.pupil_name = facts.pupil.name;
  attempt.pupil_class = facts.pupil.pupil_class;
  attempt.computer = facts.names.computer;
  attempt.user = facts.names.user;
  attempt.started = Iso8601(facts.started);
  attempt.ended = Iso8601(facts.ended);
  attempt.questions = ShownQuestions(state, bank);
  const Score score = ScoreOf(state);
  attempt.right = score.right;
  attempt.total = score.total;
  attempt.percent = score.percent;
  attempt.guessing = ResultGuessing(GuessingOf(state, bank));
  attempt.program_version = facts.program_version;
  return attempt;
}

}  // namespace marvolin
