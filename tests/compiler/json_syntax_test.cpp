/*
 * Feeds the JSON syntax check one broken bank text at a time and holds it to both the place and
 * the wording of the fault it reports. Each table row becomes a test of its own, so one failing
 * row does not hide the rest. The error's reason is only a code, so the test builds a finding from
 * it and renders that in English before looking for the expected words.
 */
#include "compiler/json_syntax.h"

#include <gtest/gtest.h>

#include <string>

#include "compiler/bank_check_words.h"

namespace marvolin {
namespace {

// Every way the parser can refuse a bank, in the words a teacher reads, and
// the place it points at.
struct SyntaxCase {
  // Becomes the test's name suffix, so it must be unique in the table and hold only ASCII letters
  // and digits.
  const char* name;
  const char* text;
  // Lines and columns count from 1. In TextOverALineBreak the inner text opens at column 8, x is
  // column 9, and the line break itself is column 10.
  const char* position;
  const char* reason;  // a part of the message
};

const SyntaxCase kCases[] = {
    {"TextOverALineBreak", "{\"a\": [\"x\ny\"]}", "line 1, column 10", "runs over a line break"},
    {"TabInAText", "{\"a\": \"x\ty\"}", "line 1, column 9", "holds a tab or another control character"},
    {"NoClosingQuote", R"({"a": "xy)", "line 1, column 10", "has no closing double quote"},
    {"LoneBackslash", R"({"a": "x\qy"})", "line 1, column 10", "must be doubled"},
    {"ShortUnicodeEscape", R"({"a": "\u12"})", "line 1, column 12", "\\u escape"},
    {"BrokenNumber", "{\"a\": -x}", "line 1, column 8", "a number is written wrongly"},
    {"NumberTooLarge", "{\"a\": 1e400}", "line 1, column 11", "a number is too large"},
    {"EndsEarly", "{\"a\": [1,\n", "line 2, column 1", "ends too early"},
    {"TextAfterTheBank", "{}\n{}", "line 2, column 1", "more text after the closing brace"},
    {"KeyWithoutQuotes", "{settings: []}", "line 1, column 2", "a key name must be in double quotes"},
    {"TextWithoutQuotes", "{\"a\": [Проба]}", "line 1, column 8", "a text must be written in double quotes"},
    {"CommaBeforeClosingBracket", "{\"a\": [1, 2,]}", "line 1, column 13", "remove the comma after the last item"},
    {"CommaBeforeClosingBrace", "{\"a\": 1,\n}", "line 2, column 1", "remove the comma after the last item"},
    {"NoValueAfterTheColon", "{\"settings\": }", "line 1, column 14", "a value is missing after the colon"},
    {"ListClosedWithABrace", "{\"a\": [1}", "line 1, column 9", "a list that opens with [ is closed with }"},
    {"BlockClosedWithABracket", "{\"a\": 1]", "line 1, column 8", "a block that opens with { is closed with ]"},
    {"CommaMissing", "{\"a\": 1\n \"b\": 2}", "line 2, column 2", "a comma is missing"},
    {"ColonMissing", "{\"a\" 1}", "line 1, column 6", "a colon : is missing"},
    {"ValueMissing", "{\"a\": ,}", "line 1, column 7", "a value is missing here"},
};

class JsonSyntaxTest : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(JsonSyntaxTest, SaysWhereAndWhyInTheAuthorsWords) {
  const SyntaxCase& c = GetParam();
  const JsonSyntax syntax = CheckJsonSyntax(c.text);
  // Stops the test here when no error is reported, because the next line dereferences the
  // optional.
  ASSERT_TRUE(syntax.error.has_value());
  const TextPlace& at = syntax.error->place;
  EXPECT_EQ("line " + std::to_string(at.line) + ", column " + std::to_string(at.column), c.position);
  const Finding finding =
      MakeFinding(syntax.error->reason, Severity::kError, {}, {at.line, at.column, syntax.error->parser_says});
  const std::string words = RenderBankFinding(finding, Language::kEnglish);
  // Looks for a part of the message, so the wording around it may change without breaking the row.
  EXPECT_NE(words.find(c.reason), std::string::npos) << words;
  // The parser's own wording never reaches the teacher.
  EXPECT_NE(syntax.error->reason, FindingCode::kJsonParserSays) << syntax.error->parser_says;
}

INSTANTIATE_TEST_SUITE_P(Faults, JsonSyntaxTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SyntaxCase>& row) { return row.param.name; });

}  // namespace
}  // namespace marvolin
