/*
 * Checks the short Bulgarian phrases that OptionDifferences gives to answer options which are
 * spelled differently but sound nearly alike, such as "с малко тире" against "слято". The phrases
 * come back as a list parallel to the options. One parameterized test body runs over a table of
 * rows, and the instantiation at the end turns the rows into separately named tests.
 */
#include "shell/option_differences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marvolin::testing {
namespace {

// words[i] belongs to options[i], so both lists of a row need the same length; an option that
// needs no phrase still takes an empty entry.
struct DifferencesCase {
  const char* name;
  std::vector<std::string> options;
  std::vector<std::string> words;
};

class OptionDifferencesTest : public ::testing::TestWithParam<DifferencesCase> {};

TEST_P(OptionDifferencesTest, SpellsOutWhatTheEarCannotTell) {
  const DifferencesCase& c = GetParam();
  EXPECT_EQ(OptionDifferences(c.options), c.words);
}

// An option is set against its near twins, not the whole list: "география" gets no phrase beside
// "история" and "История". A single differing place is not located, but with two, as in "най-добър
// ден" and "найдобър-ден", each part opens with "след" and the letters before it, and a semicolon
// joins the parts. Of the pairs differing in a voiced or voiceless last letter, "град" and "грат"
// are told apart, while the shorter "без" and "бес" are not.
const DifferencesCase kCases[] = {
    {"HyphenJoinedBlankAndDash",
     {"министър-председателят", "министърпредседателят", "министър председателят", "министър - председателят"},
     {"с малко тире", "слято", "с интервал", "с интервал, малко тире, интервал"}},
    {"CapitalLetterBesideAnOptionThatDiffersOtherwise",
     {"история", "История", "география"},
     {"с малка буква", "с главна буква", ""}},
    {"OnlyTheTwinsOfAGroupAreSpelledOut", {"най-добрият", "найдобрият", "по-добрият"}, {"с малко тире", "слято", ""}},
    {"TrailingBlank", {"история ", "история"}, {"в края: интервал", "в края: нищо"}},
    {"LeadingBlank", {" история", "история"}, {"в началото: интервал", "в началото: нищо"}},
    {"LoneHyphenAgainstDashAndEmpty", {"-", "–", ""}, {"малко тире", "тире", "празно"}},
    {"TwoBlanks", {"полу  остров", "полу остров", "полуостров"}, {"с два интервала", "с интервал", "слято"}},
    {"DecimalCommaAndPoint", {"8,66см.", "8.66см."}, {"със запетая", "с точка"}},
    {"TwoPlacesEachNamedByTheLettersBefore",
     {"най-добър ден", "найдобър-ден"},
     {"след „най“ с малко тире; след „добър“ с интервал", "след „най“ слято; след „добър“ с малко тире"}},
    {"CapitalsInTheMiddle", {"иСтория", "История"}, {"с главна буква С", "с главна буква И"}},
    {"CaseAndHyphenTogether", {"Полу-остров", "полуостров"}, {"с малко тире; с главна буква", "слято; с малка буква"}},
    {"SignWithoutAName", {"a+b", "ab"}, {"със знак „+“", "слято"}},
    {"DoubledConsonantAgainstAVoicedOne", {"рассеян", "разсеян", "рассеянг"}, {"с две „с“", "със „з“", ""}},
    {"DoubledAgainstSingle", {"оттам", "отам"}, {"с две „т“", "с едно „т“"}},
    {"DoubledVoicedConsonant", {"безвучен", "беззвучен"}, {"с едно „з“", "с две „з“"}},
    {"VoicelessForVoicedAtTheEnd", {"град", "грат", "градина"}, {"с „д“", "с „т“", ""}},
    {"ALetterMoreIsHeard", {"тест", "текст"}, {"", ""}},
    {"DifferentVowelsAreHeard", {"котка", "котки"}, {"", ""}},
    {"ShortWordsAreLeftAlone", {"без", "бес"}, {"", ""}},
    {"LetterAndHyphenTogether",
     {"полу-остров", "полуостров", "полуосстров"},
     {"с малко тире; с едно „с“", "слято; с едно „с“", "с две „с“"}},
    {"DifferentWordsAreSaidAsTheyAre", {"пет", "шест", "седем"}, {"", "", ""}},
    {"IdenticalTextsHaveNothingToTellThemApart", {"котка", "котка"}, {"", ""}},
};

// The lambda makes name the test's suffix, so names must be unique within the table and hold no
// blanks or punctuation, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Cases, OptionDifferencesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DifferencesCase>& row) { return row.param.name; });

}  // namespace
}  // namespace marvolin::testing
