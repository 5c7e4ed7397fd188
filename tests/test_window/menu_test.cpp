/*
 * Checks the author and exit actions of the menu, while answering and during the review. The
 * author message takes over the description box until the review redraws it; exit releases the
 * bank and must leave later events without effect. All tests start from the same three-question
 * run, in which at most row 1 is answered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.h"
#include "shell/user_events.h"
#include "support/answering.h"
#include "support/fixture_bank.h"

namespace marvolin::testing {
namespace {

constexpr UserEvent kEvaluate{UserAction::kCommand2, 0};
constexpr UserEvent kAuthor{UserAction::kAuthor, 0};
constexpr UserEvent kExit{UserAction::kExit, 0};

const std::string kAuthorMessage = "За повече информация посетете " + std::string(kMakerAddress) + ".";

// The first draw, 0.0, gives stride 2, so rows 0, 1 and 2 show question indexes 2, 1 and 0. The
// run is built in place in the caller's variable and is not moved after its members have been
// passed to one another.
TestRun ThreeQuestionRun(char paging) {
  return TestRun(NumberedBank(3, {.guessing = '0', .paging = paging}), {0.0F, 0.013F});
}

TEST(Author, ReplacesTheDescriptionOnceHoweverOftenItIsChosen) {
  TestRun run = ThreeQuestionRun('0');
  EXPECT_TRUE(Deliver(run.window(), kAuthor));
  EXPECT_TRUE(Deliver(run.window(), kAuthor));
  EXPECT_EQ(run.view().Text1[0].text, kAuthorMessage);
  // Answering navigation leaves the box alone.
  ASSERT_TRUE(Deliver(run.window(), {UserAction::kCommand1, 0}));
  EXPECT_EQ(run.view().Text1[0].text, kAuthorMessage);
}

TEST(Author, TheReviewReplacesTheMessage) {
  TestRun run = ThreeQuestionRun('1');
  AnswerRow(run, 1, true);
  Deliver(run.window(), kAuthor);
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  // Evaluation returns to row 0, which was left open, so the box says that no answer was given.
  EXPECT_EQ(run.view().Text1[0].text, "Няма въведен отговор!");
  EXPECT_TRUE(Deliver(run.window(), kAuthor));
  EXPECT_EQ(run.view().Text1[0].text, kAuthorMessage);
  ASSERT_TRUE(Deliver(run.window(), {UserAction::kCommand2, 1}));
  // Row 1 is answered and shows index 1, so question 2's explanation appears.
  EXPECT_EQ(run.view().Text1[0].text, "Обяснение на въпрос 2\r\nКрай\r\n");
}

TEST(Exit, ReleasesTheBankAndEndsEverythingInBothModes) {
  for (const bool in_review : {false, true}) {
    SCOPED_TRACE(in_review ? "review" : "answering");
    TestRun run = ThreeQuestionRun('1');
    AnswerRow(run, 1, true);
    if (in_review) {
      ASSERT_TRUE(Deliver(run.window(), kEvaluate));
    }
    ASSERT_NE(run.window().Bank(), nullptr);
    EXPECT_TRUE(Deliver(run.window(), kExit));
    EXPECT_EQ(run.window().Bank(), nullptr);
    EXPECT_TRUE(run.view().exit_requested);

    // Snapshots by value, taken after the exit, so that a change caused by the events below would
    // show.
    const RunState state = run.state();
    const std::string description = run.view().Text1[0].text;
    const std::string score = run.view().Label1[1].caption;
    const auto clicks = run.window().OptionClicks();
    // Mixes answering, review and menu events, a second exit among them; each must be refused in
    // both modes.
    const std::vector<UserEvent> events = {
        {UserAction::kCommand1, 0},
        {UserAction::kCommand1, 1},
        {UserAction::kOption1, 0},
        {UserAction::kOption1, 1},
        kEvaluate,
        {UserAction::kCommand2, 1},
        {UserAction::kCommand2, 2},
        kAuthor,
        kExit,
    };
    for (const UserEvent& event : events) {
      EXPECT_FALSE(Deliver(run.window(), event))
          << "action " << static_cast<int>(event.action) << " index " << event.index;
    }
    EXPECT_EQ(run.window().Bank(), nullptr);
    EXPECT_EQ(run.state().List2, state.List2);
    EXPECT_EQ(run.state().CurrentRow, state.CurrentRow);
    EXPECT_EQ(run.window().OptionClicks(), clicks);
    EXPECT_EQ(run.view().Text1[0].text, description);
    EXPECT_EQ(run.view().Label1[1].caption, score);
  }
}

}  // namespace
}  // namespace marvolin::testing
