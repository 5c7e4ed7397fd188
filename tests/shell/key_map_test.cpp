/*
 * Checks how a key press, taken together with the focused control and the state of the question on
 * screen, turns into an outcome. A table pairs a KeyPress and a KeyContext with the KeyResult
 * expected for them, and one loop passes the pairs to MapKey and compares the results. The
 * constants and constexpr helpers ahead of the table keep its rows short. They fill the structs by
 * position, so they depend on the member order of KeyPress, KeyContext and KeyResult.
 */
#include "shell/key_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace marvolin {
namespace {

constexpr KeyPress kPageDown{Key::kPageDown, 0, Modifiers::kNone};
constexpr KeyPress kPageUp{Key::kPageUp, 0, Modifiers::kNone};
constexpr KeyPress kCtrlPageDown{Key::kPageDown, 0, Modifiers::kControl};
constexpr KeyPress kCtrlPageUp{Key::kPageUp, 0, Modifiers::kControl};
// Shift is written as kOther, the same value the alt digit row uses; in both rows the key is left
// to the toolkit.
constexpr KeyPress kShiftPageDown{Key::kPageDown, 0, Modifiers::kOther};
constexpr KeyPress kEnter{Key::kEnter, 0, Modifiers::kNone};
constexpr KeyPress kCtrlEnter{Key::kEnter, 0, Modifiers::kControl};
// d is the digit as typed, counted from 1, while the delivered index counts from 0: Digit(4) is
// paired with index 3.
constexpr KeyPress Digit(int d, Modifiers m = Modifiers::kNone) { return {Key::kDigit, d, m}; }

// After the focus come the review flag, the paging flag and the number of options shown. The two
// review contexts differ just in the paging flag, which turns Page Down from kCommand2 into the
// kNoReviewPages notice.
constexpr KeyContext kAnswering{FocusedControl::kOther, false, true, 4};
constexpr KeyContext kReviewPaging{FocusedControl::kOther, true, true, 4};
constexpr KeyContext kReviewOnePage{FocusedControl::kOther, true, false, 4};
// context is a copy, so a row can move the focus while the shared constant keeps its own.
constexpr KeyContext At(FocusedControl focus, KeyContext context) {
  context.focus = focus;
  return context;
}

constexpr KeyResult Delivers(UserAction action, int index) {
  return {KeyOutcome::kDeliver, {action, static_cast<std::int16_t>(index)}};
}
constexpr KeyResult kToolkit{KeyOutcome::kToolkit};
// The notice is the fourth member, so the event and slot before it must be filled in: an empty
// event, and -1 where there is no slot to report.
constexpr KeyResult Says(Notice notice) { return {KeyOutcome::kNotice, {}, -1, notice}; }
constexpr KeyPress kF1{Key::kHelp, 0, Modifiers::kNone};

struct Case {
  const char* name;
  KeyPress press;
  KeyContext context;
  KeyResult expected;
};

TEST(KeyMap, EachKeyInEachPlace) {
  // Some rows pin which rule wins when two apply. With four options shown, 5 in review gives
  // kNoSuchOption, not kReviewKeepsMarks. A plain page key in a scrolling text box stays with the
  // toolkit even in a review without paging, while Control takes the key past the box. For
  // kNoSuchOption the slot holds the number of options shown, not the digit pressed: 3 with two
  // shown expects 2.
  const std::vector<Case> cases = {
      {"page down answering", kPageDown, kAnswering, Delivers(UserAction::kCommand1, 0)},
      {"page up answering", kPageUp, kAnswering, Delivers(UserAction::kCommand1, 1)},
      {"page down in review", kPageDown, kReviewPaging, Delivers(UserAction::kCommand2, 1)},
      {"page up in review", kPageUp, kReviewPaging, Delivers(UserAction::kCommand2, 2)},
      {"page key in a review without paging", kPageDown, kReviewOnePage, Says(Notice::kNoReviewPages)},
      {"page key on a command button", kPageUp, At(FocusedControl::kCommandButton, kAnswering),
       Delivers(UserAction::kCommand1, 1)},
      {"page key in a long text box", kPageDown, At(FocusedControl::kScrollingTextBox, kAnswering), kToolkit},
      {"page key in a long text box in review", kPageUp, At(FocusedControl::kScrollingTextBox, kReviewPaging),
       kToolkit},
      {"ctrl page down in a long text box", kCtrlPageDown, At(FocusedControl::kScrollingTextBox, kAnswering),
       Delivers(UserAction::kCommand1, 0)},
      {"ctrl page up in a long text box in review", kCtrlPageUp, At(FocusedControl::kScrollingTextBox, kReviewPaging),
       Delivers(UserAction::kCommand2, 2)},
      {"ctrl page key in a review without paging", kCtrlPageUp, kReviewOnePage, Says(Notice::kNoReviewPages)},
      {"page key in a long text box in a review without paging", kPageDown,
       At(FocusedControl::kScrollingTextBox, kReviewOnePage), kToolkit},
      {"shift page down", kShiftPageDown, kAnswering, kToolkit},
      {"enter on a command button",
       kEnter,
       At(FocusedControl::kCommandButton, kReviewPaging),
       {KeyOutcome::kClickFocused}},
      {"enter elsewhere", kEnter, kAnswering, kToolkit},
      {"enter in a long text box", kEnter, At(FocusedControl::kScrollingTextBox, kAnswering), kToolkit},
      {"ctrl enter on a command button", kCtrlEnter, At(FocusedControl::kCommandButton, kAnswering), kToolkit},
      {"1 marks A", Digit(1), kAnswering, Delivers(UserAction::kOption1, 0)},
      {"4 marks the last shown", Digit(4), kAnswering, Delivers(UserAction::kOption1, 3)},
      {"a digit from a long text box", Digit(2), At(FocusedControl::kScrollingTextBox, kAnswering),
       Delivers(UserAction::kOption1, 1)},
      {"5 with four shown", Digit(5), kAnswering, {KeyOutcome::kNoSuchOption, {}, 4}},
      {"3 with two shown", Digit(3), {FocusedControl::kOther, false, false, 2}, {KeyOutcome::kNoSuchOption, {}, 2}},
      {"a shown slot in review", Digit(2), kReviewPaging, Says(Notice::kReviewKeepsMarks)},
      {"a missing slot in review", Digit(5), kReviewPaging, {KeyOutcome::kNoSuchOption, {}, 4}},
      {"ctrl digit", Digit(1, Modifiers::kControl), kAnswering, kToolkit},
      {"alt digit", Digit(1, Modifiers::kOther), kAnswering, kToolkit},
      {"F1 answering", kF1, kAnswering, Says(Notice::kKeys)},
      {"F1 in review from a long text box", kF1, At(FocusedControl::kScrollingTextBox, kReviewOnePage),
       Says(Notice::kKeys)},
      {"ctrl F1", {Key::kHelp, 0, Modifiers::kControl}, kAnswering, kToolkit},
      {"another key", {Key::kOther, 0, Modifiers::kNone}, kAnswering, kToolkit},
      {"ctrl another key", {Key::kOther, 0, Modifiers::kControl}, kAnswering, kToolkit},
  };
  // All rows share one test and EXPECT lets the loop go on after a mismatch, so c.name is what
  // tells which row failed.
  for (const Case& c : cases) {
    const KeyResult result = MapKey(c.press, c.context);
    EXPECT_EQ(result.outcome, c.expected.outcome) << c.name;
    if (c.expected.outcome == KeyOutcome::kDeliver) {
      EXPECT_EQ(result.event.action, c.expected.event.action) << c.name;
      EXPECT_EQ(result.event.index, c.expected.event.index) << c.name;
    }
    if (c.expected.outcome == KeyOutcome::kNoSuchOption) {
      EXPECT_EQ(result.slot, c.expected.slot) << c.name;
    }
    // Compared whatever the outcome: a row that names no notice expects the default one, so a
    // stray notice on a delivered or toolkit key fails here.
    EXPECT_EQ(result.notice, c.expected.notice) << c.name;
  }
}

}  // namespace
}  // namespace marvolin
