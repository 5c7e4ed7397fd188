/*
 * Checks the words that import findings get in English and Bulgarian, first across the whole list
 * of import codes and then on chosen sentences. The list is filled from the same macro that names
 * the codes, so a code added there is covered here at once. The sweeps look for signs of broken
 * words, such as stray marks or the wrong alphabet, while the later tests compare whole strings.
 * Findings are made by hand with MakeFinding, so no question file is read.
 */
#include "tool/formats/import_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marvolin {
namespace {

// The list macro applies this to a code's name; the trailing comma lets the results stand side by
// side in the braces below.
#define MARVOLIN_IMPORT_CODE(name) FindingCode::name,
const std::vector<FindingCode> kImportCodes = {MARVOLIN_IMPORT_CODES(MARVOLIN_IMPORT_CODE)};
#undef MARVOLIN_IMPORT_CODE

bool HasCyrillic(const std::string& text) {
  // The Cyrillic letters the Bulgarian alphabet uses are U+0400 to U+045F:
  // lead bytes 0xD0 and 0xD1 in UTF-8.
  for (const char c : text) {
    // The cast matters where char is signed: there the byte 0xD0 reads as -48 and would not equal
    // 208.
    if (static_cast<unsigned char>(c) == 0xD0 || static_cast<unsigned char>(c) == 0xD1) {
      return true;
    }
  }
  return false;
}

TEST(ImportWords, EveryCodeHasWordsInBothLanguages) {
  // With an empty list the check below and the loops of the next test would pass without looking
  // at anything.
  EXPECT_FALSE(kImportCodes.empty());
  const std::vector<FindingCode> missing = MissingWordings(kImportCodes, ImportWordings());
  // Gathered for the failure message, so that it names the codes without words.
  std::vector<std::string> names;
  names.reserve(missing.size());
  for (const FindingCode code : missing) {
    names.emplace_back(FindingCodeName(code));
  }
  EXPECT_TRUE(missing.empty()) << testing::PrintToString(names);
}

// Each code with every value a count of 1, 2 and 5: every value its words
// quote is there, every plural form is chosen, and the Bulgarian is
// Bulgarian.
TEST(ImportWords, EveryCodeRendersWithEveryCount) {
  for (const FindingCode code : kImportCodes) {
    for (const long long count : {1LL, 2LL, 5LL}) {
      // All five values hold the same number, so whichever of them a noun or verb agrees with, the
      // form for this count is the one rendered.
      const Finding finding = MakeFinding(code, Severity::kWarning, {}, {count, count, count, count, count});
      const std::string english = ImportWords(finding, Language::kEnglish);
      const std::string bulgarian = ImportWords(finding, Language::kBulgarian);
      std::string trace(FindingCodeName(code));
      trace.append(" ").append(std::to_string(count)).append(": ").append(english).append(" / ").append(bulgarian);
      SCOPED_TRACE(trace);
      for (const std::string& words : {english, bulgarian}) {
        EXPECT_NE(words, FindingCodeName(code));
        // Neither mark may be left in the finished text. This also means that an import wording
        // cannot be phrased as a question.
        EXPECT_EQ(words.find('?'), std::string::npos);
        EXPECT_EQ(words.find('|'), std::string::npos);
      }
      EXPECT_TRUE(HasCyrillic(bulgarian));
      EXPECT_FALSE(HasCyrillic(english));
    }
  }
}

TEST(ImportWords, CountsAgreeWithTheirNouns) {
  // The finding has no place, so the strings below are the words alone.
  const auto said = [](FindingCode code, std::vector<FindingValue> values, Language language) {
    return ImportWords(MakeFinding(code, Severity::kNote, {}, std::move(values)), language);
  };
  const Language bg = Language::kBulgarian;
  const Language en = Language::kEnglish;
  // Three agreements vary on their own: the first verb follows the imported count, the noun the
  // total, and the last verb the skipped count. Values 2, 3, 1 give a plural verb, a plural noun
  // and a singular verb; a count of 0 takes the plural.
  EXPECT_EQ(said(FindingCode::kImportSummary, {1LL, 1LL, 0LL}, bg), "внесен е 1 от 1 въпрос, пропуснати са 0");
  EXPECT_EQ(said(FindingCode::kImportSummary, {2LL, 3LL, 1LL}, bg), "внесени са 2 от 3 въпроса, пропуснат е 1");
  EXPECT_EQ(said(FindingCode::kImportSummary, {5LL, 7LL, 2LL}, bg), "внесени са 5 от 7 въпроса, пропуснати са 2");
  EXPECT_EQ(said(FindingCode::kImportSummary, {1LL, 1LL, 0LL}, en), "imported 1 of 1 question, 0 skipped");
  EXPECT_EQ(said(FindingCode::kImportSummary, {4LL, 7LL, 3LL}, en), "imported 4 of 7 questions, 3 skipped");
  EXPECT_EQ(said(FindingCode::kImportEditorSummary, {3LL, 3LL}, bg), "Внесени са 3 от 3 въпроса.");
  // One of two: a singular verb beside a plural noun, so a single count cannot decide both.
  EXPECT_EQ(said(FindingCode::kImportEditorSummary, {1LL, 2LL}, bg), "Внесен е 1 от 2 въпроса.");
  EXPECT_EQ(said(FindingCode::kImportOptionCount, {1LL, 2LL, 5LL}, bg),
            "въпросът има 1 отговор, а трябва да има от 2 до 5");
  EXPECT_EQ(said(FindingCode::kImportOptionCount, {6LL, 2LL, 5LL}, en), "has 6 options; a question needs 2 to 5");
  EXPECT_EQ(said(FindingCode::kImportTooFew, {3LL, 1LL, "a.gift"}, bg),
            "тестът не е записан: един тест трябва да има поне 3 въпроса, а е внесен 1; добавете въпроси в „a.gift“");
  EXPECT_EQ(said(FindingCode::kImportMoreNotShown, {1LL}, en), "... and 1 more warning not shown");
}

// A finding's place goes in front of its words in the reader's language: the
// file and line, the question, and what is left out.
TEST(ImportWords, ThePlaceIsSaidInTheSameLanguage) {
  // The title in the second member is quoted after the file and line, with the quotation marks of
  // the language.
  ImportFinding skipped{MakeFinding(FindingCode::kImportNumerical, Severity::kError, {"t.gift", 17}), "Число"};
  EXPECT_EQ(ImportLine(skipped, Language::kEnglish),
            "t.gift:17: question \"Число\": skipped: a numerical question; the test offers options to choose from, "
            "not a number to type");
  EXPECT_EQ(ImportLine(skipped, Language::kBulgarian),
            "t.gift:17: въпрос „Число“: пропуснат: въпрос с число; тестът дава отговори за избор, не число за писане");
  // The place names the picture field, and the line says that the picture is left out, not the
  // question. The title is empty, so the prefix stops after the line number.
  ImportFinding picture{MakeFinding(FindingCode::kImportPictureTooLargeForJpeg, Severity::kError,
                                    {"t.gift", 4, 1, Field::kPicture, 0}, {300LL, 200LL, 64LL}),
                        ""};
  EXPECT_EQ(ImportLine(picture, Language::kBulgarian),
            "t.gift:4: чертежът на въпроса е изпуснат: той е 300 × 200 точки и не може да се запише като JPEG от "
            "най-много 64 КБ; запишете го по-малък, като JPEG, в програма за рисунки");
  ImportFinding stray{MakeFinding(FindingCode::kImportAikenStrayAnswer, Severity::kWarning, {"t.txt", 1}), ""};
  EXPECT_EQ(ImportLine(stray, Language::kEnglish),
            "t.txt:1: an ANSWER: line without a question before it; it is left out");
}

}  // namespace
}  // namespace marvolin
