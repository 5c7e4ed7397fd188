/*
 * Checks how findings turn into the sentences that people read, in English and in Bulgarian. The
 * first test renders the codes of the bank's checks with several counts and fields and compares
 * each result with its own pattern, which catches gaps without listing the sentences. The second
 * pins whole lines, from the file's name to the last word, and the third pins where the editor's
 * words differ from the tool's. Findings are made directly through MakeFinding, so no bank is read
 * here.
 */
#include "compiler/bank_check_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace marvolin {
namespace {

// A pattern may hold a question mark of its own, so the tests compare this count with that of the
// pattern instead of asking for zero.
std::size_t Marks(std::string_view text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '?')); }

bool HasCyrillic(const std::string& text) {
  // The Cyrillic block is U+0400 to U+04FF: lead bytes D0 to D3.
  return std::any_of(text.begin(), text.end(), [](char c) {
    // A plain char may be signed, and then a byte such as D0 would be negative and fall outside
    // the range; the cast makes the comparison work either way.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xD0 && byte <= 0xD3;
  });
}

// A placeholder left as it was: "{field}", "{2}".
bool Unfilled(const std::string& text) {
  // Looks at each opening brace in turn and goes on one character after it. A brace followed by
  // something other than "f" or a digit is taken for ordinary text of the message.
  for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    // A brace at the very end of the text has no next character; the blank stands in for it and
    // matches nothing.
    const char next = at + 1 < text.size() ? text[at + 1] : ' ';
    if (next == 'f' || (next >= '0' && next <= '9')) {
      return true;
    }
  }
  return false;
}

// The code must be in the table, because the result of the search is dereferenced without a check.
// The test below asks MissingWordings about the codes before it calls this.
const Wording& WordingOf(FindingCode code) {
  const auto table = BankCheckWordings();
  return *std::find_if(table.begin(), table.end(), [&](const Wording& w) { return w.code == code; });
}

// Every code of the bank's checks has words in both languages, and every
// count a pattern quotes has a form for 1, 2 and 5: a missing value or
// form would show as a "?" that the pattern does not hold itself.
TEST(BankCheckWordsTest, EveryCodeRendersInBothLanguagesForEveryCount) {
  // Nothing missing and equal sizes together mean that the table has no spare or doubled entry
  // either.
  EXPECT_TRUE(MissingWordings(BankCheckCodes(), BankCheckWordings()).empty());
  EXPECT_EQ(BankCheckWordings().size(), BankCheckCodes().size());
  for (const FindingCode code : BankCheckCodes()) {
    for (const long long count : {1LL, 2LL, 5LL}) {
      for (const Field field : {Field::kOption, Field::kExplanation, Field::kSetting, Field::kImageDescription}) {
        // The same count fills all four values, so a pattern that quotes up to four of them finds
        // each one, whatever their order. The field and its number 2 are there for patterns that
        // name the field.
        const Finding finding =
            MakeFinding(code, Severity::kError, {"bank.json", 0, 3, field, 2}, {count, count, count, count});
        const Wording& wording = WordingOf(code);
        SCOPED_TRACE(std::string(FindingCodeName(code)) + " " + std::to_string(count));
        const std::string english = RenderBankFinding(finding, Language::kEnglish);
        const std::string bulgarian = RenderBankFinding(finding, Language::kBulgarian);
        // For a pattern without a question mark the sentence must have none. One more than in the
        // pattern means that a value or a plural form was not found.
        EXPECT_EQ(Marks(english), Marks(wording.english)) << english;
        EXPECT_EQ(Marks(bulgarian), Marks(wording.bulgarian)) << bulgarian;
        // Catches an English sentence put in the Bulgarian column, which the counts alone would
        // let through.
        EXPECT_TRUE(HasCyrillic(bulgarian)) << bulgarian;
        EXPECT_FALSE(Unfilled(english)) << english;
        EXPECT_FALSE(Unfilled(bulgarian)) << bulgarian;
      }
    }
  }
  // The editor's patterns are filled directly, with two values, since they are a table apart from
  // the one checked above.
  for (const Wording& wording : EditorBankCheckWordings()) {
    EXPECT_TRUE(HasCyrillic(FillPattern(wording.bulgarian, {1LL, 2LL})));
  }
}

// The place is given in the order file, line, question, field, number within the field. A 0 for
// the line or the question leaves that part out of the printed line, as in the settings row case
// below.
Finding At(FindingCode code, Severity severity, FindingPlace place, std::vector<FindingValue> values = {}) {
  return MakeFinding(code, severity, std::move(place), std::move(values));
}

TEST(BankCheckWordsTest, ALineNamesTheFileTheQuestionAndTheKindInTheReadersLanguage) {
  struct Case {
    const char* name;
    Finding finding;
    const char* english;
    const char* bulgarian;
  };
  // A line is built as file, place, kind and message. The kind is written for a warning and left
  // out for an error, and a line in the file comes with its column, which is the second value of
  // the finding.
  const std::vector<Case> cases = {
      // A folder's name with ": " and "question 1: " in it stays as it is.
      {"FileNameKeptWhole",
       At(FindingCode::kImageMissing, Severity::kError, {"a: question 1: b/images/x.jpg", 0, 3, Field::kPicture, 0}),
       "a: question 1: b/images/x.jpg: question 3: the image file does not exist",
       "a: question 1: b/images/x.jpg: въпрос 3: Файлът на чертежа не съществува."},
      {"Warning",
       At(FindingCode::kPictureLargerThanFigureBox, Severity::kWarning, {"t/bank.json", 0, 1, Field::kPicture, 0},
          {400, 300, 225, 137}),
       "t/bank.json: question 1: warning: the picture is 400 × 300 pixels, and the window's figure box shows 225 × "
       "137 of it from the top left; scale it down to fit",
       "t/bank.json: въпрос 1: предупреждение: Чертежът е 400 × 300 точки, а прозорецът показва 225 × 137 от него, "
       "от горния ляв ъгъл; смалете го, за да се събере."},
      // The tool's user reads the keys of bank.json.
      {"TheKeysOfTheFile",
       At(FindingCode::kCorrectOutOfRange, Severity::kError, {"t/bank.json", 0, 4, Field::kCorrect, 0},
          {std::string("7"), 3}),
       "t/bank.json: question 4: \"correct\" is 7, but the options are numbered 1 to 3",
       "t/bank.json: въпрос 4: „correct“ е 7, а отговорите са номерирани от 1 до 3."},
      {"TheFieldByName",
       At(FindingCode::kTextNoWindowSign, Severity::kWarning, {"t/bank.json", 0, 1, Field::kExplanation, 2},
          {std::string("∠")}),
       "t/bank.json: question 1: warning: explanation line 2 holds ∠: the pupils' window has no sign for it (its "
       "font, Liberation Serif, has none); write it in words or with other signs",
       "t/bank.json: въпрос 1: предупреждение: Ред 2 от обяснението съдържа „∠“: прозорецът на учениците няма знак "
       "за това (шрифтът му „Liberation Serif“ няма такъв); напишете го с думи или с други знаци."},
      {"ASettingsRow", At(FindingCode::kTextLineBreak, Severity::kError, {"t/bank.json", 0, 0, Field::kSetting, 4}),
       "t/bank.json: the 4th settings row holds a line break (\\n or \\r); a text stays on one line; only "
       "\"explanation\" has several lines, written as one text for each line",
       "t/bank.json: Редът с настройки 4 съдържа нов ред, а трябва да е на един ред."},
      {"APlaceInTheFile",
       At(FindingCode::kJsonValueAfterColon, Severity::kError, {"t/bank.json", 4, 0, Field::kNone, 0}, {4, 17}),
       "t/bank.json: line 4, column 17: not valid JSON: a value is missing after the colon :",
       "t/bank.json: ред 4, знак 17: Грешка в записа на JSON: липсва стойност след двоеточието :"},
      // Counts agree with their nouns.
      {"OneQuestion",
       At(FindingCode::kRunSize, Severity::kError, {"t/bank.json", 0, 0, Field::kQuestions, 0}, {1, 3, 29}),
       "t/bank.json: the bank has 1 question; a test needs 3 to 29 questions",
       "t/bank.json: Тестът има 1 въпрос, а трябва да има от 3 до 29."},
      {"OneOption",
       At(FindingCode::kWrongOptionCount, Severity::kError, {"t/bank.json", 0, 2, Field::kOption, 0}, {1, 2, 5}),
       "t/bank.json: question 2: has 1 option; a question needs 2 to 5",
       "t/bank.json: въпрос 2: Въпросът има 1 отговор, а трябва да има от 2 до 5."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RenderBankFindingLine(c.finding, Language::kEnglish), c.english) << c.name;
    EXPECT_EQ(RenderBankFindingLine(c.finding, Language::kBulgarian), c.bulgarian) << c.name;
  }
}

TEST(BankCheckWordsTest, TheEditorsFormHasItsOwnWordsWhereTheToolNamesAKey) {
  // The value "0" with 3 options is how a question looks when no option is marked. The tool's
  // message would quote the key "correct", which means nothing to someone filling in a form.
  const Finding unmarked = At(FindingCode::kCorrectOutOfRange, Severity::kError,
                              {"bank.json", 0, 1, Field::kCorrect, 0}, {std::string("0"), 3});
  EXPECT_EQ(RenderBankFinding(unmarked, Language::kBulgarian, BankReader::kEditor),
            "Не е избран верен отговор: отбележете го с точката до него.");
  // The editor has no English words of its own for this code, so it must fall back to the tool's
  // sentence.
  EXPECT_EQ(RenderBankFinding(unmarked, Language::kEnglish, BankReader::kEditor),
            RenderBankFinding(unmarked, Language::kEnglish));
  // Every other code reads the same to both.
  const Finding empty = At(FindingCode::kOptionEmpty, Severity::kError, {"bank.json", 0, 1, Field::kOption, 2});
  EXPECT_EQ(RenderBankFinding(empty, Language::kBulgarian, BankReader::kEditor), "Отговор 2 е празен.");
}

}  // namespace
}  // namespace marvolin
