/*
 * These tests hand short texts in the Aiken format to ReadAiken and compare the questions, the
 * findings and the count of questions met with what is expected. The table in Cases() feeds one
 * parameterised test, so a new input needs a new row and no new code. Two tests outside the table
 * look at what its rows do not compare: whether underscores make a gap, and how lone carriage
 * returns and a UTF-16 file are handled. Questions that cannot be held are expected as findings
 * with a line, while the good ones around them are still read.
 */
#include "tool/formats/aiken/aiken_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tool/import_findings.h"

namespace marvolin {
namespace {

// Aiken texts may carry HTML, so ReadAiken is given the same pair of markup readers as GIFT.
// Without them "Tom &amp; Jerry" would not come back as "Tom & Jerry".
const GiftMarkup kMarkup{ReadHtml, ReadMarkdown};

struct Expected {
  std::string text;
  std::vector<std::string> options;
  // Counted from one, so "ANSWER: B" gives 2.
  int correct = 0;
};

// The constructor lets a row leave out found when no question is skipped.
struct AikenCase {
  AikenCase(std::string_view name_, std::string aiken_, std::vector<Expected> questions_, std::vector<Told> warnings_,
            int found_ = -1)
      : name(name_),
        aiken(std::move(aiken_)),
        questions(std::move(questions_)),
        warnings(std::move(warnings_)),
        found(found_) {}
  // A view without its own storage; the rows pass string literals, which live as long as the
  // program.
  std::string_view name;
  std::string aiken;
  std::vector<Expected> questions;
  std::vector<Told> warnings;
  // Skipped questions count too: the row of faults keeps one and skips six, hence 7. A stray
  // answer line does not count.
  int found;  // -1: as many as the questions
};

const std::vector<AikenCase>& Cases() {
  static const std::vector<AikenCase> cases = {
      {"dots_and_parentheses",
       "Колко е 2 + 2?\nA. 3\nB. 4\nC) 5\nANSWER: B\n\nСтолицата на България е:\nA) Пловдив\nB) София\nANSWER: B\n",
       {{"Колко е 2 + 2?", {"3", "4", "5"}, 2}, {"Столицата на България е:", {"Пловдив", "София"}, 2}},
       {}},
      {"five_options_byte_order_mark_and_windows_line_ends",
       "\xEF\xBB\xBFQ\r\nA. a\r\nB. b\r\nC. c\r\nD. d\r\nE. e\r\nANSWER: E\r\n",
       {{"Q", {"a", "b", "c", "d", "e"}, 5}},
       {}},
      {"questions_without_blank_lines_between",
       "Q1\nA. a\nB. b\nANSWER: A\nQ2\nA. c\nB. d\nANSWER: B\n",
       {{"Q1", {"a", "b"}, 1}, {"Q2", {"c", "d"}, 2}},
       {}},
      {"faults_skip_the_question_with_its_line",
       "Шест\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\nF. 6\nANSWER: A\n"  // 1
       "\n"
       "Без отговор\nA. a\nB. b\n"  // 10
       "\n"
       "Лош ключ\nA. a\nB. b\nANSWER: C\n"  // 14
       "\n"
       "Разбъркани\nA. a\nC. b\nANSWER: A\n"  // 19
       "\n"
       "Двойно\nA. a\nB. a\nANSWER: A\n"  // 24
       "\n"
       "Един\nA. a\nANSWER: A\n"  // 29
       "\n"
       "Добър\nA. a\nB. b\nANSWER: A\n",
       {{"Добър", {"a", "b"}, 1}},
       {Skip(FindingCode::kImportOptionCount, 1, {6LL, 2LL, 5LL}, "Шест"),
        Skip(FindingCode::kImportAikenNoAnswerLine, 10, {}, "Без отговор"),
        Skip(FindingCode::kImportAikenAnswerNamesNoOption, 14, {"C", 17LL, "B"}, "Лош ключ"),
        Skip(FindingCode::kImportAikenLetters, 19, {2LL, "C"}, "Разбъркани"),
        Skip(FindingCode::kImportSameAsCorrect, 24, {1LL, 2LL, "a", 1LL}, "Двойно"),
        Skip(FindingCode::kImportOptionCount, 29, {1LL, 2LL, 5LL}, "Един")},
       7},
      {"answer_without_a_question",
       "ANSWER: A\n\nQ\nA. a\nB. b\nANSWER: A\n",
       {{"Q", {"a", "b"}, 1}},
       {Warn(FindingCode::kImportAikenStrayAnswer, 1)}},
      {"texts_read_as_moodle_shows_them",
       "Tom &amp; Jerry <b>са</b>:\nA. a &lt; b\nB. x<br>y\nANSWER: A\n",
       {{"Tom & Jerry са:", {"a < b", "x y"}, 1}},
       {}},
      {"the_last_question_without_an_answer",
       "Q\nA. a\nB. b\nANSWER: A\n\nR\nA. a\nB. b",
       {{"Q", {"a", "b"}, 1}},
       {Skip(FindingCode::kImportAikenNoAnswerLine, 6, {}, "R")},
       2},
  };
  return cases;
}

// Holds no state; it only ties the row type to the test.
class AikenCases : public testing::TestWithParam<AikenCase> {};

TEST_P(AikenCases, Reads) {
  const AikenCase& c = GetParam();
  const ImportedQuestions read = ReadAiken("t.txt", c.aiken, kMarkup);
  EXPECT_FALSE(read.error) << Error(read);
  // Must stop the test on a mismatch, because the loop below indexes both lists by the same i.
  ASSERT_EQ(read.questions.size(), c.questions.size()) << Printed(read);
  for (std::size_t i = 0; i < c.questions.size(); ++i) {
    SCOPED_TRACE("question " + std::to_string(i + 1));
    EXPECT_EQ(read.questions[i].entry.text, c.questions[i].text);
    EXPECT_EQ(read.questions[i].entry.options, c.questions[i].options);
    EXPECT_EQ(read.questions[i].entry.correct, c.questions[i].correct);
  }
  ExpectTold(read, c.warnings, "t.txt");
  EXPECT_EQ(read.found, c.found < 0 ? static_cast<int>(c.questions.size()) : c.found);
}

// GoogleTest takes only letters, digits and underscores here and wants each name once, so row
// names must keep to that.
std::string CaseName(const testing::TestParamInfo<AikenCase>& param) { return std::string(param.param.name); }

INSTANTIATE_TEST_SUITE_P(Aiken, AikenCases, testing::ValuesIn(Cases()), CaseName);

// Only a run of underscores is a gap for phrase mode; a single one is part
// of a word.
TEST(Aiken, AGapOnlyFromThreeUnderscores) {
  const ImportedQuestions read = ReadAiken(
      "t.txt", "snake_case е:\nA. стил\nB. змия\nANSWER: A\n\nАз ___ ученик.\nA. съм\nB. си\nANSWER: A\n", kMarkup);
  ASSERT_EQ(read.questions.size(), 2U) << Printed(read);
  EXPECT_FALSE(read.questions[0].missing_word);
  EXPECT_TRUE(read.questions[1].missing_word);
}

TEST(Aiken, OldMacLineEndsAndEncodings) {
  const ImportedQuestions read = ReadAiken("t.txt", "Q\rA. a\rB. b\rANSWER: B\r\rR\rA. c\rB. d\rANSWER: C\r", kMarkup);
  ASSERT_EQ(read.questions.size(), 1U);
  EXPECT_EQ(read.questions[0].entry.options, (std::vector<std::string>{"a", "b"}));
  ExpectTold(read, {Skip(FindingCode::kImportAikenAnswerNamesNoOption, 6, {"C", 9LL, "B"}, "R")}, "t.txt");
  ExpectRefused(ReadAiken("t.txt", std::string("\xFE\xFF\0Q", 4), kMarkup), FindingCode::kImportFileIsUtf16, "t.txt", 0,
                {"UTF-16"});
}

}  // namespace
}  // namespace marvolin
