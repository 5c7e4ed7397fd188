/*
 * Checks what SelectOption records when an answer is given, changed or repeated, and how the guess
 * pair follows two particular questions. Each test fixes the question order through the first
 * draw, picks slots by their text or number, and then reads the result from the run's state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixture_bank.h"

namespace marvolin::testing {
namespace {

TEST(AnswerSelection, FirstAnswerCountsAndLaterOnesOnlyReplaceTheVerdict) {
  TestRun run(NumberedBank(20, {.guessing = '0'}), {DrawForStride(20, 3)});
  const int q = run.QuestionAt(0);
  const std::string& key = run.window().Bank()->List1(0).Row(q);
  const int right = run.SlotShowing(key);
  // Each question has four options, so the next slot, wrapping from 3 to 0, always shows a wrong
  // one.
  const int wrong = (right + 1) % 4;

  run.window().SelectOption(right);
  EXPECT_EQ(run.state().List2[kVerdict].Row(0), "1");
  EXPECT_EQ(run.state().List2[kMarkedSlot].Row(0), std::to_string(right));
  EXPECT_EQ(run.view().Label1[2].caption, "Въведени отговори: 1/20");
  EXPECT_EQ(run.view().Picture1.colour, kGreen);
  EXPECT_EQ(run.state().LastOption, right);

  run.window().SelectOption(wrong);
  EXPECT_EQ(run.state().List2[kVerdict].Row(0), "0");
  EXPECT_EQ(run.state().List2[kMarkedSlot].Row(0), std::to_string(wrong));
  EXPECT_EQ(run.state().AnsweredCount, 1);
  EXPECT_EQ(run.view().Label1[2].caption, "Въведени отговори: 1/20");

  run.window().SelectOption(wrong);
  EXPECT_EQ(run.state().List2[kVerdict].Row(0), "0");
  EXPECT_EQ(run.state().AnsweredCount, 1);
}

TEST(AnswerSelection, TrailingBlanksMakeTheDifference) {
  BankDocument document = NumberedBank(3, {.guessing = '0'});
  document.questions[2].options = {"2см.;", "2см.;    ", "3см.;", "4см.;"};  // row 0
  // The key is the text with four trailing blanks; the first option differs from it in nothing
  // else.
  document.questions[2].correct = 2;
  TestRun run(document, {0.0F});
  run.window().SelectOption(run.SlotShowing("2см.;"));
  EXPECT_EQ(run.state().List2[kVerdict].Row(0), "0");
  run.window().SelectOption(run.SlotShowing("2см.;    "));
  EXPECT_EQ(run.state().List2[kVerdict].Row(0), "1");
}

TEST(AnswerSelection, GuessPairFollowsTheFirstAndLastQuestionIndexes) {
  // Five questions with the copy: indexes 0 (question 1) and 5 (its copy).
  TestRun run(NumberedBank(5), {DrawForStride(6, 5)});
  ASSERT_EQ(run.state().QuestionCount, 6);
  // A reference into the live state, so the later checks see the pair as each answer changes it.
  const StringList& pair = run.state().List2[kGuessPair];
  // The copy's row is looked up, not assumed; -1 stays if no row shows index 5, and the ASSERT_GE
  // below then stops the test.
  int copy_row = -1;
  for (int r = 0; r < 6; ++r) {
    if (run.QuestionAt(r) == 5) {
      copy_row = r;
    }
  }
  ASSERT_GE(copy_row, 0);
  run.GoTo(copy_row);
  run.window().SelectOption(2);
  const std::string copy_answer = run.view().Text2[3].text;
  EXPECT_EQ(pair.Rows(), (std::vector<std::string>{"Pyrwi", copy_answer}));

  run.GoTo(5);  // question 1 always stands last
  ASSERT_EQ(run.QuestionAt(5), 0);
  run.window().SelectOption(0);
  const std::string first_answer = run.view().Text2[1].text;
  EXPECT_EQ(pair.Rows(), (std::vector<std::string>{first_answer, copy_answer}));
  // Some other row leaves the pair alone.
  run.GoTo(1);
  run.window().SelectOption(1);
  EXPECT_EQ(pair.Rows(), (std::vector<std::string>{first_answer, copy_answer}));
}

}  // namespace
}  // namespace marvolin::testing
