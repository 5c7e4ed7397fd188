/*
 * Checks the verdict that evaluation shows in Label1[3] after comparing the answer to question 1
 * with the answer to the last question index, which is the copy of question 1 when there is one.
 * Each test fixes the question order with its first draw, evaluates and reads the label. The
 * verdict depends on whether the two texts agree and whether every row is answered, not on whether
 * the answers are right.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/user_events.h"
#include "support/answering.h"
#include "support/fixture_bank.h"

namespace marvolin::testing {
namespace {

constexpr UserEvent kEvaluate{UserAction::kCommand2, 0};

// Three questions and the copy of question 1; stride 3 shows question
// indexes 3 (the copy), 2, 1 and 0 on rows 0 .. 3. Question 1's key is "1-2;".
constexpr int kCopyRow = 0;
constexpr int kFirstRow = 3;

struct GuessCase {
  std::string name;
  bool leave_one_open;                               // row 1 stays unanswered
  // A row may appear twice; the later answer replaces the earlier one, and the verdict must follow
  // the last.
  std::vector<std::pair<int, std::string>> answers;  // in order, after rows 1 and 2
  std::string verdict;
};

TEST(CheckGuessing, ComparesTheLastAnswersToQuestionOneAndItsCopy) {
  const std::vector<GuessCase> cases = {
      {"same answer", false, {{kCopyRow, "1-2;"}, {kFirstRow, "1-2;"}}, "Проверка - Да"},
      {"different answers", false, {{kCopyRow, "1-2;"}, {kFirstRow, "1-3;"}}, "Вероятно!"},
      {"same wrong answer", false, {{kCopyRow, "1-4;"}, {kFirstRow, "1-4;"}}, "Проверка - Да"},
      {"one row open", true, {{kCopyRow, "1-2;"}, {kFirstRow, "1-2;"}}, "Частично!"},
      {"question 1 changed to agree",
       false,
       {{kCopyRow, "1-3;"}, {kFirstRow, "1-2;"}, {kFirstRow, "1-3;"}},
       "Проверка - Да"},
      {"question 1 changed to differ",
       false,
       {{kCopyRow, "1-3;"}, {kFirstRow, "1-3;"}, {kFirstRow, "1-1;"}},
       "Вероятно!"},
      {"copy changed after question 1",
       false,
       {{kCopyRow, "1-1;"}, {kFirstRow, "1-4;"}, {kCopyRow, "1-4;"}},
       "Проверка - Да"},
  };
  for (const GuessCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The run has four questions, hence DrawForStride(4, 3), which is 0.1; the draws after it vary
    // the option orders.
    TestRun run(NumberedBank(3), {DrawForStride(4, 3), 0.013F, 0.5F, 0.77F, 0.21F});
    ASSERT_EQ(run.QuestionAt(kCopyRow), 3);
    ASSERT_EQ(run.QuestionAt(kFirstRow), 0);
    if (!c.leave_one_open) {
      AnswerWith(run, 1, "3-1;");
    }
    // Rows 1 and 2 get wrong answers, since the keys there are "3-4;" and "2-3;"; the verdict must
    // not depend on that.
    AnswerWith(run, 2, "2-1;");
    for (const auto& [row, text] : c.answers) {
      AnswerWith(run, row, text);
    }
    // Before evaluation the label holds only its prefix and is hidden, so a verdict found later
    // must come from the evaluation.
    ASSERT_EQ(run.view().Label1[3].caption, "Тото: ");
    ASSERT_FALSE(run.view().Label1[3].visible);
    ASSERT_TRUE(Deliver(run.window(), kEvaluate));
    EXPECT_EQ(run.view().Label1[3].caption, c.verdict);
    EXPECT_TRUE(run.view().Label1[3].visible);
  }
}

TEST(CheckGuessing, NothingAnsweredIsPartial) {
  TestRun run(NumberedBank(3), {DrawForStride(4, 3), 0.013F});
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  EXPECT_EQ(run.view().Label1[3].caption, "Частично!");
}

TEST(CheckGuessing, SwitchTwoShowsTheLabelWithoutACopy) {
  // Question 3, the last of the bank, shares question 1's option texts.
  BankDocument document = NumberedBank(3, {.guessing = '2'});
  // Without a copy, the last question is what question 1 is compared with; equal option texts let
  // the two answers agree or differ.
  document.questions[2].options = document.questions[0].options;
  for (const auto& [third, verdict] :
       std::vector<std::pair<std::string, std::string>>{{"1-3;", "Проверка - Да"}, {"1-4;", "Вероятно!"}}) {
    SCOPED_TRACE(verdict);
    TestRun run(document, {0.0F, 0.013F});  // stride 2: question indexes 2, 1, 0
    ASSERT_EQ(run.state().QuestionCount, 3);
    AnswerWith(run, 0, third);
    AnswerWith(run, 1, "2-1;");
    AnswerWith(run, 2, "1-3;");
    ASSERT_TRUE(Deliver(run.window(), kEvaluate));
    EXPECT_EQ(run.view().Label1[3].caption, verdict);
    EXPECT_TRUE(run.view().Label1[3].visible);
  }
}

TEST(CheckGuessing, SwitchesThatAreNotAPositiveDigitHideTheLabel) {
  for (const char guessing : {'0', 'x', ' '}) {
    SCOPED_TRACE(std::string("guessing switch '") + guessing + "'");
    TestRun run(NumberedBank(3, {.guessing = guessing}), {0.0F, 0.013F});
    ASSERT_EQ(run.state().QuestionCount, 3);
    // All rows are answered, so an open row can't be the reason for the hidden label.
    for (int r = 0; r < 3; ++r) {
      AnswerRow(run, r, true);
    }
    ASSERT_TRUE(Deliver(run.window(), kEvaluate));
    EXPECT_FALSE(run.view().Label1[3].visible);
  }
}

}  // namespace
}  // namespace marvolin::testing
