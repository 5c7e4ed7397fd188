/*
 * Checks how SpokenText rewrites written Bulgarian question text into words to be read aloud:
 * gaps, units, signs, ratios and Latin letter names. Rows of written and spoken text feed one
 * parameterized test. Many rows guard the opposite case, where text that merely resembles a unit,
 * ratio or name must stay as it is.
 */
#include "shell/spoken_math.h"

#include <gtest/gtest.h>

#include <string>

namespace marvolin::testing {
namespace {

struct SpokenCase {
  const char* name;
  std::string written;
  std::string spoken;
};

class SpokenTextTest : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenTextTest, SaysSignsAndNamesInWords) {
  const SpokenCase& c = GetParam();
  // The whole string is compared, so words, blanks and punctuation outside the rewritten part must
  // match too.
  EXPECT_EQ(SpokenText(c.written), c.spoken);
}

// Neighbouring text decides many rows. The stop of "25см.;" goes with the unit, but in "9 см." it
// also ends the sentence and is kept. A colon becomes "към" between two numbers or two names, yet
// stays after a word. "PDF" is spelled out, while "ABCDE", "XIX" and "II" stay, though a lone "I"
// or "X" is named.
const SpokenCase kCases[] = {
    {"GapInThePhrase", "Той ___ поздрави.", "Той празно място поздрави."},
    {"GapTouchingWordsAndSigns", "по___добър, ___.", "по празно място добър, празно място."},
    {"UnitJoinedWithItsStopBeforeASign", "25см.;", "25 сантиметра;"},
    {"UnitAtTheEndKeepsTheSentencesStop", "AC = 9 см.", "А Це = 9 сантиметра."},
    {"OneTakesTheSingular", "1 см, 1 м, 1°, 1%", "1 сантиметър, 1 метър, 1 градус, 1 процент"},
    {"ElevenIsMany", "11 мм", "11 милиметра"},
    {"DecimalNumber", "8,66см.", "8,66 сантиметра."},
    {"SquareUnits", "24 кв.см., 2 кв. м", "24 квадратни сантиметра, 2 квадратни метра"},
    {"SquaredSign", "5 см\u00B2", "5 квадратни сантиметра"},
    {"Degrees", "\u044A\u0433\u044A\u043B ACB = 90\u00B0", "\u044A\u0433\u044A\u043B А Це Бе = 90 градуса"},
    {"Percent", "31%", "31 процента"},
    {"Fraction", "синусът е 3/5", "синусът е 3 върху 5"},
    {"Times", "лицето е AH \u00B7 BH", "лицето е А Аш по Бе Аш"},
    {"RatioOfNumbers", "2 : 3 и 1:3", "2 към 3 и 1 към 3"},
    {"RatioOfNames", "дели AL : LC", "дели А Ел към Ел Це"},
    {"ColonOfASentenceStays", "в отношение: 2 към 3", "в отношение: 2 към 3"},
    {"ClockLikeColonWithoutDigitsStays", "Задача: AB", "Задача: А Бе"},
    {"AllLetterNames", "т. A B C D E F G H I J K L M N O P Q R S T U V W X Y Z",
     "т. А Бе Це Де Е Еф Же Аш И Йот Ка Ел Ем Ен О Пе Ку Ер Ес Те У Ве Дубъл ве Икс Игрек Зет"},
    {"NameInBrackets", "(ъгъл BAC)", "(ъгъл Бе А Це)"},
    {"OrdinaryLatinWordsStay", "събитие On-Click и Tab, PDF файл ABCDE", "събитие On-Click и Tab, Пе Де Еф файл ABCDE"},
    {"RomanNumeralsStay", "XIX век, II част", "XIX век, II част"},
    {"EnglishTextKeepsItsCapitals", "Point AB is 5 cm", "Point AB is 5 cm"},
    {"CyrillicNamesStay", "АВС", "АВС"},
    {"UnitNeedsANumber", "в см и м", "в см и м"},
    {"WordStartingLikeAUnitStays", "5 мама", "5 мама"},
    {"DigitsInsideAWordStay", "x2 см", "x2 см"},
    {"NothingToSay", "котка", "котка"},
    {"Empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, SpokenTextTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SpokenCase>& row) { return row.param.name; });

}  // namespace
}  // namespace marvolin::testing
