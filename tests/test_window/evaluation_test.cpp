/*
 * Checks what evaluating a run does: the score line, the locking of the answers and the paging
 * through the review. Each test sends user events with Deliver, which returns true when the event
 * was carried out and false when it was refused. Evaluation takes the run back to row 0 and ends
 * answering, so whatever a test wants answered has to be answered before kEvaluate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/user_events.h"
#include "support/answering.h"
#include "support/fixture_bank.h"

namespace marvolin::testing {
namespace {

// The first draw gives a stride that divides none of 3, 20 and 21; the rest
// vary the option orders.
const std::vector<float> kDraws = {0.4F, 0.13F, 0.71F, 0.29F, 0.97F};

constexpr UserEvent kEvaluate{UserAction::kCommand2, 0};
constexpr UserEvent kReviewForward{UserAction::kCommand2, 1};
constexpr UserEvent kReviewBack{UserAction::kCommand2, 2};
constexpr UserEvent kAuthor{UserAction::kAuthor, 0};

struct ScoreCase {
  int questions;
  char guessing;
  int right;  // the first rows, answered correctly
  int wrong;  // the rows after them, answered wrongly; the rest stay open
  std::string score;
};

TEST(Evaluation, ScoresTheRowsHoldingOneAndCutsThePercentage) {
  const std::vector<ScoreCase> cases = {
      {20, '0', 0, 0, "Резултат: 0/20 = 0%"},     {20, '0', 0, 20, "Резултат: 0/20 = 0%"},
      {20, '0', 20, 0, "Резултат: 20/20 = 100%"}, {3, '0', 2, 1, "Резултат: 2/3 = 66%"},
      {3, '0', 1, 0, "Резултат: 1/3 = 33%"},      {21, '0', 19, 2, "Резултат: 19/21 = 90%"},
      {21, '0', 20, 0, "Резултат: 20/21 = 95%"},  {20, '1', 21, 0, "Резултат: 21/21 = 100%"},
  };
  // By the mapping in DrawForStride the first draw, 0.4, gives stride 2 for three questions and 11
  // for 20 or 21.
  for (const ScoreCase& c : cases) {
    // Two cases share the score 0/20, so the suffix tells the one with wrong answers from the one
    // with no answers.
    SCOPED_TRACE(c.score + (c.wrong > 0 ? " with wrong answers" : ""));
    TestRun run(NumberedBank(c.questions, {.guessing = c.guessing}), kDraws);
    const int n = run.state().QuestionCount;
    // Guessing switch '1' adds the copy of question 1, so 20 questions make a run of 21.
    ASSERT_EQ(n, c.questions + (c.guessing == '1' ? 1 : 0));
    for (int r = 0; r < c.right + c.wrong; ++r) {
      AnswerRow(run, r, r < c.right);
    }
    ASSERT_TRUE(Deliver(run.window(), kEvaluate));
    // The percentage is cut, not rounded: 2/3 is about 66.67 and must show as 66%.
    EXPECT_EQ(run.view().Label1[1].caption, c.score);
    EXPECT_EQ(run.state().CurrentRow, 0);
  }
}

TEST(Evaluation, LocksTheAnswersAndOffersPagingOnlyForSwitchOne) {
  // Only the character '1' offers paging; '2' is a digit too, but must not count as on.
  const std::vector<std::pair<char, bool>> cases = {{'1', true}, {'2', false}, {'a', false}, {' ', false}};
  for (const auto& [paging, offered] : cases) {
    SCOPED_TRACE(std::string("paging switch '") + paging + "'");
    TestRun run(NumberedBank(5, {.guessing = '0', .paging = paging}), kDraws);
    ASSERT_FALSE(run.view().Command2[1].visible || run.view().Command2[2].visible);
    ASSERT_TRUE(Deliver(run.window(), kEvaluate));
    const Controls& view = run.view();
    EXPECT_TRUE(view.Command2[0].visible);
    EXPECT_FALSE(view.Command2[0].enabled);
    EXPECT_EQ(view.Command2[0].caption, "Оценяване");
    EXPECT_FALSE(view.Command1[0].visible);
    EXPECT_FALSE(view.Command1[1].visible);
    EXPECT_EQ(view.Command2[1].visible, offered);
    EXPECT_EQ(view.Command2[2].visible, offered);
    for (int s = 0; s < 5; ++s) {
      EXPECT_FALSE(view.Option1[s].enabled) << "slot " << s;
    }
  }
}

TEST(Evaluation, HappensOnceAndFreezesTheAnswers) {
  TestRun run(NumberedBank(5, {.guessing = '0', .paging = '1'}), kDraws);
  AnswerRow(run, 0, true);
  AnswerRow(run, 1, false);
  run.GoTo(0);
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  const std::string score = run.view().Label1[1].caption;
  ASSERT_EQ(score, "Резултат: 1/5 = 20%");
  // A copy, not a reference, so the refused events below can be checked against the state right
  // after evaluation.
  const RunState before = run.state();

  EXPECT_FALSE(Deliver(run.window(), kEvaluate));
  for (std::int16_t s = 0; s < 5; ++s) {
    EXPECT_FALSE(Deliver(run.window(), {UserAction::kOption1, s})) << "slot " << s;
  }
  EXPECT_FALSE(Deliver(run.window(), {UserAction::kCommand1, 0}));
  EXPECT_FALSE(Deliver(run.window(), {UserAction::kCommand1, 1}));
  // Paging to a row and back again must not unlock anything either.
  ASSERT_TRUE(Deliver(run.window(), kReviewForward));
  ASSERT_TRUE(Deliver(run.window(), kReviewBack));
  EXPECT_FALSE(Deliver(run.window(), kEvaluate));

  EXPECT_EQ(run.view().Label1[1].caption, score);
  EXPECT_EQ(run.state().List2, before.List2);
  EXPECT_EQ(run.state().AnsweredCount, before.AnsweredCount);
}

TEST(ReviewNavigation, ClampsAtBothEndsAndRedrawsTheRow) {
  TestRun run(NumberedBank(3, {.guessing = '0', .paging = '1'}), kDraws);
  // An unanswered row would show a message in place of its explanation, so all three are answered
  // first.
  for (int r = 0; r < 3; ++r) {
    AnswerRow(run, r, true);
  }
  // Question indexes start at 0 and the numbers in the texts at 1, hence the + 1.
  const std::vector<std::string> questions = {"Въпрос " + std::to_string(run.QuestionAt(0) + 1),
                                              "Въпрос " + std::to_string(run.QuestionAt(1) + 1),
                                              "Въпрос " + std::to_string(run.QuestionAt(2) + 1)};
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  ASSERT_EQ(run.view().Text2[0].text, questions[0]);

  // Author dirties the description box; only a redraw of the row restores it.
  Deliver(run.window(), kAuthor);
  ASSERT_TRUE(Deliver(run.window(), kReviewBack));
  EXPECT_EQ(run.state().CurrentRow, 0);
  EXPECT_EQ(run.view().Text2[0].text, questions[0]);
  EXPECT_EQ(run.view().Text1[0].text, "Обяснение на въпрос " + std::to_string(run.QuestionAt(0) + 1) + "\r\nКрай\r\n");

  ASSERT_TRUE(Deliver(run.window(), kReviewForward));
  EXPECT_EQ(run.state().CurrentRow, 1);
  EXPECT_EQ(run.view().Text2[0].text, questions[1]);
  ASSERT_TRUE(Deliver(run.window(), kReviewForward));
  Deliver(run.window(), kAuthor);
  // Already on the last row: the event is still accepted and redraws, but the row stays 2.
  ASSERT_TRUE(Deliver(run.window(), kReviewForward));
  EXPECT_EQ(run.state().CurrentRow, 2);
  EXPECT_EQ(run.view().Text2[0].text, questions[2]);
  EXPECT_EQ(run.view().Text1[0].text, "Обяснение на въпрос " + std::to_string(run.QuestionAt(2) + 1) + "\r\nКрай\r\n");
  // On row 2 of 3 the width is 50 + 21050 / 3, about 7066.67; the .0 keeps the division from being
  // cut to a whole number.
  EXPECT_DOUBLE_EQ(run.view().Shape1[0].bounds.width, 50 + 2 * 10525.0 / 3);

  ASSERT_TRUE(Deliver(run.window(), kReviewBack));
  EXPECT_EQ(run.state().CurrentRow, 1);
}

TEST(ReviewNavigation, WithoutPagingTheReviewStaysOnRowZero) {
  TestRun run(NumberedBank(3, {.guessing = '0', .paging = '0'}), kDraws);
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  // With the switch at '0' both paging events are refused, not accepted without effect.
  EXPECT_FALSE(Deliver(run.window(), kReviewForward));
  EXPECT_FALSE(Deliver(run.window(), kReviewBack));
  EXPECT_EQ(run.state().CurrentRow, 0);
}

}  // namespace
}  // namespace marvolin::testing
