/*
 * Checks what AttemptOf makes of an evaluated run. A TestRun is built from a numbered bank and
 * fixed draws, answered row by row through its window and then evaluated; AttemptOf joins the
 * run's state and the window's bank with a set of facts into one Attempt. The draws settle the
 * question order and the option orders, so the expected rows can be written out by hand. Each test
 * delivers the evaluation before it takes the attempt.
 */
#include "test_results/attempt_of_run.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/user_events.h"
#include "support/answering.h"
#include "support/fixture_bank.h"

namespace marvolin::testing {
namespace {

using results::Guessing;
using results::ShownQuestion;

// Sent through Deliver, so the evaluation is reached by way of a user event and not by a direct
// call.
constexpr UserEvent kEvaluate{UserAction::kCommand2, 0};

// A shown question as one line, so that a failure shows which differs.
std::vector<std::string> Rows(const std::vector<ShownQuestion>& questions) {
  // The first row expected below becomes "1 4123 2 right": bank number, option order, chosen
  // option, verdict.
  std::vector<std::string> rows;
  rows.reserve(questions.size());
  for (const ShownQuestion& q : questions) {
    rows.push_back(std::to_string(q.bank_number) + " " + q.order + " " + std::to_string(q.chosen) +
                   (q.right ? " right" : " not right"));
  }
  return rows;
}

// The same facts serve each test. The last one reads them back from the attempt, so a value
// changed here must be changed there too.
AttemptFacts Facts() {
  AttemptFacts facts;
  facts.test = {"geometria", "Правоъгълен триъгълник", "1.0.0+20270102.071500", std::string(64, 'a')};
  facts.pupil = {"Мария Иванова", "7а"};
  facts.names = {"lab-07", "uchenik"};
  // 07:00:00 UTC with an offset of 120 minutes, so 09:00 local time; the end is 900 seconds later,
  // 09:15.
  facts.started = {1798873200, 120};
  facts.ended = {1798874100, 120};
  facts.program_version = "1.0.0";
  return facts;
}

// Three questions and, with the guessing check, question 1's copy. Stride 3
// shows question indexes 3 (the copy), 2, 1 and 0 on rows 0 .. 3; the draws
// pick option orders 13, 20, 2 and 18 of the 24: "3142" for index 0, "4213"
// for 1, "1324" for 2 and "4123" for the copy. Question k's key is its
// option 1 + k % 4.
const std::vector<float> kGuessingDraws = {DrawForStride(4, 3), 0.013F, 0.5F, 0.77F, 0.21F};

// One set of answers with the attempt it must give. In the expected questions the chosen option is
// its number in the bank, not the slot it was shown in: with the order "4123" option 2 stands
// third and is still recorded as 2. A 0 means left open.
struct AttemptCase {
  std::string name;
  std::vector<std::pair<int, std::string>> answers;  // row, option text
  std::vector<ShownQuestion> questions;
  int right;
  int percent;
  Guessing guessing;
};

// The copy is recorded under bank number 1, so that number stands in two rows. One open row makes
// the verdict kPartial even where it is question 2 that is open and the two answers to question 1
// differ.
TEST(AttemptOf, RecordsTheQuestionsAsShownWithTheScoreAndTheGuessingVerdict) {
  const std::vector<AttemptCase> cases = {
      {"one left open",
       {{0, "1-2;"}, {1, "3-1;"}, {3, "1-3;"}},
       {{1, "4123", 2, true}, {3, "1324", 1, false}, {2, "4213", 0, false}, {1, "3142", 3, false}},
       1,
       25,
       Guessing::kPartial},
      {"question 1 answered two ways",
       {{0, "1-2;"}, {1, "3-4;"}, {2, "2-2;"}, {3, "1-3;"}},
       {{1, "4123", 2, true}, {3, "1324", 4, true}, {2, "4213", 2, false}, {1, "3142", 3, false}},
       2,
       50,
       Guessing::kDiffers},
      {"question 1 answered alike, changed once",
       {{0, "1-4;"}, {0, "1-2;"}, {1, "3-4;"}, {2, "2-3;"}, {3, "1-2;"}},
       {{1, "4123", 2, true}, {3, "1324", 4, true}, {2, "4213", 3, true}, {1, "3142", 2, true}},
       4,
       100,
       Guessing::kAgrees},
      {"nothing answered",
       {},
       {{1, "4123", 0, false}, {3, "1324", 0, false}, {2, "4213", 0, false}, {1, "3142", 0, false}},
       0,
       0,
       Guessing::kPartial},
  };
  for (const AttemptCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case, so no answer carries over from the one before.
    TestRun run(NumberedBank(3), kGuessingDraws);
    for (const auto& [row, text] : c.answers) {
      // Options are found by their text. In the third case row 0 is answered twice, "1-4;" and
      // then "1-2;", and the later answer is the one recorded.
      AnswerWith(run, row, text);
    }
    ASSERT_TRUE(Deliver(run.window(), kEvaluate));
    const results::Attempt attempt = AttemptOf(run.state(), *run.window().Bank(), Facts());
    EXPECT_EQ(Rows(attempt.questions), Rows(c.questions));
    EXPECT_EQ(attempt.right, c.right);
    EXPECT_EQ(attempt.total, 4);
    EXPECT_EQ(attempt.percent, c.percent);
    EXPECT_EQ(attempt.guessing, c.guessing);
  }
}

TEST(AttemptOf, WithoutTheCopyEveryQuestionKeepsItsNumber) {
  // Stride 2 shows question indexes 2, 1, 0; the orders are "3142", "4213"
  // and "1324" by index. Switch 2 compares questions 1 and 3 without a copy.
  const std::vector<std::pair<char, Guessing>> cases = {{'0', Guessing::kOff}, {'2', Guessing::kDiffers}};
  // Both switches get the same answers, so the verdict is all that may differ between the two
  // passes.
  for (const auto& [guessing, verdict] : cases) {
    SCOPED_TRACE(std::string("guessing switch ") + guessing);
    TestRun run(NumberedBank(3, {.guessing = guessing}), {0.0F, 0.013F, 0.5F, 0.77F});
    // Question 3's key is option 4 and question 1's is option 2, so rows 0 and 2 are right;
    // question 2's key is 3, so option 1 is wrong.
    AnswerWith(run, 0, "3-4;");
    AnswerWith(run, 1, "2-1;");
    AnswerWith(run, 2, "1-2;");
    ASSERT_TRUE(Deliver(run.window(), kEvaluate));
    const results::Attempt attempt = AttemptOf(run.state(), *run.window().Bank(), Facts());
    const std::vector<ShownQuestion> expected = {{3, "1324", 4, true}, {2, "4213", 1, false}, {1, "3142", 2, true}};
    EXPECT_EQ(Rows(attempt.questions), Rows(expected));
    EXPECT_EQ(attempt.right, 2);
    EXPECT_EQ(attempt.total, 3);
    // 2 of 3 is 66.67 percent, and the fraction is dropped, not rounded up.
    EXPECT_EQ(attempt.percent, 66);
    // Under switch 2 the right answers 4 and 2 still give kDiffers: the option numbers are
    // compared, not whether both are right.
    EXPECT_EQ(attempt.guessing, verdict);
  }
}

// Nothing is answered here; the facts must come through whatever the score is.
TEST(AttemptOf, CarriesTheTestThePupilTheComputerAndTheTimes) {
  TestRun run(NumberedBank(3), kGuessingDraws);
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  const results::Attempt attempt = AttemptOf(run.state(), *run.window().Bank(), Facts());
  EXPECT_EQ(attempt.test.name, "geometria");
  EXPECT_EQ(attempt.test.title, "Правоъгълен триъгълник");
  EXPECT_EQ(attempt.test.version, "1.0.0+20270102.071500");
  EXPECT_EQ(attempt.test.bank_digest, std::string(64, 'a'));
  EXPECT_EQ(attempt.pupil_name, "Мария Иванова");
  EXPECT_EQ(attempt.pupil_class, "7а");
  EXPECT_EQ(attempt.computer, "lab-07");
  EXPECT_EQ(attempt.user, "uchenik");
  EXPECT_EQ(attempt.started, "2027-01-02T09:00:00+02:00");
  EXPECT_EQ(attempt.ended, "2027-01-02T09:15:00+02:00");
  EXPECT_EQ(attempt.program_version, "1.0.0");
}

}  // namespace
}  // namespace marvolin::testing
