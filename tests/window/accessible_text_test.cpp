/*
 * Checks the words that Speak gives a screen reader for the controls, as a name and a description
 * for each. A TestRun over a three-question bank is moved on by AnswerRow, GoTo and delivered user
 * events, and Speak is called again after such a step because a ControlsSpeech is compared for one
 * moment of the run. The expected texts go from the fixed roles, through the answering phase, to
 * the verdicts spoken in review.
 */
#include "window/accessible_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/answering.h"
#include "support/fixture_bank.h"
#include "window/user_events.h"

namespace marvolin::testing {
namespace {

// Three questions shown in the order 3, 2, 1; question 3 and 1 have a figure.
TestRun ThreeQuestionRun(Switches switches) { return TestRun(NumberedBank(3, switches), {0.0F, 0.013F}); }

// Both events are presses in the Command2 array, and the second value picks the button: 0
// evaluates the run, 1 pages forward in the review. The tests deliver kReviewForward after
// kEvaluate.
constexpr UserEvent kEvaluate{UserAction::kCommand2, 0};
constexpr UserEvent kReviewForward{UserAction::kCommand2, 1};

// Entry i is the role of Label1(i), so the order must follow the control array. The role is
// expected in the description because the name is taken up by the caption.
const std::array<std::string, 5> kLabelRoles = {"Заглавие на теста", "Резултат", "Брой въведени отговори",
                                                "Проверка за налучкване", "Надпис на лентата за отговор"};

// Speaks with an empty RunState, so the labels' words have to come from the view alone. Comparing
// with the view's own captions instead of literals lets the same check run before and after the
// evaluation.
void ExpectLabelsSpeakTheirCaptions(const Controls& view) {
  const ControlsSpeech speech = Speak(view, RunState{});
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(speech.Label1[i].name, view.Label1[i].caption) << "Label1(" << i << ")";
    EXPECT_EQ(speech.Label1[i].description, kLabelRoles[i]) << "Label1(" << i << ")";
  }
}

TEST(AccessibleText, LabelsSpeakTheirCaptionsAndKeepTheirRoleInTheDescription) {
  TestRun run = ThreeQuestionRun({.guessing = '0'});
  ExpectLabelsSpeakTheirCaptions(run.view());
  EXPECT_EQ(Speak(run.view(), run.state()).Label1[2].name, "Въведени отговори: 0/3");

  AnswerRow(run, 0, true);
  EXPECT_EQ(Speak(run.view(), run.state()).Label1[2].name, "Въведени отговори: 1/3");
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  ExpectLabelsSpeakTheirCaptions(run.view());
  // One right row out of three is 33.3 percent, shown as 33%.
  EXPECT_EQ(Speak(run.view(), run.state()).Label1[1].name, "Резултат: 1/3 = 33%");
  EXPECT_EQ(Speak(run.view(), run.state()).Label1[3].name, "Частично!");
}

TEST(AccessibleText, ButtonsSpeakTheirCaptionsAndTextBoxesTheirRole) {
  TestRun run = ThreeQuestionRun({.guessing = '0'});
  const Controls& view = run.view();
  const ControlsSpeech speech = Speak(view, RunState{});
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(speech.Command1[i].name, view.Command1[i].caption);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(speech.Command2[i].name, view.Command2[i].caption);
  }
  // The two pairs of paging buttons share their captions; the descriptions
  // tell them apart.
  EXPECT_NE(speech.Command1[0].description, speech.Command2[1].description);
  EXPECT_NE(speech.Command1[1].description, speech.Command2[2].description);
  for (std::size_t s = 0; s < 5; ++s) {
    EXPECT_EQ(speech.Option1[s].name, view.Option1[s].caption);
  }
  // Index 0 is the question and 1 to 5 are the options A to E, which is why the text of option
  // slot s is found at Text2[s + 1] in the tests below.
  const std::vector<std::string> text2 = {"Въпрос",    "Отговор A", "Отговор B",      "Отговор C",
                                          "Отговор D", "Отговор E", "Завършена фраза"};
  for (std::size_t i = 0; i < text2.size(); ++i) {
    EXPECT_EQ(speech.Text2[i].name, text2[i]);
  }
  EXPECT_EQ(speech.Text1[0].name, "Описание");
  EXPECT_EQ(speech.Picture1.name, "Въведен отговор");
  EXPECT_EQ(speech.Picture2.name, "Чертеж към въпроса");
}

TEST(AccessibleText, WhileAnsweringTheStripSaysWhetherTheRowIsAnswered) {
  TestRun run = ThreeQuestionRun({.guessing = '0'});
  EXPECT_EQ(Speak(run.view(), run.state()).Picture1.description, "без отговор");
  EXPECT_EQ(Speak(run.view(), run.state()).Picture2.description, "има чертеж");

  // The row is answered wrongly on purpose: the strip may say that there is an answer, but not yet
  // whether it is right.
  AnswerRow(run, 0, false);
  ControlsSpeech speech = Speak(run.view(), run.state());
  EXPECT_EQ(speech.Picture1.description, "отговорено");
  // Every option button is green while answering; the colour says nothing,
  // and the checked state is the toolkit's to announce.
  for (std::size_t s = 0; s < 5; ++s) {
    EXPECT_EQ(speech.Option1[s].description, "") << "slot " << s;
    EXPECT_EQ(speech.Text2[s + 1].description, "") << "text of slot " << s;
  }

  // Row 1 shows question 2, the one without a figure. Going back to row 0 then proves that the
  // strip follows the row shown and that the earlier answer was kept.
  run.GoTo(1);
  speech = Speak(run.view(), run.state());
  EXPECT_EQ(speech.Picture1.description, "без отговор");
  EXPECT_EQ(speech.Picture2.description, "няма чертеж");
  run.GoTo(0);
  EXPECT_EQ(Speak(run.view(), run.state()).Picture1.description, "отговорено");
}

// One page of the review with its expected words. An empty string in options is an expectation
// too: that slot must have no description.
struct ReviewCase {
  std::string name;
  std::array<std::string, 4> options;  // descriptions of slots A to D
  std::string strip;
};

TEST(AccessibleText, InReviewEachColourIsSaidInWords) {
  // The loop below walks through the review, so review paging is switched on.
  TestRun run = ThreeQuestionRun({.guessing = '0', .paging = '1'});
  AnswerRow(run, 0, false);
  const int wrong = static_cast<int>(run.state().List2[kMarkedSlot].Value(0));
  const int key0 = run.SlotShowing(KeyAt(run, 0));
  AnswerRow(run, 2, true);
  const int right = static_cast<int>(run.state().List2[kMarkedSlot].Value(2));
  // The slots become array indexes below, where a -1 cast to std::size_t would point far outside
  // the array. Two different slots are needed as well, or the second text written to row0 would
  // replace the first.
  ASSERT_TRUE(wrong >= 0 && key0 >= 0 && right >= 0 && wrong != key0);

  // Slots left empty are neither chosen nor correct. With wrong = 1 and key0 = 2, row0 becomes "",
  // "избран, грешен", "верен отговор", "".
  std::array<std::string, 4> row0{};
  row0[static_cast<std::size_t>(wrong)] = "избран, грешен";
  row0[static_cast<std::size_t>(key0)] = "верен отговор";
  std::array<std::string, 4> row2{};
  row2[static_cast<std::size_t>(right)] = "избран, верен";
  const std::vector<ReviewCase> pages = {
      {"row 1, answered wrong", row0, "грешен"},
      {"row 2, not answered", {}, "без отговор"},
      {"row 3, answered right", row2, "верен"},
  };
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  for (std::size_t r = 0; r < pages.size(); ++r) {
    SCOPED_TRACE(pages[r].name);
    // The evaluation is expected to show row 0 by itself, so the first page is checked without
    // paging.
    if (r > 0) {
      ASSERT_TRUE(Deliver(run.window(), kReviewForward));
    }
    const ControlsSpeech speech = Speak(run.view(), run.state());
    for (std::size_t s = 0; s < 4; ++s) {
      EXPECT_EQ(speech.Option1[s].description, pages[r].options[s]) << "slot " << s;
      EXPECT_EQ(speech.Text2[s + 1].description, pages[r].options[s]) << "text of slot " << s;
    }
    EXPECT_EQ(speech.Picture1.description, pages[r].strip);
  }
}

}  // namespace
}  // namespace marvolin::testing
