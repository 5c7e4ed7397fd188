/*
 * Runs the test editor's code without its window: edits are applied to a bank in memory and taken
 * back, the bank is checked, and drafts go to JSON and to disk and come back. ThreeQuestions gives
 * a bank that CheckDraft finds nothing wrong in, so a case that changes one thing can expect
 * exactly the findings of that change. FakeDecode takes the place of the picture decoder, and Same
 * decides whether two banks are equal. Questions, options and rows are counted from 1 in places
 * and edits but from 0 in the vectors. The tests that write files use temporary folders named
 * after the process and remove them at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "authoring/draft_checks.h"
#include "authoring/draft_edit.h"
#include "authoring/draft_file.h"
#include "authoring/faults_shown.h"
#include "authoring/problem_order.h"
#include "authoring/program_name.h"
#include "authoring/test_settings.h"
#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"
#include "tool/bank_tool/bank_folder_writer.h"

namespace marvolin::authoring {
namespace {

// Any bytes are a 100 × 80 picture, except those starting with "X".
PictureFacts FakeDecode(std::span<const unsigned char> bytes) {
  PictureFacts facts;
  // The emptiness test has to come first, because reading bytes[0] of an empty span is undefined.
  if (!bytes.empty() && bytes[0] == 'X') {
    facts.problem = "it is a PNG file; save the picture as JPEG";
    facts.fault = PictureFault::kOtherFormat;
    facts.said = "PNG";
    return facts;
  }
  facts.width = 100;
  facts.height = 80;
  return facts;
}

// The right option is counted from 1, so with options {"г", "д"} a value of 2 means "д"; 0 stands
// for none chosen.
QuestionEntry Question(const std::string& text, std::vector<std::string> options, int correct) {
  QuestionEntry q;
  q.text = text;
  q.options = std::move(options);
  q.correct = correct;
  return q;
}

// Three questions are the fewest the checks accept, so removing any gives a finding. The questions
// differ in option count, right option, explanation and picture, so that an edit landing on the
// wrong question or losing a field can be told from a correct one.
BankDocument ThreeQuestions() {
  BankDocument bank = NewTest("Проба");
  // Replaces the one question a new test starts with; the settings rows of NewTest stay.
  bank.questions = {Question("Едно", {"а", "б", "в"}, 1), Question("Две", {"г", "д"}, 2),
                    Question("Три", {"е", "ж", "з", "и"}, 4)};
  bank.questions[1].explanation = {"ред 1", "ред 2"};
  bank.questions[2].image = {'J', 'P', 'G'};
  bank.questions[2].image_description = "Триъгълник";
  return bank;
}

std::vector<std::string> Texts(const BankDocument& bank) {
  std::vector<std::string> texts;
  for (const auto& q : bank.questions) {
    texts.push_back(q.text);
  }
  return texts;
}

// Compares field by field. A field added to the bank or to a question must be added here too, or
// the undo and autosave tests will pass without looking at it.
bool Same(const BankDocument& a, const BankDocument& b) {
  if (a.settings != b.settings || a.results_folder != b.results_folder || a.questions.size() != b.questions.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.questions.size(); ++i) {
    const auto& x = a.questions[i];
    const auto& y = b.questions[i];
    if (x.text != y.text || x.options != y.options || x.correct != y.correct || x.explanation != y.explanation ||
        x.image != y.image || x.image_description != y.image_description) {
      return false;
    }
  }
  return true;
}

TEST(DraftEditTest, EveryEditIsTakenBackWhole) {
  const BankDocument start = ThreeQuestions();
  // A copy of question 1 with option 3 marked right, to be put back whole by the edit named "key".
  QuestionEntry keyed = start.questions[0];
  keyed.correct = 3;
  struct Case {
    const char* name;
    DraftEdit edit;
    std::vector<std::string> texts_after;
  };
  // Insert takes the place the new question will have, so 4 puts it behind the third. Move(1, 3)
  // makes the first question the third and the two others move up by one. Edits that leave the
  // question texts alone expect the starting list.
  const std::vector<Case> cases = {
      {"text", DraftEdit::Text(start, 2, "Две?"), {"Едно", "Две?", "Три"}},
      {"option", DraftEdit::OptionText(start, 1, 2, "  б  "), {"Едно", "Две", "Три"}},
      {"explanation", DraftEdit::Explanation(start, 2, "нов\n\nред"), {"Едно", "Две", "Три"}},
      {"description", DraftEdit::ImageDescription(start, 3, "Квадрат"), {"Едно", "Две", "Три"}},
      {"setting", DraftEdit::Setting(start, 3, "Друго заглавие"), {"Едно", "Две", "Три"}},
      {"results folder", DraftEdit::ResultsFolder(start, "D:\\Резултати"), {"Едно", "Две", "Три"}},
      {"key", DraftEdit::Question(start, 1, keyed), {"Едно", "Две", "Три"}},
      {"insert", DraftEdit::Insert(2, NewQuestion()), {"Едно", "", "Две", "Три"}},
      {"insert at the end", DraftEdit::Insert(4, NewQuestion()), {"Едно", "Две", "Три", ""}},
      {"remove", DraftEdit::Remove(start, 1), {"Две", "Три"}},
      {"move down", DraftEdit::Move(1, 3), {"Две", "Три", "Едно"}},
      {"move up", DraftEdit::Move(3, 2), {"Едно", "Три", "Две"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The edits were all made from the start, so each needs a bank that still equals it.
    BankDocument bank = start;
    EXPECT_TRUE(c.edit.Changes());
    c.edit.Apply(bank);
    EXPECT_EQ(Texts(bank), c.texts_after);
    // Without this an edit that did nothing would pass the undo check below. For an edit of an
    // option, a setting or the key it is also the only sign here that Apply changed something,
    // since the texts stay the same.
    EXPECT_FALSE(Same(bank, start));
    c.edit.Revert(bank);
    EXPECT_TRUE(Same(bank, start));
  }
}

TEST(DraftEditTest, ExplanationLinesAndBlanksAreKeptAsTyped) {
  BankDocument bank = ThreeQuestions();
  DraftEdit::Explanation(bank, 1, "първи\n\n  трети  ").Apply(bank);
  // The text is split at each line break: two breaks give three rows, the middle one empty, and
  // the blanks around the third row stay.
  EXPECT_EQ(bank.questions[0].explanation, (std::vector<std::string>{"първи", "", "  трети  "}));
  DraftEdit::Explanation(bank, 1, "").Apply(bank);
  // Empty text gives no rows at all, not one empty row, so the question counts as having no
  // explanation.
  EXPECT_TRUE(bank.questions[0].explanation.empty());
  DraftEdit::OptionText(bank, 1, 1, "2см.    ").Apply(bank);
  EXPECT_EQ(bank.questions[0].options[0], "2см.    ");
}

TEST(DraftEditTest, TypingInOneFieldIsOneUndoStep) {
  BankDocument bank = ThreeQuestions();
  // An edit takes the old value from the bank as it stands when the edit is made. This one
  // remembers "Едно", and the next, made after it was applied, remembers "Е".
  DraftEdit first = DraftEdit::Text(bank, 1, "Е");
  first.Apply(bank);
  const DraftEdit second = DraftEdit::Text(bank, 1, "Ед");
  second.Apply(bank);
  // Merging takes over the newer value but keeps the older starting point, so the single Revert
  // below goes from "Ед" straight back to "Едно".
  EXPECT_TRUE(first.Merge(second));
  // Another field, or the same field of another question, is a step of its own.
  EXPECT_FALSE(first.Merge(DraftEdit::Text(bank, 2, "Д")));
  EXPECT_FALSE(first.Merge(DraftEdit::OptionText(bank, 1, 1, "x")));
  first.Revert(bank);
  EXPECT_EQ(bank.questions[0].text, "Едно");

  // The results folder typed key by key is one step too, shown at its box.
  DraftEdit folder = DraftEdit::ResultsFolder(bank, "r");
  folder.Apply(bank);
  const DraftEdit more = DraftEdit::ResultsFolder(bank, "rez");
  more.Apply(bank);
  EXPECT_TRUE(folder.Merge(more));
  // Question 0 in a place means the test as a whole and not one of its questions; the results
  // folder belongs there.
  EXPECT_EQ(folder.Where(true), (Place{0, Field::kResults, 0}));
  folder.Revert(bank);
  // A new test has no results folder, so undoing both steps must end at the empty text.
  EXPECT_EQ(bank.results_folder, "");
}

TEST(DraftEditTest, TheKeyFollowsItsOptionWhenAnotherIsRemoved) {
  const QuestionEntry q = Question("Q", {"а", "б", "в", "г"}, 3);
  // Removing an option before the right one shifts it: "в" was option 3 and becomes option 2 of
  // {"б", "в", "г"}.
  EXPECT_EQ(WithOptionRemoved(q, 1).correct, 2);
  EXPECT_EQ(WithOptionRemoved(q, 1).options, (std::vector<std::string>{"б", "в", "г"}));
  // Removing an option after the right one leaves its number alone.
  EXPECT_EQ(WithOptionRemoved(q, 4).correct, 3);
  // The right option removed: no other is taken for it behind the teacher's back.
  EXPECT_EQ(WithOptionRemoved(q, 3).correct, 0);
  const QuestionEntry two = Question("Q", {"а", "б"}, 1);
  // Two options are the fewest a question may have, so the removal is declined and the question
  // comes back with both.
  EXPECT_EQ(WithOptionRemoved(two, 1).options.size(), 2U);
  QuestionEntry five = q;
  five = WithOptionAdded(five);
  EXPECT_EQ(five.options.size(), 5U);
  // Five is the upper limit: adding to a question that already has five leaves it at five.
  EXPECT_EQ(WithOptionAdded(five).options.size(), 5U);
  EXPECT_EQ(five.correct, 3);
}

// A switch is a settings row whose last digit holds its value, with the words before it kept as
// they are. In "ЧЕО - фраза от 2 части - 0" only the closing 0 may change; the 2 belongs to the
// words.
TEST(TestSettingsTest, SwitchesAreReadAndWrittenByTheirLastDigit) {
  BankDocument bank = NewTest("Заглавие");
  TestSettings s = SettingsOf(bank);
  EXPECT_EQ(s.title, "Заглавие");
  EXPECT_FALSE(s.phrase_mode);
  EXPECT_TRUE(s.guessing_check);
  EXPECT_TRUE(s.explanations_in_review);
  EXPECT_TRUE(s.review_paging);
  EXPECT_EQ(WithSwitch("ЧЕО - фраза от 2 части - 0", true), "ЧЕО - фраза от 2 части - 1");
  EXPECT_EQ(WithSwitch("Проверка за Тото - 1", false), "Проверка за Тото - 0");
  // A row without a digit gets one added after a blank, while the empty row below gets the digit
  // alone.
  EXPECT_EQ(WithSwitch("Без цифра", true), "Без цифра 1");
  EXPECT_EQ(WithSwitch("", true), "1");
  bank.settings[4] = "Дава описание - 7";  // any digit 1 to 9 shows the explanations
  EXPECT_TRUE(SettingsOf(bank).explanations_in_review);
}

// Each fault's finding leads to its question and field in the editor by its
// place alone.
TEST(PlaceOfTest, EachFindingLeadsToItsQuestionAndField) {
  // Each case breaks one thing in an otherwise faultless bank and names the finding's code and
  // place. The last number of a place is the option or row counted from 1; 0 means the field as a
  // whole.
  struct Case {
    const char* name;
    std::function<void(BankDocument&)> change;
    FindingCode code;
    Place place;
  };
  const std::vector<Case> cases = {
      {"EmptyText",
       [](BankDocument& b) { b.questions[1].text.clear(); },
       FindingCode::kTextEmpty,
       {2, Field::kText, 0}},
      {"EmptyOption",
       [](BankDocument& b) { b.questions[2].options[1].clear(); },
       FindingCode::kOptionEmpty,
       {3, Field::kOption, 2}},
      {"SixOptions",
       [](BankDocument& b) {
         // Question 3 has four options, so two more make six, one over the limit. The fault is in
         // their number, so the place names the options as a whole and no single one.
         b.questions[2].options.insert(b.questions[2].options.end(), {"о", "п"});
       },
       FindingCode::kWrongOptionCount,
       {3, Field::kOption, 0}},
      {"SameAsTheRightFirst",
       [](BankDocument& b) { b.questions[0].options[2] = "а"; },
       FindingCode::kSameAsCorrect,
       {1, Field::kOption, 3}},
      {"SameAsTheRightLast",
       [](BankDocument& b) {
         // The right option is now the last and the first is its twin. The finding must point at
         // option 1, the wrong one, wherever the right one stands.
         b.questions[0].options[0] = "в";
         b.questions[0].correct = 3;
       },
       FindingCode::kSameAsCorrect,
       {1, Field::kOption, 1}},
      {"NoRightOption",
       [](BankDocument& b) { b.questions[0].correct = 0; },
       FindingCode::kCorrectOutOfRange,
       {1, Field::kCorrect, 0}},
      {"ExplanationLineBreak",
       [](BankDocument& b) { b.questions[1].explanation[1] = "а\nб"; },
       FindingCode::kTextLineBreakInExplanation,
       {2, Field::kExplanation, 2}},
      {"DescriptionOutsideTheCodePage",
       [](BankDocument& b) { b.questions[2].image_description = "x²"; },
       FindingCode::kTextNotCp1251,
       {3, Field::kImageDescription, 0}},
      {"PictureNotJpeg",
       [](BankDocument& b) { b.questions[2].image = {'X'}; },
       FindingCode::kPictureOtherFormat,
       {3, Field::kImage, 0}},
      {"TooFewWithTheGuessingCopy",
       [](BankDocument& b) { b.questions.resize(1); },
       FindingCode::kRunSizeWithGuessing,
       {0, Field::kTest, 0}},
      {"SettingsRowLineBreak",
       [](BankDocument& b) { b.settings[3] = "а\nб"; },
       FindingCode::kTextLineBreak,
       {0, Field::kSettings, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BankDocument bank = ThreeQuestions();
    c.change(bank);
    const std::vector<Problem> problems = CheckDraft(bank, FakeDecode);
    // Exactly one finding is allowed, so a fault that sets off a second message fails here. It is
    // an ASSERT because the lines below read problems[0].
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0].finding.code, c.code) << FindingCodeName(problems[0].finding.code);
    EXPECT_EQ(problems[0].place, c.place);
  }
}

TEST(CheckDraftTest, TheBankChecksRunOverTheTestInMemory) {
  // The baseline for the tests built on this bank: before any change it gives no finding at all.
  EXPECT_TRUE(CheckDraft(ThreeQuestions(), FakeDecode).empty());

  BankDocument bank = ThreeQuestions();
  bank.questions[0].text.clear();
  // Option 1 becomes "д" like the right option 2, so the finding is expected at question 2, option
  // 1.
  bank.questions[1].options[0] = bank.questions[1].options[1];  // the same text as the right option 2
  bank.questions[2].image = {'X'};
  bank.questions[2].image_description = "x²";
  const std::vector<Problem> problems = CheckDraft(bank, FakeDecode);
  std::vector<Place> places;
  places.reserve(problems.size());
  for (const Problem& p : problems) {
    places.push_back(p.place);
  }
  // The order counts as well as the places: by question, and within question 3 the picture before
  // its description. The checks below rely on it when they take problems[2] as the picture's
  // finding.
  EXPECT_EQ(
      places,
      (std::vector<Place>{
          {1, Field::kText, 0}, {2, Field::kOption, 1}, {3, Field::kImage, 0}, {3, Field::kImageDescription, 0}}));
  EXPECT_NE(
      RenderBankFindingLine(problems[2].finding, Language::kEnglish).find("images/q03-") /* the picture's own file */,
      std::string::npos);
  EXPECT_NE(
      RenderBankFinding(problems[2].finding, Language::kEnglish).find("not a usable JPEG picture: it is a PNG file"),
      std::string::npos);

  // A new test is one question short of a test: the checks say so.
  const std::vector<Problem> fresh = CheckDraft(NewTest("Нов"), FakeDecode);
  // Looks for this finding among the others, because a new test's blank question can bring
  // findings of its own. The place alone would not do, so the message's opening is compared too.
  EXPECT_TRUE(std::any_of(fresh.begin(), fresh.end(), [](const Problem& p) {
    return p.place == Place{0, Field::kTest, 0} &&
           RenderBankFinding(p.finding, Language::kEnglish).starts_with("the bank has 1 question,");
  }));
}

TEST(CheckDraftTest, EmptyOptionsAreEmptyAndNotAlsoTheSame) {
  BankDocument bank = ThreeQuestions();
  // Options 1 and 2 are equal, and option 1 is the right one, which would otherwise be reported as
  // a wrong option the same as the right one. Two empty options must give two findings and no
  // third.
  bank.questions[0].options = {"", "", "в"};  // the right option 1 empty, and option 2
  std::vector<FindingCode> codes;
  for (const Problem& p : CheckDraft(bank, FakeDecode)) {
    codes.push_back(p.finding.code);
  }
  EXPECT_EQ(codes, (std::vector<FindingCode>{FindingCode::kOptionEmpty, FindingCode::kOptionEmpty}));
}

TEST(FaultsShownTest, AFieldsFaultsShowOnceItIsLeftAndFollowItsQuestion) {
  // The finding itself stays blank, because only the places matter to what is shown.
  const auto problem = [](Place place) { return Problem{place, Finding{}}; };
  const std::vector<Problem> problems = {problem({1, Field::kText, 0}),    problem({1, Field::kOption, 2}),
                                         problem({1, Field::kCorrect, 0}), problem({2, Field::kTest, 0}),
                                         problem({2, Field::kOption, 0}),  problem({3, Field::kExplanation, 0})};
  FaultsShown shown;
  // Before any field has been left nothing shows, though the list holds six problems.
  EXPECT_TRUE(shown.Of(problems).empty());
  shown.Left({1, Field::kOption, 1});
  // Option 1 has none; the key's fault belongs to the options as a whole.
  EXPECT_FALSE(shown.Shows({1, Field::kOption, 2}));
  // Leaving any one option is enough to show a fault in the choice of the right one.
  EXPECT_TRUE(shown.Shows({1, Field::kCorrect, 0}));
  EXPECT_FALSE(shown.Shows({1, Field::kText, 0}));
  shown.Left({2, Field::kText, 0});
  EXPECT_TRUE(shown.Shows({2, Field::kTest, 0}));  // the question's own, with its text
  // Only the text of question 2 has been left, so a fault of its options stays quiet.
  EXPECT_FALSE(shown.Shows({2, Field::kOption, 0}));
  // The two are the missing key of question 1 and the fault of question 2 as a whole.
  EXPECT_EQ(shown.Of(problems).size(), 2U);

  // A question before them: they move down with theirs, and the new one is quiet.
  shown.Inserted(1);
  // The marks of question 1 are now at 2 and those of question 2 at 3, so the new question 1 has
  // none.
  EXPECT_FALSE(shown.Shows({1, Field::kCorrect, 0}));
  EXPECT_TRUE(shown.Shows({2, Field::kCorrect, 0}));
  EXPECT_TRUE(shown.Shows({3, Field::kText, 0}));
  // Question 3, whose text was left, becomes question 1, and the two before it move down by one.
  // The marks for the options thus go from question 2 to question 3.
  shown.Moved(3, 1);
  EXPECT_TRUE(shown.Shows({1, Field::kText, 0}));
  EXPECT_TRUE(shown.Shows({3, Field::kCorrect, 0}));
  // The marks of the removed question go with it, and those of question 3 move up to question 2.
  shown.Removed(1);
  EXPECT_FALSE(shown.Shows({1, Field::kText, 0}));
  EXPECT_TRUE(shown.Shows({2, Field::kCorrect, 0}));

  // Shows the whole list whether or not a field was left, including the problem of question 3,
  // which no call above touched.
  shown.ShowAll(problems);
  EXPECT_EQ(shown.Of(problems).size(), problems.size());
  shown.Forget();
  EXPECT_TRUE(shown.Of(problems).empty());
}

TEST(ProblemOrderTest, TheNextProblemIsTheOneAfterThePlaceGoingRoundAtTheEnds) {
  const auto problem = [](Place place) { return Problem{place, Finding{}}; };
  // In the checks' order, not the window's: the test's own last.
  const std::vector<Problem> problems = {problem({1, Field::kExplanation, 0}), problem({1, Field::kOption, 2}),
                                         problem({3, Field::kText, 0}), problem({0, Field::kTest, 0})};
  struct Case {
    const char* name;
    Place from;
    bool forward;
    std::size_t next;
  };
  // The expected number is an index into the list above. In the window the problems stand in the
  // order 3, 1, 0, 2: the test's own, option 2 of question 1, its explanation, the text of
  // question 3. Going forward from index 2 therefore comes round to 3, and going back from the
  // test's own comes to 2. The item -1 in the first case lies before everything in question 1.
  const Case cases[] = {
      {"from the top", {1, Field::kTest, -1}, true, 1},
      {"from option 1, the option after it", {1, Field::kOption, 1}, true, 1},
      {"from a problem, the next one", {1, Field::kOption, 2}, true, 0},
      {"past a question without any", {2, Field::kText, 0}, true, 2},
      {"round from the last to the test's own", {3, Field::kText, 0}, true, 3},
      {"back from the explanation to the option", {1, Field::kExplanation, 0}, false, 1},
      {"back from question 2's text", {2, Field::kText, 0}, false, 0},
      {"back round from the first", {0, Field::kTest, 0}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NextProblem(problems, c.from, c.forward), std::optional<std::size_t>(c.next));
  }
  // With no problems there is nowhere to go round to, so the answer is empty.
  EXPECT_EQ(NextProblem({}, {1, Field::kText, 0}, true), std::nullopt);
}

TEST(DraftFileTest, TheAutosavedCopyComesBackWholeAndADamagedOneNot) {
  Draft draft{ThreeQuestions(), std::filesystem::path("/tmp/моят тест")};
  // Values that are easy to lose in JSON: outer blanks and a quotation mark here, backslashes in
  // the results folder, and picture bytes 0, 255 and 10 that are not plain text.
  draft.bank.questions[0].options[1] = "  с блан\"кове  ";
  draft.bank.results_folder = "\\\\server\\share\\7а";
  draft.bank.questions[2].image = {0, 255, 'J', 10};
  const std::string json = DraftJson(draft);
  const auto back = ReadDraftJson(json);
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(Same(back->bank, draft.bank));
  EXPECT_EQ(back->folder, draft.folder);
  // Half of the JSON must give nothing at all, not a bank with the questions that could still be
  // read.
  EXPECT_FALSE(ReadDraftJson(json.substr(0, json.size() / 2)).has_value());
  // This is well-formed JSON but not a draft, so being able to parse it is not enough.
  EXPECT_FALSE(ReadDraftJson("{\"settings\": []}").has_value());

  // The process number keeps two runs at the same time from using one folder.
  const auto folder = std::filesystem::temp_directory_path() / ("authoring-test-" + std::to_string(::getpid()));
  // Neither the folder nor "sub" is made by the test, so the write has to create both.
  const auto file = folder / "sub" / "autosave.json";
  // A returned value is the error; an empty result means the file was written.
  ASSERT_FALSE(WriteDraftFile(draft, file).has_value());
  const auto read = ReadDraftFile(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(Same(read->bank, draft.bank));
  EXPECT_FALSE(std::filesystem::exists(folder / "sub" / "autosave.json.new"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace marvolin::authoring

namespace marvolin::authoring {
namespace {

// The copy is read only as a regular file within the limit, and written
// through a temporary file of a fresh name, so that nothing planted is
// followed.
TEST(DraftFileTest, OnlyARegularCopyWithinTheLimitIsReadAndAPlantedLinkIsNeverFollowed) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("authoring-copy-" + std::to_string(::getpid()));
  // Leftovers of an earlier run with the same process number would make mkfifo fail and spoil the
  // count of entries at the end.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const Draft draft{ThreeQuestions(), {}};
  const fs::path good = folder / "good.json";
  ASSERT_FALSE(WriteDraftFile(draft, good).has_value());
  const fs::path mine = folder / "mine.txt";
  // The temporary stream closes at the end of the statement, so the text is in the file before it
  // is linked to and read below.
  std::ofstream(mine) << "the teacher's own";
  // The link leads to a copy that reads well, so a refusal can only be due to its being a link.
  fs::create_symlink(good, folder / "link.json");
  // An ordinary open of a pipe for reading waits until somebody writes. A reader that did not tell
  // the kind of file first would hang here instead of failing.
  ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);
  std::ofstream(folder / "damaged.json") << "{\"marvolin_draft\": 1, \"fol";
  struct Case {
    const char* name;
    fs::path file;
    std::uintmax_t limit;
    DraftFault fault;
  };
  // The case "too large" reads the same good file with a limit of 100 bytes, which keeps the test
  // from having to write a huge one.
  const Case cases[] = {
      {"a good copy", good, kDraftFileLimit, DraftFault::kNone},
      {"none", folder / "none.json", kDraftFileLimit, DraftFault::kMissing},
      {"a link, even to a good copy", folder / "link.json", kDraftFileLimit, DraftFault::kNotAFile},
      {"a pipe", folder / "pipe.json", kDraftFileLimit, DraftFault::kNotAFile},
      {"a folder", folder, kDraftFileLimit, DraftFault::kNotAFile},
      {"too large", good, 100, DraftFault::kTooLarge},
      {"cut short", folder / "damaged.json", kDraftFileLimit, DraftFault::kDamaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DraftRead read = ReadDraftCopy(c.file, c.limit);
    EXPECT_EQ(read.fault, c.fault);
    // A draft is handed over exactly when there is no fault, so no refused file yields a partial
    // one.
    EXPECT_EQ(read.draft.has_value(), c.fault == DraftFault::kNone);
  }

  // A link planted under the old fixed temporary name, and the copy's own
  // name a link: written over neither's target.
  fs::create_symlink(mine, folder / "copy.json.new");
  // The destination is a link to the teacher's file too. The write has to replace the link itself;
  // writing through it would destroy the text checked below.
  fs::create_symlink(mine, folder / "copy.json");
  ASSERT_FALSE(WriteDraftFile(draft, folder / "copy.json").has_value());
  std::ifstream in(mine);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "the teacher's own");
  // symlink_status does not follow links, unlike status, so this tells a real file from a link to
  // one.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "copy.json")));
  EXPECT_TRUE(ReadDraftCopy(folder / "copy.json").draft.has_value());
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
    ++entries;
  }
  // The seven are good.json, mine.txt, link.json, pipe.json, damaged.json, the planted
  // copy.json.new and copy.json. An eighth would be a temporary file the write forgot.
  EXPECT_EQ(entries, 7U);  // no temporary file left behind
  fs::remove_all(folder);
}

TEST(ProgramNameTest, TheTitleGivesANameTheToolTakes) {
  struct Case {
    const char* title;
    const char* name;
  };
  // Cyrillic is spelt in lower-case Latin letters, one letter giving up to three, as "Щ" gives
  // "sht". Runs of other signs become a single hyphen, with none at either end: "Test 7 (Algebra)"
  // gives "test-7-algebra". A title that leaves nothing, such as "Ω", falls back to "test".
  const Case cases[] = {
      {"БОЛК по Геометрия - правоъгълен триъгълник", "bolk-po-geometriya-pravoagalen-triagalnik"},
      {"Щастие и ЖАБИ", "shtastie-i-zhabi"},
      {"Test 7 (Algebra)", "test-7-algebra"},
      {"  ***  ", "test"},
      {"Я", "ya"},
      {"Ω", "test"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SuggestedProgramName(c.title), c.name) << c.title;
  }
  // A name is cut at 60 characters, here from 100 letters and more.
  EXPECT_EQ(SuggestedProgramName(std::string(100, 'a') + " b").size(), 60U);
  // The full name would be 59 letters, a hyphen and "b", 61 in all. Cut at 60 it would end in the
  // hyphen, which must go too, so 59 remain.
  EXPECT_EQ(SuggestedProgramName(std::string(59, 'a') + " b"), std::string(59, 'a'));
}

}  // namespace
}  // namespace marvolin::authoring

namespace marvolin::authoring {
namespace {

// Each message the editor's teacher meets, from the checks themselves: a
// change of their words that the catalog misses shows here.
TEST(EditorWordsTest, TheChecksMessagesReadInBulgarianWithTheFormsOwnWords) {
  BankDocument bank = NewTest("Т");
  bank.settings[2] = WithSwitch(bank.settings[2], false);
  // Option 1 is the right one with option 2 its twin, and option 3 is empty, so this one list
  // brings two different messages.
  bank.questions.front().options = {"да", "да", "", "не"};
  bank.questions.front().correct = 1;
  // FakeDecode accepts these bytes, so the picture brings no message of its own and only its
  // description is at fault.
  bank.questions.front().image = {'J'};
  // Of all these characters only the ² lies outside the code page, and the message must name it
  // alone.
  bank.questions.front().image_description = "x²" + std::string(10, 'a');
  bank.questions.push_back(NewQuestion());
  // One option is left, and it is empty: that gives a message about the number and another about
  // the option.
  bank.questions.back().options.resize(1);
  std::vector<std::string> bulgarian;
  for (const Problem& problem : CheckDraft(bank, FakeDecode)) {
    bulgarian.push_back(RenderBankFinding(problem.finding, Language::kBulgarian, BankReader::kEditor));
  }
  const std::string same =
      "Отговори 1 и 2 са еднакви („да“); никой друг отговор не може да има точно текста на верния отговор 1.";
  const std::string code_page =
      "Описанието на чертежа съдържа знаци, които програмата не може да пази (²); напишете ги с думи или със "
      "знаците на българската клавиатура.";
  // Eight messages in the order of the checks: one for the test as a whole, four for question 1
  // and three for question 2.
  EXPECT_EQ(bulgarian, (std::vector<std::string>{
                           "Тестът има 2 въпроса, а трябва да има от 3 до 29.",
                           "Текстът на въпроса е празен.",
                           "Отговор 3 е празен.",
                           same,
                           code_page,
                           "Текстът на въпроса е празен.",
                           "Въпросът има 1 отговор, а трябва да има от 2 до 5.",
                           "Отговор 1 е празен.",
                       }));
  // The form's words where the tool's name a key of bank.json.
  BankDocument unmarked = ThreeQuestions();
  unmarked.questions[0].correct = 0;
  const std::vector<Problem> problems = CheckDraft(unmarked, FakeDecode);
  ASSERT_EQ(problems.size(), 1U);
  // The same finding is worded for two readers: the editor's teacher is told what to click, and
  // without the last argument the words name the key and its value.
  EXPECT_EQ(RenderBankFinding(problems[0].finding, Language::kBulgarian, BankReader::kEditor),
            "Не е избран верен отговор: отбележете го с точката до него.");
  EXPECT_EQ(RenderBankFinding(problems[0].finding, Language::kBulgarian),
            "„correct“ е 0, а отговорите са номерирани от 1 до 3.");
}

// The editor keeps the warnings, and finds what `check` finds in the folder
// that saving writes: four options with a sign the window's font lacks are
// four warnings in both.
TEST(CheckDraftTest, FindsTheWarningsThatCheckFindsInTheSavedFolder) {
  BankDocument bank = ThreeQuestions();
  // The bytes of this picture satisfy only FakeDecode. ReadBankFolder is not given that decoder,
  // so keeping them would bring a finding on one side only. The description goes with the picture.
  bank.questions[2].image.clear();
  bank.questions[2].image_description.clear();
  bank.questions[2].text = "Кое е решение?";
  // The options differ only in their closing blanks, which is enough for them not to count as the
  // same. Each holds the sign ∠, so each brings its own warning.
  bank.questions[2].options = {"∠A = 30°", "∠A = 30° ", "∠A = 30°  ", "∠A = 30°   "};
  bank.questions[1].options = {"г", "д", "д"};  // two wrong options alike: the import warns of it too
  bank.questions[1].correct = 1;
  const std::vector<Problem> problems = CheckDraft(bank, FakeDecode);
  EXPECT_FALSE(HasErrors(problems));

  const auto folder = std::filesystem::temp_directory_path() / ("authoring-check-" + std::to_string(::getpid()));
  ASSERT_FALSE(WriteBankFolder(bank, folder).has_value());
  const ReadResult checked = ReadBankFolder(folder);
  // The findings are in memory by now, so the folder can go before the comparisons, and a failure
  // below leaves nothing on the disk.
  std::filesystem::remove_all(folder);
  // The loop reads both lists by one index, so unequal lengths must stop the test here.
  ASSERT_EQ(problems.size(), checked.findings.size());
  std::size_t warnings = 0;
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const Finding& draft = problems[i].finding;
    const Finding& saved = checked.findings[i];
    // Findings are compared pair by pair, so both sides must also report them in the same order.
    EXPECT_EQ(draft.code, saved.code);
    EXPECT_EQ(draft.severity, saved.severity);
    EXPECT_EQ(draft.place.question, saved.place.question);
    EXPECT_EQ(draft.place.field, saved.place.field);
    EXPECT_EQ(draft.place.item, saved.place.item);
    EXPECT_EQ(draft.values, saved.values);
    warnings += draft.severity == Severity::kWarning ? 1 : 0;
  }
  // Four for the sign ∠ in the options of question 3, and one for the two equal wrong options of
  // question 2.
  EXPECT_EQ(warnings, 5U);
  const auto same = std::find_if(problems.begin(), problems.end(),
                                 [](const Problem& p) { return p.finding.code == FindingCode::kSameWrongOptions; });
  ASSERT_NE(same, problems.end());
  // Options 2 and 3 are alike, and the place given is that of the later one.
  EXPECT_EQ(same->place, (Place{2, Field::kOption, 3}));
}

}  // namespace
}  // namespace marvolin::authoring
