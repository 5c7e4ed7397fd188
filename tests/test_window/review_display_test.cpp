/*
 * Checks what the window displays when rows are reviewed after evaluation: slot colours, the
 * selected option, the strip and the description box. Each test builds a run with fixed draws, so
 * the slot of an option is known beforehand, answers some rows, delivers the evaluate event and
 * inspects the controls. Where a whole page is compared, PageOf gathers the actual one and
 * Expected builds its counterpart. Three tests also count option clicks, which shows whether
 * drawing a page selected an option itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "shell/user_events.h"
#include "support/answering.h"
#include "support/fixture_bank.h"

namespace marvolin::testing {
namespace {

// Three questions shown in the order 3, 2, 1 (stride 2); every four-option
// question in the order "3142", so the keys stand in slot C on row 0
// ("3-4;"), slot A on row 1 ("2-3;") and slot D on row 2 ("1-2;").
TestRun ThreeQuestionRun(const BankDocument& document) { return TestRun(document, {0.0F, 0.013F}); }

// Index 0 ends answering and opens the review on row 0; the two paging events below count only
// after it and with the paging setting at 1.
constexpr UserEvent kEvaluate{UserAction::kCommand2, 0};
constexpr UserEvent kReviewForward{UserAction::kCommand2, 1};
constexpr UserEvent kReviewBack{UserAction::kCommand2, 2};

const std::string kNoAnswer = "Няма въведен отговор!";

std::string Explanation(int k) { return "Обяснение на въпрос " + std::to_string(k) + "\r\nКрай\r\n"; }

// What a review page shows of its row.
struct Page {
  // All five slots are recorded, also for a question with four options, so a stray colour or mark
  // on the unused slot E fails the comparison too.
  std::array<Rgb, 5> colours;
  std::array<bool, 5> selected;
  Rgb strip;
  std::string description;
  bool operator==(const Page&) const = default;
};

Page PageOf(const Controls& view) {
  Page page{};
  for (std::size_t s = 0; s < 5; ++s) {
    page.colours[s] = view.Option1[s].colour;
    page.selected[s] = view.Option1[s].selected;
  }
  page.strip = view.Picture1.colour;
  page.description = view.Text1[0].text;
  return page;
}

// A page with the given slot colours (light blue where none is given).
Page Expected(std::vector<Rgb> colours, int selected, Rgb strip, std::string description) {
  Page page{};
  // Starting from light blue lets a caller list only the slots up to the last coloured one; an
  // empty list means five neutral slots. The list may hold at most five entries.
  page.colours.fill(kLightBlue);
  for (std::size_t s = 0; s < colours.size(); ++s) {
    page.colours[s] = colours[s];
  }
  page.selected.fill(false);
  // -1 stands for a page with no option selected; converted to an index it would land far outside
  // the array.
  if (selected >= 0) {
    page.selected[static_cast<std::size_t>(selected)] = true;
  }
  page.strip = strip;
  page.description = std::move(description);
  return page;
}

TEST(ReviewDisplay, AnUnansweredRowIsNeutralWhateverTheExplanationSwitch) {
  for (const char explanations : {'1', '0'}) {
    SCOPED_TRACE(std::string("explanation switch ") + explanations);
    TestRun run = ThreeQuestionRun(NumberedBank(3, {.guessing = '0', .explanations = explanations}));
    AnswerRow(run, 1, true);  // another row, so that the strip was green once
    // Counted after the answer above, so the difference covers the evaluation alone; with no
    // choice to restore on row 0, it must be zero.
    const auto clicks = run.window().OptionClicks();
    ASSERT_TRUE(Deliver(run.window(), kEvaluate));
    EXPECT_EQ(run.window().OptionClicks(), clicks);
    EXPECT_EQ(PageOf(run.view()), Expected({}, -1, kRed, kNoAnswer));
  }
}

struct AnsweredCase {
  std::string name;
  bool keyless;  // question 3's key equals none of its options
  std::string chosen;
  Page page;
};

TEST(ReviewDisplay, ColoursTheChosenAndTheCorrectOption) {
  const Rgb b = kLightBlue;
  const std::vector<AnsweredCase> cases = {
      {"correct", false, "3-4;", Expected({b, b, kGreen, b}, 2, kGreen, Explanation(3))},
      {"wrong", false, "3-1;", Expected({b, kRed, kGreen, b}, 1, kRed, Explanation(3))},
      {"key slot never found", true, "3-1;", Expected({b, kRed, b, b}, 1, kRed, Explanation(3))},
  };
  for (const AnsweredCase& c : cases) {
    SCOPED_TRACE(c.name);
    BankDocument document = NumberedBank(3, {.guessing = '0'});
    if (c.keyless) {
      // Option numbers start at 1, so 0 names none of them; the choice then shows red with no
      // green slot, and the key slot stays "-1".
      document.questions[2].correct = 0;
    }
    TestRun run = ThreeQuestionRun(document);
    AnswerWith(run, 0, c.chosen);
    // This slot and the texts below are read while row 0 is on display; the next answer moves the
    // window to row 1, whose texts differ.
    const int chosen_slot = run.SlotShowing(c.chosen);
    const std::vector<std::string> answering_slots = ShownOptions(run.view());
    AnswerWith(run, 1, "2-2;");  // slot D: LastOption differs from row 0's mark
    // The answer on row 1 left LastOption at 3. The snapshot lets the checks below show that
    // evaluation sets LastOption to row 0's slot but changes neither the lists nor the count.
    const RunState before = run.state();
    const auto clicks = run.window().OptionClicks();

    ASSERT_TRUE(Deliver(run.window(), kEvaluate));
    EXPECT_EQ(PageOf(run.view()), c.page);
    EXPECT_EQ(ShownOptions(run.view()), answering_slots);
    EXPECT_EQ(run.state().List2[kKeySlot].Row(0), c.keyless ? "-1" : "2");
    // One nested selection, which writes back what the row already holds.
    EXPECT_EQ(run.window().OptionClicks(), clicks + 1);
    EXPECT_EQ(run.state().List2, before.List2);
    EXPECT_EQ(run.state().AnsweredCount, before.AnsweredCount);
    EXPECT_EQ(run.state().LastOption, chosen_slot);
    EXPECT_EQ(run.view().Label1[2].caption, "Въведени отговори: 2/3");
  }
}

TEST(ReviewDisplay, ATwoOptionQuestionShowsTwoSlots) {
  // The draw 0.013 gives the number 13; a question with two options has only two orders, and 13 %
  // 2 = 1 picks "21", so slot A holds option 2, the key.
  BankDocument document = NumberedBank(3, {.guessing = '0'});
  document.questions[2] = NumberedQuestion(3, 2, 2);  // row 0, shown "21"
  TestRun run = ThreeQuestionRun(document);
  AnswerWith(run, 0, "3-2;");
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  const Controls& view = run.view();
  EXPECT_EQ(ShownOptions(view), (std::vector<std::string>{"3-2;", "3-1;"}));
  // Text2[0] holds the question, so the text of slot s sits at s + 1; either control left visible
  // fails the check.
  for (int s = 2; s < 5; ++s) {
    EXPECT_FALSE(view.Option1[s].visible || view.Text2[s + 1].visible) << "slot " << s;
  }
  EXPECT_EQ(view.Option1[0].colour, kGreen);
  EXPECT_EQ(view.Option1[1].colour, kLightBlue);
  EXPECT_EQ(view.Picture1.colour, kGreen);
}

TEST(ReviewDisplay, PagingRedrawsEachRowFromTheRunState) {
  // Paging must be 1, or the forward and back events are not taken. The rows give one page of each
  // kind, so a colour, mark or text left over from the previous page would show up in the
  // comparison.
  TestRun run = ThreeQuestionRun(NumberedBank(3, {.guessing = '0', .paging = '1'}));
  AnswerWith(run, 0, "3-1;");  // wrong, slot B
  AnswerWith(run, 2, "1-2;");  // right, slot D; row 1 stays open
  const Rgb b = kLightBlue;
  const Page wrong = Expected({b, kRed, kGreen, b}, 1, kRed, Explanation(3));
  const Page open = Expected({}, -1, kRed, kNoAnswer);
  const Page right = Expected({b, b, b, kGreen}, 3, kGreen, Explanation(1));
  const auto clicks = run.window().OptionClicks();

  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  EXPECT_EQ(PageOf(run.view()), wrong);
  ASSERT_TRUE(Deliver(run.window(), kReviewForward));
  EXPECT_EQ(PageOf(run.view()), open);
  ASSERT_TRUE(Deliver(run.window(), kReviewForward));
  EXPECT_EQ(PageOf(run.view()), right);
  ASSERT_TRUE(Deliver(run.window(), kReviewBack));
  EXPECT_EQ(PageOf(run.view()), open);
  ASSERT_TRUE(Deliver(run.window(), kReviewBack));
  EXPECT_EQ(PageOf(run.view()), wrong);
  // Three answered pages drawn, one nested selection each.
  EXPECT_EQ(run.window().OptionClicks(), clicks + 3);
}

TEST(ReviewDisplay, TheExplanationSwitchDecidesForAnsweredRows) {
  // A non-zero digit turns explanations on; 0 and a non-digit turn them off. The unanswered row 2
  // keeps its notice in all four cases.
  const std::vector<std::pair<char, bool>> cases = {{'1', true}, {'7', true}, {'0', false}, {'x', false}};
  for (const auto& [explanations, shown] : cases) {
    SCOPED_TRACE(std::string("explanation switch '") + explanations + "'");
    TestRun run = ThreeQuestionRun(NumberedBank(3, {.guessing = '0', .explanations = explanations, .paging = '1'}));
    AnswerWith(run, 0, "3-4;");  // right
    AnswerWith(run, 1, "2-1;");  // wrong
    ASSERT_TRUE(Deliver(run.window(), kEvaluate));
    EXPECT_EQ(run.view().Text1[0].text, shown ? Explanation(3) : "");
    ASSERT_TRUE(Deliver(run.window(), kReviewForward));
    EXPECT_EQ(run.view().Text1[0].text, shown ? Explanation(2) : "");
    ASSERT_TRUE(Deliver(run.window(), kReviewForward));
    EXPECT_EQ(run.view().Text1[0].text, kNoAnswer);
  }
}

TEST(ReviewDisplay, TheGuessingCopyShowsQuestionOnesImageAndExplanation) {
  // Three questions and the copy (index 3); stride 3 puts the copy on row 0.
  TestRun run(NumberedBank(3), {DrawForStride(4, 3), 0.013F});
  ASSERT_EQ(run.state().QuestionCount, 4);
  ASSERT_EQ(run.QuestionAt(0), 3);
  AnswerWith(run, 0, "1-2;");
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  const Controls& view = run.view();
  EXPECT_EQ(view.Text2[0].text, "Въпрос 1");
  EXPECT_EQ(view.Picture1.colour, kGreen);
  const std::vector<unsigned char> image(view.Picture2.image.begin(), view.Picture2.image.end());
  EXPECT_EQ(image, (std::vector<unsigned char>{0xFF, 0xD8, 0xFF, 1, 0xFF, 0xD9}));
  // Start-up copies question 1's explanation over the free slot's
  // placeholder, "Обяснение 4" here.
  EXPECT_EQ(view.Text1[0].text, Explanation(1));
}

}  // namespace
}  // namespace marvolin::testing
