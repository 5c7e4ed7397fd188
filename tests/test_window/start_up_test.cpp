#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/fixture_bank.h"

namespace marvolin::testing {
namespace {

std::vector<int> QuestionNumbers(const TestRun& run) {
  std::vector<int> numbers;
  numbers.reserve(static_cast<std::size_t>(run.state().QuestionCount));
  for (int r = 0; r < run.state().QuestionCount; ++r) {
    numbers.push_back(run.QuestionAt(r) + 1);
  }
  return numbers;
}

TEST(StrideOrder, TwentyQuestionsWithStrideThreeWalksTheBankInSteps) {
  TestRun run(NumberedBank(20, {.guessing = '0'}), {DrawForStride(20, 3)});
  EXPECT_EQ(run.state().ShufflePrime, 3);
  EXPECT_EQ(run.state().List2[kPrimes].Rows(), (std::vector<std::string>{"2", "3", "5", "7", "11", "13", "17", "19"}));
  EXPECT_EQ(QuestionNumbers(run),
            (std::vector<int>{4, 7, 10, 13, 16, 19, 2, 5, 8, 11, 14, 17, 20, 3, 6, 9, 12, 15, 18, 1}));
}

TEST(StrideOrder, ThreeQuestionsCanOnlyUseStrideTwo) {
  TestRun run(NumberedBank(3, {.guessing = '0'}), {0.7F});
  EXPECT_EQ(run.state().List2[kPrimes].Rows(), std::vector<std::string>{"2"});
  EXPECT_EQ(run.state().ShufflePrime, 2);
  EXPECT_EQ(QuestionNumbers(run), (std::vector<int>{3, 2, 1}));
}

struct StrideCase {
  int questions;
  char guessing;
  std::set<int> strides;
};

class ReachableStrides : public ::testing::TestWithParam<StrideCase> {};

// Every first draw 0, 0.1 .. 1 either yields a stride that does not divide N
// or is redrawn; the strides reached are exactly the primes below N that do
// not divide it.
TEST_P(ReachableStrides, AreThePrimesBelowNThatDoNotDivideIt) {
  const StrideCase& c = GetParam();
  std::set<int> reached;
  for (int i = 0; i <= 10; ++i) {
    // A divisor is redrawn: the second draw 0.4 gives a stride that fits both.
    TestRun run(NumberedBank(c.questions, {.guessing = c.guessing}), {static_cast<float>(i) / 10.0F, 0.4F});
    reached.insert(run.state().ShufflePrime);
    EXPECT_NE(run.state().QuestionCount % run.state().ShufflePrime, 0);
  }
  EXPECT_EQ(reached, c.strides);
}

INSTANTIATE_TEST_SUITE_P(Banks, ReachableStrides,
                         ::testing::Values(StrideCase{20, '0', {3, 7, 11, 13, 17, 19}},
                                           StrideCase{20, '1', {2, 5, 11, 13, 17, 19}}));

TEST(StrideOrder, HalfwayDrawsRoundToTheEvenNeighbourInSinglePrecision) {
  struct Case {
    float draw;
    int stride;
  };
  // In single precision 10 x 0.05 is exactly 0.5 (0.500000007 in double) and
  // rounds to 0, stride 2; 10 x 0.35 is 3.5 (3.4999999 in double) and rounds
  // to 4, stride 11; 2.5 rounds to 2, stride 5. Strides 3 and 7, which the
  // wrong roundings give, divide 21 and are redrawn with 0.6, stride 17.
  for (const Case& c : {Case{0.05F, 2}, Case{0.25F, 5}, Case{0.35F, 11}}) {
    TestRun run(NumberedBank(21, {.guessing = '0'}), {c.draw, 0.6F});
    EXPECT_EQ(run.state().ShufflePrime, c.stride) << "draw " << c.draw;
  }
}

TEST(StrideOrder, ADividingStrideIsRedrawn) {
  // Row 1 is 3 and row 3 is 7, both dividing 21; row 2 is 5.
  TestRun run(NumberedBank(20, {.guessing = '1'}), {0.1F, 0.3F, 0.2F});
  EXPECT_EQ(run.state().ShufflePrime, 5);
  EXPECT_EQ(run.draws().Used(), 3U + 21U);
}

struct OrderCase {
  float draw;
  int options;
  std::string order;
};

TEST(OptionOrder, OneDrawPerQuestionPicksARowOfThePermutationTable) {
  for (const OrderCase& c : {OrderCase{0.0F, 4, "1234"}, OrderCase{0.9996F, 4, "3412"}, OrderCase{0.013F, 4, "3142"},
                             OrderCase{0.001F, 2, "21"}, OrderCase{0.024F, 5, "21345"}}) {
    TestRun run(NumberedBank(3, {.guessing = '0'}, c.options), {0.0F, c.draw, c.draw, c.draw});
    for (int q = 0; q < 3; ++q) {
      EXPECT_EQ(run.state().List2[kOptionOrder].Row(q), c.order) << "draw " << c.draw;
    }
  }
}

TEST(OptionOrder, DrawsFollowTheStridePickInQuestionOrder) {
  // Stride draw first, then questions 1 .. 4 in bank order, wherever shown.
  TestRun run(NumberedBank(4, {.guessing = '0'}), {0.1F, 0.0F, 0.001F, 0.002F, 0.003F});
  EXPECT_EQ(run.state().ShufflePrime, 3);
  EXPECT_EQ(run.state().List2[kOptionOrder].Rows(), (std::vector<std::string>{"1234", "1243", "1324", "1342"}));
  EXPECT_EQ(run.draws().Used(), 5U);
}

TEST(GuessingCopy, QuestionOneIsRepeatedAsTheLastQuestion) {
  TestRun run(NumberedBank(20), {DrawForStride(21, 2)});
  const BOLK_Danni& bank = *run.window().Bank();
  EXPECT_EQ(run.state().QuestionCount, 21);
  EXPECT_EQ(bank.List1(0).RowCount(), 21);
  EXPECT_EQ(bank.List1(0).Row(20), bank.List1(0).Row(0));
  EXPECT_EQ(bank.List1(21), bank.List1(1));
  EXPECT_EQ(bank.Picture1(21).data(), bank.Picture1(1).data());
  EXPECT_EQ(bank.Picture1(21).size(), bank.Picture1(1).size());
  EXPECT_EQ(bank.PictureDescription(21), "Чертеж към въпрос 1");
  // The copy explains itself instead of showing the free slot's placeholder.
  EXPECT_EQ(bank.Obqsnenie(21), bank.Obqsnenie(1));
  EXPECT_EQ(bank.Obqsnenie(22).Rows(), std::vector<std::string>{"Обяснение 22"});
  EXPECT_EQ(run.state().List2[kQuestionOrder].Row(20), "0");
}

TEST(GuessingCopy, OnlyASwitchOfExactlyOneAddsTheCopy) {
  for (char guessing : {'0', '2', 'x', ' '}) {
    TestRun run(NumberedBank(5, {.guessing = guessing}), {0.1F});
    EXPECT_EQ(run.state().QuestionCount, 5) << "switch '" << guessing << "'";
    EXPECT_EQ(run.window().Bank()->List1(6).Rows(), std::vector<std::string>{"List1(6) - въпрос от теста"});
  }
}

TEST(StartUp, LeavesAFreshRunOnRowZero) {
  TestRun run(NumberedBank(20), {DrawForStride(21, 2)});
  const RunState& state = run.state();
  for (int list : {kMarkedSlot, kVerdict, kKeySlot}) {
    ASSERT_EQ(state.List2[list].RowCount(), 21);
  }
  for (int r = 0; r < 21; ++r) {
    EXPECT_EQ(state.List2[kMarkedSlot].Row(r), "-1");
    EXPECT_EQ(state.List2[kVerdict].Row(r), "-1");
    // Row 0 is shown by start-up, so its key slot is already known.
    EXPECT_EQ(state.List2[kKeySlot].Row(r) == "-1", r != 0) << "row " << r;
  }
  EXPECT_EQ(state.List2[kGuessPair].Rows(), (std::vector<std::string>{"Pyrwi", "Posleden"}));
  EXPECT_EQ(state.AnsweredCount, 0);
  EXPECT_EQ(state.CurrentRow, 0);
  EXPECT_EQ(run.view().Label1[0].caption, "Тест");
  EXPECT_EQ(run.view().Label1[2].caption, "Въведени отговори: 0/21");
  EXPECT_EQ(run.view().Picture1.colour, kRed);
  EXPECT_EQ(run.view().Shape1[0].bounds.left, 240);
  EXPECT_EQ(run.view().Shape2[0].bounds.left, 240);
  EXPECT_EQ(run.view().Text2[0].text, "Въпрос 3");
  EXPECT_FALSE(run.view().Text2[6].visible);
  EXPECT_EQ(run.view().Text2[6].text, "");
}

TEST(StartUp, ShowsThePhrasePreviewOnlyInPhraseMode) {
  for (auto [phrase, shown] : {std::pair{'1', true}, std::pair{'0', false}, std::pair{'2', false}}) {
    TestRun run(NumberedBank(3, {.phrase = phrase, .guessing = '0'}), {0.0F});
    EXPECT_EQ(run.view().Text2[6].visible, shown) << "switch " << phrase;
  }
}

}  // namespace
}  // namespace marvolin::testing
