/*
 * Checks the preview that puts the marked option into the gap of the question's text. Each test
 * sets the text of question 3, which stride 2 shows first, marks an option and reads the preview
 * from Text2[6]. Question and option texts are replaced before the run is built.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/fixture_bank.h"

namespace marvolin::testing {
namespace {

struct PhraseCase {
  std::string question;
  std::string option;
  std::string preview;
};

class ComposePhraseTest : public ::testing::TestWithParam<PhraseCase> {};

// Row 0 of a three-question run shows question 3; the option is marked there.
TEST_P(ComposePhraseTest, FillsTheFirstGapWithTheMarkedOption) {
  const PhraseCase& c = GetParam();
  // Phrase switch 1 turns the preview on; guessing switch 0 leaves out the copy, so the run has
  // three questions.
  BankDocument document = NumberedBank(3, {.phrase = '1', .guessing = '0'});
  document.questions[2].text = c.question;
  document.questions[2].options = {c.option, "друго"};
  TestRun run(document, {0.0F});
  // The slot is looked up by text, because the options are shown in a drawn order.
  run.window().SelectOption(run.SlotShowing(c.option));
  EXPECT_EQ(run.view().Text2[6].text, c.preview);
  // The question's own text keeps its gap.
  EXPECT_EQ(run.view().Text2[0].text, c.question);
}

// The preview is the text before the first underscore, a blank, the option, a blank, and the text
// from the fourth character after that underscore. So "un___able" loses the a, and "___." loses
// its full stop. Without an underscore the option follows the whole text.
INSTANTIATE_TEST_SUITE_P(
    Examples, ComposePhraseTest,
    ::testing::Values(PhraseCase{"I ___ a student.", "am", "I  am a student."},
                      PhraseCase{"Paris is the capital of ___.", "France", "Paris is the capital of  France "},
                      PhraseCase{"___ is a noun.", "table", " table is a noun."},
                      PhraseCase{"un___able", "believ", "un believ ble"},
                      PhraseCase{"A ___ B ___ C", "x", "A  x B ___ C"},
                      PhraseCase{"Краят е ___", "тук", "Краят е  тук "},
                      PhraseCase{"Аз ___ксъм тук", "съм", "Аз  съм съм тук"}, PhraseCase{"_", "само", " само "},
                      PhraseCase{"Без празно място", "x", "Без празно място x "},
                      PhraseCase{"Той е ___.", "  с интервали  ", "Той е    с интервали   "}));

TEST(ComposePhrase, AnotherOptionReplacesTheWholePreview) {
  BankDocument document = NumberedBank(3, {.phrase = '1', .guessing = '0'});
  document.questions[2].text = "Той ___ вкъщи.";
  document.questions[2].options = {"е", "беше"};
  TestRun run(document, {0.0F});
  run.window().SelectOption(run.SlotShowing("е"));
  // Built from the question again, not from the last preview, which no longer has a gap.
  run.window().SelectOption(run.SlotShowing("беше"));
  EXPECT_EQ(run.view().Text2[6].text, "Той  беше вкъщи.");
}

TEST(ComposePhrase, OnlyASwitchOfExactlyOneComposes) {
  for (char phrase : {'0', '2', 'a'}) {
    BankDocument document = NumberedBank(3, {.phrase = phrase, .guessing = '0'});
    document.questions[2].text = "Той ___ вкъщи.";
    TestRun run(document, {0.0F});
    run.window().SelectOption(0);
    EXPECT_EQ(run.view().Text2[6].text, "") << "switch " << phrase;
  }
}

}  // namespace
}  // namespace marvolin::testing
