/*
 * Checks the two progress bars, the counter of answers and the emptied preview. Each bar is a pair
 * of shapes, a marker that grows from the left edge and a track that fills the rest up to 10525.
 */
#include <gtest/gtest.h>

#include "support/fixture_bank.h"

namespace marvolin::testing {
namespace {

struct Bar {
  double marker_width;
  double track_left;
  double track_width;
};

// The marker starts at 240, so the track's left edge is 240 plus the marker's width.
void ExpectBar(const std::array<Shape, 2>& shapes, Bar bar) {
  EXPECT_EQ(shapes[0].bounds.left, 240);
  EXPECT_NEAR(shapes[0].bounds.width, bar.marker_width, 0.005);
  EXPECT_NEAR(shapes[1].bounds.left, bar.track_left, 0.005);
  EXPECT_NEAR(shapes[1].bounds.width, bar.track_width, 0.005);
}

TEST(UpdateProgress, TwentyQuestionsFromFirstToLastRow) {
  TestRun run(NumberedBank(20, {.guessing = '0'}), {DrawForStride(20, 3)});
  ExpectBar(run.view().Shape1, {50, 290, 10235});
  ExpectBar(run.view().Shape2, {50, 290, 10235});
  EXPECT_EQ(run.view().Label1[2].caption, "Въведени отговори: 0/20");

  run.window().SelectOption(0);
  // One answer leaves this bar where it stood with none; with 20 answers it stands 19 steps on.
  ExpectBar(run.view().Shape2, {50, 290, 10235});
  EXPECT_EQ(run.view().Label1[2].caption, "Въведени отговори: 1/20");

  for (int r = 1; r < 20; ++r) {
    run.window().Command1_Click(0);
    run.window().SelectOption(1);
  }
  // A step is 10525 / 20 = 526.25, so 19 steps and the first 50 make 10048.75.
  ExpectBar(run.view().Shape1, {10048.75, 10288.75, 236.25});
  ExpectBar(run.view().Shape2, {10048.75, 10288.75, 236.25});
  EXPECT_EQ(run.view().Label1[2].caption, "Въведени отговори: 20/20");
}

TEST(UpdateProgress, TwentyOneQuestionsOnTheLastRow) {
  // The guessing copy makes the 21st question.
  TestRun run(NumberedBank(20), {DrawForStride(21, 2)});
  run.GoTo(20);
  ExpectBar(run.view().Shape1, {10073.81, 10313.81, 211.19});
}

TEST(UpdateProgress, ATrackNeverGetsANegativeWidth) {
  // 39 questions: one step is narrower than the marker's left edge plus 50.
  TestRun run(NumberedBank(39, {.guessing = '0'}), {0.0F});
  run.GoTo(38);
  EXPECT_GT(run.view().Shape1[1].bounds.left, 10525);
  // The marker ends at about 10545, past 10525, so the track's width would be about -20; it is
  // held at 0.
  EXPECT_EQ(run.view().Shape1[1].bounds.width, 0);
}

TEST(UpdateProgress, EmptiesThePhrasePreview) {
  BankDocument document = NumberedBank(3, {.phrase = '1', .guessing = '0'});
  TestRun run(document, {0.0F});
  run.window().SelectOption(0);
  // Without this check an empty preview at the end would prove nothing.
  ASSERT_NE(run.view().Text2[6].text, "");
  run.window().Command1_Click(0);
  EXPECT_EQ(run.view().Text2[6].text, "");
}

}  // namespace
}  // namespace marvolin::testing
