/*
 * Checks what a screen reader is told about the test window. The tests make a TestRun over a small
 * numbered bank with fixed draws, move it with AnswerRow, AnswerWith, GoTo or Deliver, and compare
 * what Speak makes of its view and state with exact Bulgarian sentences. Speak is called again
 * after a step, since an earlier result tells the state before it. A SpeechContext adds what is
 * news at one moment, such as a first answer, an evaluation or a notice. Rows count from 0 in the
 * calls and from 1 in the spoken words.
 */
#include "shell/accessible_text.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "shell/user_events.h"
#include "support/answering.h"
#include "support/fixture_bank.h"

namespace marvolin::testing {
namespace {

using namespace std::string_literals;

// Three questions shown in the order 3, 2, 1; question 3 has a figure, 2 none,
// 1 a figure with its description.
TestRun ThreeQuestionRun(Switches switches) { return TestRun(NumberedBank(3, switches), {0.0F, 0.013F}); }

// The Command2 buttons are told apart by index: 0 evaluates the test, and 1 turns to the next page
// of the review.
constexpr UserEvent kEvaluate{UserAction::kCommand2, 0};
constexpr UserEvent kReviewForward{UserAction::kCommand2, 1};

// In the order of Label1's indexes, so a role's place here must match its label's.
const std::array<std::string, 5> kLabelRoles = {"Заглавие на теста", "Резултат", "Брой въведени отговори",
                                                "Проверка за налучкване", "Надпис на лентата за отговор"};

// Takes the expected names from the view's own captions, so it holds before and after the
// evaluation, when the captions have changed. The descriptions must stay the same throughout.
void ExpectLabelsSpeakTheirCaptions(const TestRun& run) {
  const Controls& view = run.view();
  const ControlsSpeech speech = Speak(view, run.state());
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(speech.Label1[i].name, view.Label1[i].caption) << "Label1(" << i << ")";
    EXPECT_EQ(speech.Label1[i].description, kLabelRoles[i]) << "Label1(" << i << ")";
  }
}

TEST(AccessibleText, LabelsSpeakTheirCaptionsAndKeepTheirRoleInTheDescription) {
  // With guessing '0' the run has just the bank's three rows. With NumberedBank's default
  // switches, used further down, three questions give four rows.
  TestRun run = ThreeQuestionRun({.guessing = '0'});
  ExpectLabelsSpeakTheirCaptions(run);
  EXPECT_EQ(Speak(run.view(), run.state()).Label1[2].name, "Въведени отговори: 0/3");

  AnswerRow(run, 0, true);
  EXPECT_EQ(Speak(run.view(), run.state()).Label1[2].name, "Въведени отговори: 1/3");
  // Asserted rather than expected, as the checks below make sense only once the evaluation has
  // happened.
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  ExpectLabelsSpeakTheirCaptions(run);
  // One right answer of three is 33.3 percent, shown as 33.
  EXPECT_EQ(Speak(run.view(), run.state()).Label1[1].name, "Резултат: 1/3 = 33%");
  EXPECT_EQ(Speak(run.view(), run.state()).Label1[3].name, "Частично!");
}

TEST(AccessibleText, ButtonsSpeakTheirCaptionsAndTextBoxesTheirRole) {
  TestRun run = ThreeQuestionRun({.guessing = '0'});
  const Controls& view = run.view();
  const ControlsSpeech speech = Speak(view, run.state());
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(speech.Command1[i].name, view.Command1[i].caption);
  }
  // Command2[0] is the evaluation button and 1 and 2 are paging buttons, so the two pairs compared
  // below are Command1[0] with Command2[1], and Command1[1] with Command2[2].
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(speech.Command2[i].name, view.Command2[i].caption);
  }
  // The two pairs of paging buttons share their captions; the descriptions
  // tell them apart.
  EXPECT_NE(speech.Command1[0].description, speech.Command2[1].description);
  EXPECT_NE(speech.Command1[1].description, speech.Command2[2].description);
  // In the order of Text2's indexes: 0 is the question, 1 to 5 are the options and 6 the completed
  // phrase. The box for option E keeps its name although these questions have four options.
  const std::vector<std::string> text2 = {"Въпрос 1 от 3", "Отговор A", "Отговор B",      "Отговор C",
                                          "Отговор D",     "Отговор E", "Завършена фраза"};
  for (std::size_t i = 0; i < text2.size(); ++i) {
    EXPECT_EQ(speech.Text2[i].name, text2[i]);
  }
  EXPECT_EQ(speech.Text1[0].name, "Описание");
  // The title, from where the focus starts, and the way on to the question.
  EXPECT_EQ(speech.Text1[0].description, "Тест. Клавишът Tab води към въпроса");
  EXPECT_EQ(speech.Picture1.name, "Въведен отговор");
}

// Row 1 shows question 3, whose options are "3-1;" .. "3-4;".
TEST(AccessibleText, OptionButtonsSayTheirSlotTheirWholeOptionAndTheMark) {
  TestRun run = ThreeQuestionRun({.guessing = '0'});
  ControlsSpeech speech = Speak(run.view(), run.state());
  for (std::size_t s = 0; s < 4; ++s) {
    // Slot s is the button Option1[s] and the box Text2[s + 1], because Text2[0] holds the
    // question.
    EXPECT_EQ(speech.Option1[s].name, "Отговор " + std::string(1, "ABCDE"[s]) + ": " + run.view().Text2[s + 1].text);
  }
  AnswerWith(run, 0, "3-2;");
  // The order of the options on the page need not be the bank's, so the slot is looked up by the
  // option's text.
  const auto marked = static_cast<std::size_t>(run.SlotShowing("3-2;"));
  speech = Speak(run.view(), run.state());
  // The button's checked state says the mark; no word repeats it.
  EXPECT_EQ(speech.Option1[marked].name, "Отговор " + std::string(1, "ABCDE"[marked]) + ": 3-2;");
  // The count is said once, by the marked button, right after the row's first answer.
  EXPECT_EQ(speech.Option1[marked].description, "");
  // The same state spoken with answered_now: the count comes from the context, not from a change
  // in the run.
  speech = Speak(run.view(), run.state(), {.answered_now = true});
  EXPECT_EQ(speech.Option1[marked].description, "Въведени отговори: 1 от 3 въпроса");
  // Any other slot will do; the remainder keeps it among the four in use, so slot 3 is followed by
  // 0.
  EXPECT_EQ(speech.Option1[(marked + 1) % 4].description, "");
}

// One page and the words expected for it. A '?' in `page` stands for the letter of the slot that
// shows the answer, which is known only once the run exists.
struct PageCase {
  std::string name;
  int row;
  std::string answer;  // empty: none
  SpeechContext context;
  // The box's name: the place of the question, after the news from the context if there is any.
  std::string position;
  std::string page;
};

TEST(AccessibleText, TheQuestionBoxSaysThePlaceAndWhatThePageShows) {
  // Rows 0 and 2 have a figure and row 1 has none. The context changes only the position, never
  // the page's words: missing_slot 4 is spoken as the letter E, and page_end puts the first or the
  // last question before the place.
  const std::vector<PageCase> cases = {
      {"first row, no answer, a figure",
       0,
       "",
       {},
       "Въпрос 1 от 3",
       "4 отговора. Без отговор. Въведени отговори: 0 от 3 въпроса. Чертеж към въпроса"},
      {"second row, no figure",
       1,
       "",
       {},
       "Въпрос 2 от 3",
       "4 отговора. Без отговор. Въведени отговори: 0 от 3 въпроса"},
      {"an answered row whose figure the author described",
       2,
       "1-3;",
       {},
       "Въпрос 3 от 3",
       "4 отговора. Избран Отговор ?: 1-3;. Въведени отговори: 1 от 3 въпроса. Чертеж към въпроса. Чертеж към "
       "въпрос 1"},
      {"a page key at the first question",
       0,
       "",
       {.page_end = PageEnd::kFirst},
       "Първи въпрос. Въпрос 1 от 3",
       "4 отговора. Без отговор. Въведени отговори: 0 от 3 въпроса. Чертеж към въпроса"},
      {"a page key at the last question",
       2,
       "",
       {.page_end = PageEnd::kLast},
       "Последен въпрос. Въпрос 3 от 3",
       "4 отговора. Без отговор. Въведени отговори: 0 от 3 въпроса. Чертеж към въпроса. Чертеж към въпрос 1"},
      {"a digit beyond the options",
       1,
       "",
       {.missing_slot = 4},
       "Въпросът няма отговор E. Въпрос 2 от 3",
       "4 отговора. Без отговор. Въведени отговори: 0 от 3 въпроса"},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case, so one case's answer is not counted in the next one's "въведени
    // отговори".
    TestRun run = ThreeQuestionRun({.guessing = '0'});
    if (!c.answer.empty()) {
      AnswerWith(run, c.row, c.answer);
    }
    // Turned to after the answer, so the box is read on the case's own row.
    run.GoTo(c.row);
    const Speech box = Speak(run.view(), run.state(), c.context).Text2[0];
    EXPECT_EQ(box.name, c.position);
    std::string page = c.page;
    if (const auto mark = page.find('?'); mark != std::string::npos) {
      // Slot 1, for example, turns "Отговор ?" into "Отговор B". The sign and the letter are one
      // byte each, so the Cyrillic around them stays whole.
      page[mark] = "ABCDE"[run.SlotShowing(c.answer)];
    }
    EXPECT_EQ(box.description, page);
  }
}

TEST(AccessibleText, InPhraseModeThePageSaysTheCompletedPhrase) {
  TestRun run = ThreeQuestionRun({.phrase = '1', .guessing = '0'});
  AnswerWith(run, 0, "3-1;");
  // Copied, as a later answer changes the view's text. The blanks at its end are cut below by
  // erasing from one past the last other character; if there were only blanks, npos + 1 is 0 and
  // the whole text would go.
  std::string phrase = run.view().Text2[6].text;
  ASSERT_FALSE(phrase.empty());
  // Said as one line, without the blanks at its end.
  phrase.erase(phrase.find_last_not_of(' ') + 1);
  const ControlsSpeech speech = Speak(run.view(), run.state());
  // The full stops on both sides show that the phrase is a sentence of its own, placed directly
  // before the count.
  EXPECT_NE(speech.Text2[0].description.find(". " + phrase + ". Въведени отговори: 1 от 3 въпроса"), std::string::npos)
      << speech.Text2[0].description;
  // The marked button says it after each mark, and first with the new count.
  const auto marked = static_cast<std::size_t>(run.SlotShowing("3-1;"));
  EXPECT_EQ(speech.Option1[marked].description, phrase);
  EXPECT_EQ(Speak(run.view(), run.state(), {.answered_now = true}).Option1[marked].description,
            phrase + ". Въведени отговори: 1 от 3 въпроса");
  // The row already has an answer, so this one replaces it: the phrase changes, and the words
  // below carry no count.
  AnswerWith(run, 0, "3-2;");
  const std::string changed = run.view().Text2[6].text.substr(0, run.view().Text2[6].text.find_last_not_of(' ') + 1);
  // Without this check the comparison below would also pass if the phrase had stayed as it was.
  EXPECT_NE(changed, phrase);
  EXPECT_EQ(Speak(run.view(), run.state()).Option1[static_cast<std::size_t>(run.SlotShowing("3-2;"))].description,
            changed);
}

TEST(AccessibleText, AfterTheEvaluationTheQuestionBoxSaysTheScoreAndTheVerdictFirst) {
  TestRun run = ThreeQuestionRun({.guessing = '0'});
  AnswerRow(run, 0, true);
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  // The score opens the name of the question box, before the place.
  EXPECT_EQ(Speak(run.view(), run.state(), {.evaluated_now = true}).Text2[0].name,
            "Резултат: 1 от 3, 33 процента. Въпрос 1 от 3");
  // A later look at the page says it once, after the marks and before the
  // explanation.
  const Speech later = Speak(run.view(), run.state()).Text2[0];
  // Without evaluated_now the name holds the place alone, and the score moves to the description.
  EXPECT_EQ(later.name, "Въпрос 1 от 3");
  EXPECT_NE(later.description.find(", верен. Резултат: 1 от 3, 33 процента. Обяснение: "), std::string::npos)
      << later.description;
  // The first and the last find agree only if the word occurs once; the check above has already
  // shown that it is there.
  EXPECT_EQ(later.description.find("Резултат"), later.description.rfind("Резултат")) << later.description;

  // With the guessing check on, its verdict follows the score.
  TestRun guessed(NumberedBank(3), {DrawForStride(4, 3), 0.013F});
  // Evaluated without an answer, so the score is 0 of 4; the fourth row comes from the guessing
  // check.
  ASSERT_TRUE(Deliver(guessed.window(), kEvaluate));
  EXPECT_EQ(Speak(guessed.view(), guessed.state(), {.evaluated_now = true}).Text2[0].name,
            "Резултат: 0 от 4, 0 процента. Проверка за налучкване: Частично! Въпрос 1 от 4");
}

TEST(AccessibleText, AResultsCodeIsSpelledRightAfterTheScore) {
  TestRun guessed(NumberedBank(3), {DrawForStride(4, 3), 0.013F});
  ASSERT_TRUE(Deliver(guessed.window(), kEvaluate));
  // Signs of the code are spoken one by one and its hyphens become pauses: "K7M2P-XW9QR-3B" is
  // said as "K 7 M 2 P, X W 9 Q R, 3 B".
  const SpeechContext evaluated{.evaluated_now = true, .result_code = "K7M2P-XW9QR-3B"};
  EXPECT_EQ(
      Speak(guessed.view(), guessed.state(), evaluated).Text2[0].name,
      "Резултат: 0 от 4, 0 процента. Код на резултата: K 7 M 2 P, X W 9 Q R, 3 B. Проверка за налучкване: Частично! "
      "Въпрос 1 от 4");
  // A later page says it again with the score.
  const Speech later = Speak(guessed.view(), guessed.state(), {.result_code = "K7M2P-XW9QR-3B"}).Text2[0];
  // The code is still passed in the context, but without evaluated_now it does not enter the name.
  EXPECT_EQ(later.name, "Въпрос 1 от 4");
  // A later page says it once, with the score.
  EXPECT_NE(later.description.find("Няма въведен отговор! Резултат: 0 от 4, 0 процента. Код на резултата: K 7 M 2 P, "
                                   "X W 9 Q R, 3 B. Проверка за налучкване: Частично!"),
            std::string::npos)
      << later.description;
}

TEST(AccessibleText, AReviewPageSaysTheMarksAndTheExplanation) {
  // The tests here that page through the review set paging to '1'.
  TestRun run = ThreeQuestionRun({.guessing = '0', .paging = '1'});
  AnswerWith(run, 0, "3-1;");  // question 3's key is 3-4;
  AnswerWith(run, 2, "1-2;");  // question 1's key
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  // Gives the letter of the slot for a text on the page now shown, so it is called again after
  // each turn of the page.
  const auto slot = [&](const std::string& text) { return std::string(1, "ABCDE"[run.SlotShowing(text)]); };
  const std::string score = ". Резултат: 1 от 3, 33 процента";
  // The score is absent from this description because the name has just said it. A wrong answer is
  // followed by the right option; on the last page below, where the answer is right, only the
  // chosen option is said.
  EXPECT_EQ(Speak(run.view(), run.state(), {.evaluated_now = true}).Text2[0].description,
            "Избран Отговор " + slot("3-1;") + ": 3-1;, грешен. Верен Отговор " + slot("3-4;") +
                ": 3-4;. Обяснение: Обяснение на въпрос 3 Край. Чертеж към въпроса");
  EXPECT_EQ(Speak(run.view(), run.state()).Text1[0].name, "Обяснение");
  ASSERT_TRUE(Deliver(run.window(), kReviewForward));
  // Question 2 was left without an answer. The sentence already ends in an exclamation mark, so no
  // full stop comes before the score.
  EXPECT_EQ(Speak(run.view(), run.state()).Text2[0].description, "Няма въведен отговор! Резултат: 1 от 3, 33 процента");
  ASSERT_TRUE(Deliver(run.window(), kReviewForward));
  EXPECT_EQ(Speak(run.view(), run.state()).Text2[0].description,
            "Избран Отговор " + slot("1-2;") + ": 1-2;, верен" + score +
                ". Обяснение: Обяснение на въпрос 1 Край. Чертеж към въпроса. Чертеж към въпрос 1");

  // The author's message in review is named so, and called no explanation.
  ASSERT_TRUE(Deliver(run.window(), UserEvent{UserAction::kAuthor, 0}));
  // Spoken again, since the author's message has taken the place of the explanation in Text1[0].
  const ControlsSpeech author = Speak(run.view(), run.state());
  EXPECT_EQ(author.Text1[0].name, "Автор");
  EXPECT_EQ(author.Text1[0].description, "Тест");
  EXPECT_EQ(author.Text2[0].description.find("Обяснение"), std::string::npos) << author.Text2[0].description;
}

// Options a spelling question tells apart by a hyphen or a capital alone.
TEST(AccessibleText, OptionsThatSoundAlikeSayWhatTellsThemApart) {
  BankDocument bank = NumberedBank(1, {.guessing = '0', .paging = '1'});
  bank.questions[0].options = {"полуостров", "полу-остров", "Полуостров", "остров"};
  // Counts from 1, so the key is the first option, "полуостров".
  bank.questions[0].correct = 1;
  TestRun run(bank, {0.0F, 0.013F});
  // Three options differ only in the hyphen or the capital, so each of them is told both its
  // joining and its first letter. "остров" differs in sound and gets no words.
  const std::map<std::string, std::string> words = {{"полуостров", "слято; с малка буква"},
                                                    {"полу-остров", "с малко тире; с малка буква"},
                                                    {"Полуостров", "слято; с главна буква"},
                                                    {"остров", ""}};
  // Options are found by their text, so the checks do not depend on the order in which the page
  // shows them.
  const auto slot = [&](const std::string& text) { return static_cast<std::size_t>(run.SlotShowing(text)); };
  const auto letter = [&](const std::string& text) { return std::string(1, "ABCDE"[slot(text)]); };
  ControlsSpeech speech = Speak(run.view(), run.state());
  for (const auto& [option, said] : words) {
    SCOPED_TRACE(option);
    // The words follow the option after a comma, and an option without words gets no comma either.
    const std::string name = "Отговор " + letter(option) + ": " + option + (said.empty() ? "" : ", " + said);
    EXPECT_EQ(speech.Option1[slot(option)].name, name);
    EXPECT_EQ(speech.Text2[slot(option) + 1].description, said);
  }
  AnswerWith(run, 0, "полу-остров");
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  speech = Speak(run.view(), run.state(), {.evaluated_now = true});
  // The words stay with both the chosen and the right option in review, before the verdict.
  // Otherwise the sentence would name two options that sound the same.
  EXPECT_NE(speech.Text2[0].description.find("Избран Отговор " + letter("полу-остров") +
                                             ": полу-остров, с малко тире; с малка буква, грешен. Верен Отговор " +
                                             letter("полуостров") + ": полуостров, слято; с малка буква."),
            std::string::npos)
      << speech.Text2[0].description;
  // What tells the option apart comes first, and its mark follows as a sentence of its own.
  EXPECT_EQ(speech.Text2[slot("полу-остров") + 1].description, "с малко тире; с малка буква. избран, грешен");
}

// Signs a screen reader reads wrong or not at all are said in words; the
// boxes show them as written.
TEST(AccessibleText, TheGapUnitsAndNamesAreSaidInWords) {
  // Phrase mode is on so that the box of the completed phrase, Text2[6], can be checked as well.
  BankDocument bank = NumberedBank(1, {.phrase = '1', .guessing = '0', .paging = '1'});
  bank.questions[0].text = "Страната AB е ___ дълга.";
  // Three options with something to put in words, an abbreviated unit, a degree sign and a square
  // unit, and one plain number that is read well as it stands.
  bank.questions[0].options = {"25см.;", "90\u00B0", "1 кв.см", "4"};
  bank.questions[0].correct = 1;
  bank.questions[0].explanation = {"Лицето е AH \u00B7 BH = 2 : 3"};
  TestRun run(bank, {0.0F, 0.013F});
  const auto slot = [&](const std::string& text) { return static_cast<std::size_t>(run.SlotShowing(text)); };
  const auto letter = [&](const std::string& text) { return std::string(1, "ABCDE"[slot(text)]); };
  ControlsSpeech speech = Speak(run.view(), run.state());
  // The spoken text is a field of the speech: the letters AB are spelled as they are named, and
  // the gap is said as an empty place.
  EXPECT_EQ(speech.Text2[0].text, "Страната А Бе е празно място дълга.");
  // The view keeps AB as the author wrote it; only the speech has the words.
  EXPECT_EQ(run.view().Text2[0].text.substr(0, 21), "Страната AB е ___ дълга."s.substr(0, 21));
  // Empty words mean that nothing has to be said differently. The spoken text of the box is then
  // empty, while the button's name uses the option itself.
  const std::map<std::string, std::string> said = {
      {"25см.;", "25 сантиметра;"}, {"90\u00B0", "90 градуса"}, {"1 кв.см", "1 квадратен сантиметър"}, {"4", ""}};
  for (const auto& [option, words] : said) {
    SCOPED_TRACE(option);
    EXPECT_EQ(speech.Option1[slot(option)].name, "Отговор " + letter(option) + ": " + (words.empty() ? option : words));
    EXPECT_EQ(speech.Text2[slot(option) + 1].text, words);
  }
  AnswerWith(run, 0, "90\u00B0");
  speech = Speak(run.view(), run.state());
  EXPECT_NE(speech.Text2[0].description.find("Избран Отговор " + letter("90\u00B0") + ": 90 градуса"),
            std::string::npos)
      << speech.Text2[0].description;
  // The chosen option reaches the completed phrase too, and there as well it is said in words.
  EXPECT_NE(speech.Text2[6].text.find("90 градуса"), std::string::npos) << speech.Text2[6].text;
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  speech = Speak(run.view(), run.state(), {.evaluated_now = true});
  // The explanation goes the same way: the dot between AH and BH is said as "по" and the colon as
  // "към".
  EXPECT_NE(speech.Text2[0].description.find("Обяснение: Лицето е А Аш по Бе Аш = 2 към 3"), std::string::npos)
      << speech.Text2[0].description;
}

// Options a doubled or a voiced consonant tells apart are spelled, in
// review too.
TEST(AccessibleText, OptionsThatDifferInALetterTheEarMissesAreSpelled) {
  BankDocument bank = NumberedBank(1, {.guessing = '0', .paging = '1'});
  // The first two differ in one consonant, "з" or "с" before the second "с", and "весел" is like
  // none of the others.
  bank.questions[0].options = {"разсеян", "рассеян", "разсеяна", "весел"};
  bank.questions[0].correct = 1;
  TestRun run(bank, {0.0F, 0.013F});
  const auto slot = [&](const std::string& text) { return static_cast<std::size_t>(run.SlotShowing(text)); };
  const auto letter = [&](const std::string& text) { return std::string(1, "ABCDE"[slot(text)]); };
  ControlsSpeech speech = Speak(run.view(), run.state());
  // The two options are spelled from their own side, one by its double letter and the other by its
  // "з".
  EXPECT_EQ(speech.Option1[slot("рассеян")].name, "Отговор " + letter("рассеян") + ": рассеян, с две „с“");
  EXPECT_EQ(speech.Option1[slot("разсеян")].name, "Отговор " + letter("разсеян") + ": разсеян, със „з“");
  // An option that sounds like no other gets nothing added to its name.
  EXPECT_EQ(speech.Option1[slot("весел")].name, "Отговор " + letter("весел") + ": весел");
  // The wrong one of the pair is chosen, so the review has to name both in one description, where
  // the spelling alone tells them apart by ear.
  AnswerWith(run, 0, "рассеян");
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  speech = Speak(run.view(), run.state(), {.evaluated_now = true});
  EXPECT_NE(speech.Text2[0].description.find("Избран Отговор " + letter("рассеян") +
                                             ": рассеян, с две „с“, грешен. Верен Отговор " + letter("разсеян") +
                                             ": разсеян, със „з“."),
            std::string::npos)
      << speech.Text2[0].description;
}

// A key that changes nothing on screen says why, or the keys, before the
// page's place; the option buttons stand in a group named for them.
TEST(AccessibleText, AKeyThatChangesNothingSaysAWord) {
  TestRun run = ThreeQuestionRun({.guessing = '0'});
  // The run itself does not change between these rows; only the notice does. kNone adds nothing,
  // and the others put one sentence before the place.
  const std::vector<std::pair<Notice, std::string>> notices = {
      {Notice::kNone, "Въпрос 1 от 3"},
      {Notice::kNoReviewPages, "Прегледът няма други страници. Въпрос 1 от 3"},
      {Notice::kReviewKeepsMarks, "В прегледа отговорите не се променят. Въпрос 1 от 3"},
  };
  for (const auto& [notice, name] : notices) {
    EXPECT_EQ(Speak(run.view(), run.state(), {.notice = notice}).Text2[0].name, name);
  }
  const std::string help = Speak(run.view(), run.state(), {.notice = Notice::kKeys}).Text2[0].name;
  // Only the beginning and the end of the help are compared, so the keys named between them can
  // change without a change here.
  EXPECT_TRUE(help.starts_with("Клавиши: Page Down")) << help;
  EXPECT_TRUE(help.ends_with("F1, тази помощ. Въпрос 1 от 3")) << help;
  // Compares the whole Speech: the group has a name, and its two other fields are empty.
  EXPECT_EQ(Speak(run.view(), run.state()).Frame1, (Speech{"Отговори", "", ""}));
}

TEST(AccessibleText, AfterEachCommandTheFocusGoesWhereItsNewsIsSaid) {
  // The target depends on the event alone, so no run is needed. Paging and evaluation lead to the
  // question box, which says the place and the score; a mark leads to the marked button, which
  // says the count or the phrase, and the author's message to the box that shows it.
  const std::vector<std::pair<UserEvent, FocusTarget>> cases = {
      {{UserAction::kCommand1, 0}, FocusTarget::kQuestionBox},
      {{UserAction::kCommand1, 1}, FocusTarget::kQuestionBox},
      {kEvaluate, FocusTarget::kQuestionBox},
      {kReviewForward, FocusTarget::kQuestionBox},
      {{UserAction::kCommand2, 2}, FocusTarget::kQuestionBox},
      {{UserAction::kOption1, 3}, FocusTarget::kMarkedOption},
      {{UserAction::kAuthor, 0}, FocusTarget::kDescriptionBox},
      {{UserAction::kExit, 0}, FocusTarget::kStays},
  };
  for (const auto& [event, target] : cases) {
    EXPECT_EQ(FocusAfter(event), target) << "action " << static_cast<int>(event.action) << ", index " << event.index;
  }
}

TEST(AccessibleText, WhileAnsweringTheStripSaysWhetherTheRowIsAnswered) {
  TestRun run = ThreeQuestionRun({.guessing = '0'});
  EXPECT_EQ(Speak(run.view(), run.state()).Picture1.description, "без отговор");
  EXPECT_EQ(Speak(run.view(), run.state()).Picture2.name, "Чертеж към въпроса");

  // A wrong answer on purpose: while answering, the strip says only that there is one and does not
  // give away whether it is right.
  AnswerRow(run, 0, false);
  ControlsSpeech speech = Speak(run.view(), run.state());
  EXPECT_EQ(speech.Picture1.description, "отговорено");
  // Every option button is green while answering; the colour says nothing,
  // and the checked state is the toolkit's to announce.
  for (std::size_t s = 0; s < 5; ++s) {
    EXPECT_EQ(speech.Option1[s].description, "") << "slot " << s;
    EXPECT_EQ(speech.Text2[s + 1].description, "") << "text of slot " << s;
  }

  // The strip tells about the row shown, so it changes with the page and has its old words again
  // on the way back to row 0.
  run.GoTo(1);
  speech = Speak(run.view(), run.state());
  EXPECT_EQ(speech.Picture1.description, "без отговор");
  EXPECT_EQ(speech.Picture2.name, "Няма чертеж");
  run.GoTo(0);
  EXPECT_EQ(Speak(run.view(), run.state()).Picture1.description, "отговорено");
}

// The figure box says what the author wrote about the figure; the question
// box, where the pupil reads the question, says it after the word that there
// is a figure, at the end of the page's words.
TEST(AccessibleText, TheFigureIsSaidInTheAuthorsWords) {
  // What is expected of one row's figure, used both while answering and for the checks on its box
  // and on the question box.
  struct Page {
    int row;
    const char* figure_name;
    const char* figure_words;
    const char* in_question;  // what the question box says of the figure
  };
  TestRun run = ThreeQuestionRun({.guessing = '0', .paging = '1'});
  // The three kinds of page: a figure without a description, no figure, and a figure the author
  // described.
  const std::vector<Page> pages = {
      {0, "Чертеж към въпроса", "", ". Чертеж към въпроса"},
      {1, "Няма чертеж", "", ""},
      {2, "Чертеж към въпроса", "Чертеж към въпрос 1", ". Чертеж към въпроса. Чертеж към въпрос 1"},
  };
  // Speaks the page now shown, so the caller has to turn to the row first; `where` only marks the
  // failure message.
  const auto check = [&run](const Page& page, const char* where) {
    const ControlsSpeech speech = Speak(run.view(), run.state());
    EXPECT_EQ(speech.Picture2.name, page.figure_name) << where << " row " << page.row;
    EXPECT_EQ(speech.Picture2.description, page.figure_words) << where << " row " << page.row;
    const std::string& question = speech.Text2[0].description;
    // An empty text needs a check of its own, because ends_with is true for it whatever the box
    // says. Here the word must not occur at all.
    if (*page.in_question == '\0') {
      EXPECT_EQ(question.find("Чертеж"), std::string::npos) << where << ": " << question;
    } else {
      // Last, after the mark and the count.
      EXPECT_TRUE(question.ends_with(page.in_question)) << where << ": " << question;
    }
  };
  for (const Page& page : pages) {
    run.GoTo(page.row);
    check(page, "answering");
  }
  // The review shows the same figures, and says the same of them.
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  // The review starts at row 0 again, so two steps forward lead to row 2, whose figure has a
  // description.
  ASSERT_TRUE(Deliver(run.window(), kReviewForward));
  ASSERT_TRUE(Deliver(run.window(), kReviewForward));
  EXPECT_EQ(Speak(run.view(), run.state()).Picture2.description, "Чертеж към въпрос 1");
  // Command2 with index 2 goes one page back, to row 1, which has no figure.
  ASSERT_TRUE(Deliver(run.window(), UserEvent{UserAction::kCommand2, 2}));
  EXPECT_EQ(Speak(run.view(), run.state()).Picture2.name, "Няма чертеж");
}

// One page of the review: the words expected for the option slots and for the answer strip.
struct ReviewCase {
  std::string name;
  std::array<std::string, 4> options;  // descriptions of slots A to D
  std::string strip;
};

TEST(AccessibleText, InReviewEachColourIsSaidInWords) {
  TestRun run = ThreeQuestionRun({.guessing = '0', .paging = '1'});
  AnswerRow(run, 0, false);
  // The marked slot of row 0 as the run's state holds it, so the test need not know which wrong
  // option AnswerRow picked.
  const int wrong = static_cast<int>(run.state().List2[kMarkedSlot].Value(0));
  // SlotShowing takes no row, so the slot of row 0's key is asked for before row 2 is answered.
  const int key0 = run.SlotShowing(KeyAt(run, 0));
  AnswerRow(run, 2, true);
  const int right = static_cast<int>(run.state().List2[kMarkedSlot].Value(2));
  // The slots are used as indexes below, so none may be negative. The wrong slot and the key's
  // must differ too, or the second word would overwrite the first in row0.
  ASSERT_TRUE(wrong >= 0 && key0 >= 0 && right >= 0 && wrong != key0);

  // Slots that get no word stay empty and must be spoken without a description. With the wrong
  // answer in slot 1 and the key in slot 2, row0 is "", "грешен", "верен отговор", "".
  std::array<std::string, 4> row0{};
  row0[static_cast<std::size_t>(wrong)] = "грешен";
  row0[static_cast<std::size_t>(key0)] = "верен отговор";
  std::array<std::string, 4> row2{};
  row2[static_cast<std::size_t>(right)] = "верен";
  // On the row without an answer the four options stay without words, so the right one is not
  // named there; only the strip says that the answer is missing.
  const std::vector<ReviewCase> pages = {
      {"row 1, answered wrong", row0, "грешен"},
      {"row 2, not answered", {}, "без отговор"},
      {"row 3, answered right", row2, "верен"},
  };
  ASSERT_TRUE(Deliver(run.window(), kEvaluate));
  for (std::size_t r = 0; r < pages.size(); ++r) {
    SCOPED_TRACE(pages[r].name);
    // The evaluation already shows the first row, so the page is turned only from the second case
    // on.
    if (r > 0) {
      ASSERT_TRUE(Deliver(run.window(), kReviewForward));
    }
    const ControlsSpeech speech = Speak(run.view(), run.state());
    // A button says its mark by its checked state; a text box, which has
    // none, in words.
    for (std::size_t s = 0; s < 4; ++s) {
      const std::string& meaning = pages[r].options[s];
      EXPECT_EQ(speech.Option1[s].description, meaning) << "slot " << s;
      // "верен отговор" belongs to the key the pupil did not choose, so it is not a mark and both
      // controls say it alike. For "грешен" and "верен" the box adds "избран", as in "избран,
      // грешен", and the button does not.
      const bool marked = meaning == "грешен" || meaning == "верен";
      EXPECT_EQ(speech.Text2[s + 1].description, marked ? "избран, " + meaning : meaning) << "text of slot " << s;
    }
    // The strip sums up the whole row, so it is compared once for the page and not for each slot.
    EXPECT_EQ(speech.Picture1.description, pages[r].strip);
  }
}

}  // namespace
}  // namespace marvolin::testing
