/*
 * Checks the order in which PupilResults uses its clock and handover, and the attempt it hands on.
 * Begin flushes the outbox and reads the start time; Evaluated reads the end time, builds the
 * attempt and hands it over; Retry flushes again. The clock and the handover write into one shared
 * list of calls, so their order can be compared as a whole.
 */
#include "test_results/pupil_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/user_events.h"
#include "support/answering.h"
#include "support/fixture_bank.h"

namespace marvolin::testing {
namespace {

// Each reading is a minute after the one before.
class StepClock final : public Clock {
 public:
  LocalTime Now() override {
    calls.emplace_back("clock");
    next_.seconds += 60;
    return next_;
  }
  // Owned here and shared with the handover by reference, so the clock must be declared first and
  // outlive it.
  std::vector<std::string> calls;

 private:
  // One minute before 09:00 local time: the first reading adds 60 seconds and gives 09:00, the
  // second 09:01.
  LocalTime next_{1798873140, 120};
};

class FixedNames final : public NameSource {
 public:
  SystemNames Names() override { return {"lab-07", "uchenik"}; }
};

// Says how each call went, as the test asks, and what it was given.
class ScriptedHandover final : public ResultHandover {
 public:
  explicit ScriptedHandover(std::vector<std::string>& calls) : calls_(calls) {}
  // Keeps a copy of the attempt even when it reports a fault, so a test can see what was offered.
  HandoverFault Hand(const results::Attempt& attempt) override {
    calls_.emplace_back("hand");
    handed.push_back(attempt);
    return hand_fault;
  }
  HandoverFault FlushOutbox() override {
    calls_.emplace_back("flush");
    // Each flush uses up one scripted fault from the front; once the list is empty, flushes
    // succeed.
    return flush_faults.empty() ? HandoverFault::kNone : Take();
  }
  std::string Code(const results::Attempt& attempt) override {
    return "CODE-" + std::to_string(attempt.right) + "-" + attempt.pupil_name;
  }
  HandoverFault hand_fault = HandoverFault::kNone;
  std::vector<HandoverFault> flush_faults;
  std::vector<results::Attempt> handed;

 private:
  // The list must not be empty; FlushOutbox checks that before the call.
  HandoverFault Take() {
    const HandoverFault fault = flush_faults.front();
    flush_faults.erase(flush_faults.begin());
    return fault;
  }
  std::vector<std::string>& calls_;
};

// The pupil, the names and the times are left out on purpose: PupilResults has to fill them in
// from Begin, the name source and the clock.
AttemptFacts TestFacts() {
  AttemptFacts facts;
  facts.test = {"geometria", "Тест", "1.0.0+1", std::string(64, 'b')};
  facts.program_version = "1.0.0";
  return facts;
}

TEST(PupilResults, FlushesTheOutboxBeforeTheStartAndHandsTheAttemptAtTheEvaluation) {
  StepClock clock;
  FixedNames names;
  ScriptedHandover handover(clock.calls);
  // The outbox's folder is missing at the start: the pupil is not held up.
  handover.flush_faults = {HandoverFault::kUnreachable};
  PupilResults results(TestFacts(), clock, names, handover);
  TestRun run(NumberedBank(3), {DrawForStride(4, 3), 0.013F, 0.5F, 0.77F, 0.21F});
  results.Begin({"Мария", "7а"});
  // The flush comes before the clock, so the time it takes is not counted as the pupil's.
  EXPECT_EQ(clock.calls, (std::vector<std::string>{"flush", "clock"}));
  // Row 1 shows question 3, whose key is option 4: one right of four, with the copy of question 1
  // counted.
  AnswerWith(run, 1, "3-4;");
  ASSERT_TRUE(Deliver(run.window(), {UserAction::kCommand2, 0}));
  EXPECT_EQ(results.Evaluated(run.state(), *run.window().Bank()), HandoverFault::kNone);
  EXPECT_EQ(clock.calls, (std::vector<std::string>{"flush", "clock", "clock", "hand"}));
  ASSERT_EQ(handover.handed.size(), 1U);
  const results::Attempt& attempt = handover.handed[0];
  EXPECT_EQ(attempt.pupil_name, "Мария");
  EXPECT_EQ(attempt.pupil_class, "7а");
  EXPECT_EQ(attempt.computer, "lab-07");
  EXPECT_EQ(attempt.user, "uchenik");
  EXPECT_EQ(attempt.test.name, "geometria");
  EXPECT_EQ(attempt.started, "2027-01-02T09:00:00+02:00");
  EXPECT_EQ(attempt.ended, "2027-01-02T09:01:00+02:00");
  EXPECT_EQ(attempt.right, 1);
  EXPECT_EQ(attempt.total, 4);
  ASSERT_TRUE(results.Attempt().has_value());
  EXPECT_EQ(results.Attempt()->questions.size(), 4U);
  EXPECT_EQ(results.Code(), "CODE-1-Мария");
}

TEST(PupilResults, AFailedHandoverIsTriedAgainFromTheOutbox) {
  StepClock clock;
  FixedNames names;
  ScriptedHandover handover(clock.calls);
  PupilResults results(TestFacts(), clock, names, handover);
  TestRun run(NumberedBank(3), {DrawForStride(4, 3), 0.013F});
  results.Begin({"Иван", ""});
  // Set after Begin, which flushes too and would otherwise use up the first scripted fault.
  handover.hand_fault = HandoverFault::kReadOnly;
  handover.flush_faults = {HandoverFault::kFull, HandoverFault::kNone};
  ASSERT_TRUE(Deliver(run.window(), {UserAction::kCommand2, 0}));
  EXPECT_EQ(results.Evaluated(run.state(), *run.window().Bank()), HandoverFault::kReadOnly);
  // The code is there whether or not the file reached the folder.
  EXPECT_EQ(results.Code(), "CODE-0-Иван");
  EXPECT_EQ(results.Retry(), HandoverFault::kFull);
  EXPECT_EQ(results.Retry(), HandoverFault::kNone);
  // The retries went through the outbox; the attempt itself was handed over once.
  EXPECT_EQ(handover.handed.size(), 1U);
  // A retry does not read the clock again, so the end time stays that of the evaluation.
  EXPECT_EQ(clock.calls, (std::vector<std::string>{"flush", "clock", "clock", "hand", "flush", "flush"}));
}

}  // namespace
}  // namespace marvolin::testing
