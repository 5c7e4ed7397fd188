/*
 * Checks what the window shows and records as the pupil moves through a run of three questions.
 * Command1_Click(0) goes one row forward and Command1_Click(1) one row back, and each shows the
 * question of the row it ends on. In Text2, entry 0 is the question, entries 1 to 5 the options of
 * slots 0 to 4, and entry 6 the phrase preview. The columns of List2 keep the order, key slot and
 * marked slot of each row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixture_bank.h"

namespace marvolin::testing {
namespace {

// Three questions in the order 3, 2, 1 (stride 2); every option order "3142".
TestRun ThreeQuestionRun(const BankDocument& document) { return TestRun(document, {0.0F, 0.013F, 0.013F, 0.013F}); }

TEST(ShowQuestion, ShowsTheOptionsInTheRunsOrderAndRecordsTheKeySlot) {
  BankDocument document = NumberedBank(3, {.guessing = '0'});
  document.questions[2].correct = 1;  // question 3, shown on row 0
  TestRun run = ThreeQuestionRun(document);
  const Controls& view = run.view();
  EXPECT_EQ(view.Text2[0].text, "Въпрос 3");
  // The order "3142" names options by their place in the bank: slot 0 shows option 3, slot 1
  // option 1, and so on.
  const std::vector<std::string> shown = {view.Text2[1].text, view.Text2[2].text, view.Text2[3].text,
                                          view.Text2[4].text};
  EXPECT_EQ(shown, (std::vector<std::string>{"3-3;", "3-1;", "3-4;", "3-2;"}));
  for (int s = 0; s < 4; ++s) {
    EXPECT_TRUE(view.Option1[s].visible && view.Text2[s + 1].visible) << "slot " << s;
  }
  EXPECT_FALSE(view.Option1[4].visible);
  EXPECT_FALSE(view.Text2[5].visible);
  // The key is option 1, which "3142" puts second, so its slot is 1 counted from 0.
  EXPECT_EQ(run.state().List2[kKeySlot].Row(0), "1");
}

TEST(ShowQuestion, ATwoOptionQuestionHidesTheOtherSlotsButKeepsTheirTexts) {
  BankDocument document = NumberedBank(3, {.guessing = '0'});
  document.questions[1] = NumberedQuestion(2, 2, 2);  // row 1
  TestRun run = ThreeQuestionRun(document);
  // Taken from question 3 before moving on, to be compared once slot 2 is hidden.
  const std::string third = run.view().Text2[3].text;
  run.window().Command1_Click(0);
  const Controls& view = run.view();
  EXPECT_EQ(view.Text2[0].text, "Въпрос 2");
  EXPECT_TRUE(view.Option1[0].visible && view.Option1[1].visible);
  for (int s = 2; s < 5; ++s) {
    EXPECT_FALSE(view.Option1[s].visible || view.Text2[s + 1].visible) << "slot " << s;
  }
  EXPECT_EQ(view.Text2[3].text, third);
  // "3142" names positions 3 and 4, which a two-option question lacks; its
  // own draw is a row of the two-option table.
  EXPECT_EQ(run.state().List2[kOptionOrder].Row(1), "21");
  // "21" puts option 2 in the first slot.
  EXPECT_EQ(view.Text2[1].text, "2-2;");
}

TEST(ShowQuestion, KeySlotIsTheHighestMatchAndStaysUnknownWithoutOne) {
  BankDocument document = NumberedBank(3, {.guessing = '0'});
  // The key is found by its text, so both equal options match it, in slots 0 and 1, and the higher
  // slot is recorded.
  document.questions[2].options = {"същото", "друго", "същото", "трето"};  // row 0
  document.questions[2].correct = 1;
  document.questions[1].correct = 0;  // row 1: a key that no option equals
  TestRun run = ThreeQuestionRun(document);
  // "3142" shows positions 3 and 1, both "същото", in slots A and B.
  EXPECT_EQ(run.state().List2[kKeySlot].Row(0), "1");
  run.window().Command1_Click(0);
  // Stays -1 even after the row has been shown, the same value as a row not yet reached.
  EXPECT_EQ(run.state().List2[kKeySlot].Row(1), "-1");
  EXPECT_EQ(run.state().List2[kKeySlot].Row(2), "-1");  // never shown
}

TEST(ShowQuestion, RestoresAnAnsweredRowWithoutCountingItAgain) {
  TestRun run = ThreeQuestionRun(NumberedBank(3, {.phrase = '1', .guessing = '0'}));
  run.window().SelectOption(2);
  run.window().Command1_Click(0);
  // Red and with no option selected: row 1 has no answer yet, and the mark of row 0 must not stay
  // on the buttons.
  EXPECT_EQ(run.view().Picture1.colour, kRed);
  EXPECT_FALSE(run.view().Option1[2].selected);

  const auto clicks = run.window().OptionClicks();
  run.window().Command1_Click(1);
  // Going back restores the mark by way of one option click, so the click must tell a restored
  // answer from a new one; the count below stays 1.
  EXPECT_EQ(run.window().OptionClicks(), clicks + 1);
  const Controls& view = run.view();
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(view.Option1[s].selected, s == 2) << "slot " << s;
  }
  EXPECT_EQ(view.Picture1.colour, kGreen);
  EXPECT_EQ(run.state().AnsweredCount, 1);
  EXPECT_EQ(view.Label1[2].caption, "Въведени отговори: 1/3");
  EXPECT_EQ(run.state().List2[kMarkedSlot].Row(0), "2");
  // The preview is rebuilt from the option shown in slot C.
  EXPECT_EQ(view.Text2[6].text, "Въпрос 3 " + view.Text2[3].text + " ");
}

TEST(ShowQuestion, ShowingARowAgainChangesNothing) {
  TestRun run = ThreeQuestionRun(NumberedBank(3, {.guessing = '0'}));
  run.window().SelectOption(1);
  // On row 0 a step back stays there and shows the row again. Doing it once first makes the
  // comparison start from a row already restored.
  run.window().Command1_Click(1);
  // A copy, not a reference, so that the second redraw cannot change what it is compared with.
  const RunState before = run.state();
  const std::string preview = run.view().Text2[6].text;
  run.window().Command1_Click(1);
  EXPECT_EQ(run.state().List2, before.List2);
  EXPECT_EQ(run.state().AnsweredCount, before.AnsweredCount);
  EXPECT_EQ(run.view().Text2[6].text, preview);
}

TEST(ShowQuestion, AnImagelessQuestionClearsThePictureAndItsDescription) {
  // Rows 0, 1, 2 show questions 3 (an image), 2 (none) and 1 (an image with
  // its description).
  TestRun run = ThreeQuestionRun(NumberedBank(3, {.guessing = '0'}));
  EXPECT_FALSE(run.view().Picture2.image.empty());
  // The fourth byte of each fixture image is the number of its question, which tells the images
  // apart.
  EXPECT_EQ(run.view().Picture2.image[3], 3);
  EXPECT_EQ(run.view().Picture2.description, "");
  // Row 2 comes before row 1, so that there is a picture and a description for row 1 to clear.
  run.GoTo(2);
  EXPECT_EQ(run.view().Picture2.image[3], 1);
  EXPECT_EQ(run.view().Picture2.description, "Чертеж към въпрос 1");
  run.GoTo(1);
  EXPECT_TRUE(run.view().Picture2.image.empty());
  EXPECT_EQ(run.view().Picture2.description, "");
}

TEST(Navigation, StaysWithinTheRunAndRedrawsAtTheEnds) {
  TestRun run = ThreeQuestionRun(NumberedBank(3, {.guessing = '0'}));
  // A step back on the first row must stay on it and still show its question.
  run.window().Command1_Click(1);
  EXPECT_EQ(run.state().CurrentRow, 0);
  EXPECT_EQ(run.view().Text2[0].text, "Въпрос 3");
  // Two presses reach the last row; the other two must change nothing.
  for (int press = 0; press < 4; ++press) {
    run.window().Command1_Click(0);
  }
  EXPECT_EQ(run.state().CurrentRow, 2);
  EXPECT_EQ(run.view().Text2[0].text, "Въпрос 1");
  // Two steps of 10525 / 3 and the first 50 make about 7066.67.
  EXPECT_DOUBLE_EQ(run.view().Shape1[0].bounds.width, 50 + 2 * 10525.0 / 3);
}

}  // namespace
}  // namespace marvolin::testing
