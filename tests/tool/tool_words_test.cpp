/*
 * Checks the wording of the tool's messages and help in English and Bulgarian. One group of tests
 * makes sure that each code has words and that its pattern renders cleanly for several counts;
 * another compares finished sentences, where noun, verb and pronoun must agree with the number.
 * HasCyrillic serves as the test of language for both the messages and the help, and
 * EveryToolWording gathers the separate tables in which the tool's codes find their words.
 */
#include "tool/bank_tool/tool_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "bank/results_folder.h"
#include "compiler/program_writer.h"
#include "tool/bank_tool/results_finding_words.h"
#include "tool/bank_tool/results_make_words.h"

namespace marvolin {
namespace {

// Looking at single bytes is enough, since later bytes of a UTF-8 character lie between 0x80 and
// 0xBF and cannot be mistaken for these two lead bytes.
bool HasCyrillic(std::string_view text) {
  // The Bulgarian alphabet's letters are U+0400 to U+045F: lead bytes 0xD0
  // and 0xD1 in UTF-8.
  return std::any_of(text.begin(), text.end(), [](char c) {
    // The casts matter where char is signed: there the byte 0xD0 reads as -48 and would never
    // equal 208.
    return static_cast<unsigned char>(c) == 0xD0 || static_cast<unsigned char>(c) == 0xD1;
  });
}

// The codes of the tool have their words spread over five tables, so completeness can be judged
// only on all of them joined. Each table's function is called once for the start and once for the
// end of the range, which holds only as long as both calls refer to the same stored table.
std::vector<Wording> EveryToolWording() {
  std::vector<Wording> all(ToolWordings().begin(), ToolWordings().end());
  all.insert(all.end(), ResultsMakeWordings().begin(), ResultsMakeWordings().end());
  all.insert(all.end(), ResultsFolderWordings().begin(), ResultsFolderWordings().end());
  all.insert(all.end(), ProgramWriterWordings().begin(), ProgramWriterWordings().end());
  all.insert(all.end(), ResultsReadingWordings().begin(), ResultsReadingWordings().end());
  return all;
}

TEST(ToolWords, EveryCodeHasWordsInBothLanguages) {
  const std::vector<FindingCode> codes(ToolCodes().begin(), ToolCodes().end());
  const std::vector<FindingCode> missing = MissingWordings(codes, EveryToolWording());
  std::vector<std::string> names;
  names.reserve(missing.size());
  // Turns the codes into names so that a failure says which ones lack words.
  for (const FindingCode code : missing) {
    names.emplace_back(FindingCodeName(code));
  }
  EXPECT_TRUE(missing.empty()) << testing::PrintToString(names);
}

// Every code with every value a count of 1, 2 and 5: each value its words
// quote is filled ("?" stands for one missing), each plural form chosen, and
// the Bulgarian is Bulgarian.
TEST(ToolWords, EveryCodeRendersWithEveryCount) {
  for (const Wording& wording : ToolWordings()) {
    for (const long long count : {1LL, 2LL, 5LL}) {
      // Five copies of the count serve as values for any pattern, even where a name would normally
      // stand. No value contains letters, so Cyrillic in the result can come only from the
      // pattern.
      const std::vector<FindingValue> values(5, count);
      for (const auto& [language, pattern] :
           {std::pair{Language::kEnglish, wording.english}, std::pair{Language::kBulgarian, wording.bulgarian}}) {
        const std::string words = ToolWords(wording.code, language, values);
        SCOPED_TRACE(std::string(FindingCodeName(wording.code)) + " " + std::to_string(count) + ": " + words);
        // A pattern may contain a question mark of its own, so the two counts are compared instead
        // of expecting none.
        EXPECT_EQ(std::count(words.begin(), words.end(), '?'), std::count(pattern.begin(), pattern.end(), '?'));
        // A '|' left in the sentence would mean that a choice between plural forms was not carried
        // out.
        EXPECT_EQ(words.find('|'), std::string::npos);
        EXPECT_EQ(HasCyrillic(words), language == Language::kBulgarian);
      }
    }
  }
}

// The number changes more than the noun. In Bulgarian, going from 1 to 2 turns "грешка" into
// "грешки" and "бъде поправена" into "бъдат поправени"; in English "it is" becomes "they are".
// Whole sentences are compared so that each of these is covered.
TEST(ToolWords, CountsAgreeWithTheirNouns) {
  struct Case {
    FindingCode code;
    long long count;
    Language language;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {FindingCode::kBankFaultsNoProgram, 1, Language::kBulgarian,
       "1 грешка в теста в „t“; програма не се прави, докато грешката не бъде поправена"},
      {FindingCode::kBankFaultsNoProgram, 2, Language::kBulgarian,
       "2 грешки в теста в „t“; програма не се прави, докато грешките не бъдат поправени"},
      {FindingCode::kBankFaultsNoProgram, 1, Language::kEnglish,
       "1 fault in the bank in t; no program is built until it is fixed"},
      {FindingCode::kBankFaultsNoTest, 5, Language::kEnglish,
       "5 faults in the bank in t; no test is made until they are fixed"},
      {FindingCode::kBankFaultsNoTest, 5, Language::kBulgarian,
       "5 грешки в теста в „t“; тестът не се прави, докато грешките не бъдат поправени"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToolWords(c.code, c.language, {c.count, "t"}), c.expected);
  }
  // Values are given by position, and the order belongs to the code: kBankFine takes the name and
  // then the count, while kExported and kExportHeader take the count first.
  EXPECT_EQ(ToolWords(FindingCode::kBankFine, Language::kBulgarian, {"t", 1LL}), "t: тестът е наред: 1 въпрос");
  EXPECT_EQ(ToolWords(FindingCode::kBankFine, Language::kBulgarian, {"t", 20LL}), "t: тестът е наред: 20 въпроса");
  EXPECT_EQ(ToolWords(FindingCode::kBankFine, Language::kEnglish, {"t", 1LL}), "t: the bank is fine: 1 question");
  EXPECT_EQ(ToolWords(FindingCode::kExported, Language::kBulgarian, {1LL, "t.gift"}), "изнесен е 1 въпрос в „t.gift“");
  EXPECT_EQ(ToolWords(FindingCode::kExported, Language::kBulgarian, {4LL, "t.gift"}),
            "изнесени са 4 въпроса в „t.gift“");
  EXPECT_EQ(ToolWords(FindingCode::kExportHeader, Language::kBulgarian, {1LL, "gift"}),
            "1 въпрос, записан от marvolin-bank export-gift");
  EXPECT_EQ(ToolWords(FindingCode::kExportHeader, Language::kEnglish, {3LL, "moodle-xml"}),
            "3 questions, written by marvolin-bank export-moodle-xml");
}

// The help names every command and option in both languages, as the
// teacher types them whatever her language.
TEST(ToolWords, TheHelpInBothLanguagesNamesEveryCommandAndOption) {
  const std::string_view english = HelpText(Language::kEnglish);
  const std::string_view bulgarian = HelpText(Language::kBulgarian);
  EXPECT_FALSE(HasCyrillic(english));
  EXPECT_TRUE(HasCyrillic(bulgarian));
  // These stay in Latin letters in both texts because they are typed exactly so. A command or
  // option added to the help needs a line here to be covered.
  for (const char* name : {"marvolin-bank make",
                           "marvolin-bank secret",
                           "marvolin-bank import-gift",
                           "marvolin-bank import-aiken",
                           "marvolin-bank import-moodle-xml",
                           "marvolin-bank export-gift",
                           "marvolin-bank export-moodle-xml",
                           "marvolin-bank check",
                           "--name",
                           "--debian",
                           "--windows",
                           "--output",
                           "--title",
                           "--version",
                           "--maintainer",
                           "--results",
                           "--export",
                           "--import",
                           "--replace",
                           "--help",
                           "MARVOLIN_LANGUAGE=bg",
                           "SOURCE_DATE_EPOCH"}) {
    EXPECT_NE(english.find(name), std::string_view::npos) << name;
    EXPECT_NE(bulgarian.find(name), std::string_view::npos) << name;
  }
}

}  // namespace
}  // namespace marvolin
