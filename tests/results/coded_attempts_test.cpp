/*
 * Follows result codes that pupils copied down, from typed text to rows of the class table.
 * ReadCodeLines splits the text into name, class and code; DecodeCodeLines turns those lines into
 * NamedRead entries, using the tests that CodeTestsOf collects from the files at hand;
 * GatherResults then takes them together with the files. A code cannot be read without a file of
 * its own test. Lines that fail become findings that carry the file name and line number, so the
 * teacher can be pointed to the place.
 */
#include "results/coded_attempts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attempt_fixtures.h"
#include "results/item_analysis.h"
#include "results/result_code.h"
#include "results/table_words.h"

namespace marvolin::results {
namespace {

using fixtures::AttemptOf;
using fixtures::Checked;

TEST(ReadCodeLines, TakesNameClassAndCodeAndNamesAnyOtherLine) {
  const CodeLines read =
      ReadCodeLines("Иван Петров;7а;K7M2Q-X9ABH\r\n\r\n  ; 7б ;ABC\nно без точка и запетая\nАна;;Z\n", "codes.txt");
  ASSERT_EQ(read.lines.size(), 2U);
  EXPECT_EQ(read.lines[0].line, 1);
  EXPECT_EQ(read.lines[0].pupil_name, "Иван Петров");
  EXPECT_EQ(read.lines[0].pupil_class, "7а");
  // The line ends in CRLF, and the carriage return must not stay on the code.
  EXPECT_EQ(read.lines[0].code, "K7M2Q-X9ABH");
  EXPECT_EQ(read.lines[1].line, 5);
  EXPECT_EQ(read.lines[1].pupil_class, "");
  ASSERT_EQ(read.findings.size(), 2U);
  EXPECT_EQ(read.findings[0].code, FindingCode::kResultsCodeLine);
  EXPECT_EQ(read.findings[0].place.file, "codes.txt");
  EXPECT_EQ(read.findings[0].place.line, 3);  // no name
  EXPECT_EQ(read.findings[1].place.line, 4);
}

// A class whose folder held two files and one pupil who copied a code: the
// code reads by the files' test, joins the class table, and stays out of the
// per-question counts, which need each answer's verdict.
TEST(DecodeCodeLines, ReadsACodeByTheTestOfTheFiles) {
  // One right answer, one wrong and one left out, which 0 stands for.
  const Attempt coded = AttemptOf("Вера", "7а", {1, 2, 0});
  const std::vector<NamedRead> files = {Checked("ana", AttemptOf("Ана", "7а", {1, 1, 1})),
                                        Checked("boyan", AttemptOf("Боян", "7а", {2, 2, 2}))};
  const std::vector<CodeLine> lines = {{3, "Вера", "7а", ResultCode(coded)}};
  std::vector<Finding> findings;
  const std::vector<NamedRead> decoded = DecodeCodeLines(lines, CodeTestsOf(files), "codes.txt", findings);
  EXPECT_TRUE(findings.empty());
  ASSERT_EQ(decoded.size(), 1U);
  // A code has no file of its own, so the list's name and the line number, here 3, serve as one.
  EXPECT_EQ(decoded[0].file, "codes.txt:3");
  EXPECT_TRUE(decoded[0].from_code);
  const Attempt& a = *decoded[0].read.attempt;
  EXPECT_EQ(a.test, coded.test);
  EXPECT_EQ(a.pupil_name, "Вера");
  EXPECT_EQ(a.right, 1);
  EXPECT_EQ(a.total, 3);
  EXPECT_EQ(a.percent, 33);
  EXPECT_EQ(ContentOf(a).chosen, (std::vector<int>{1, 2, 0}));

  // Files and decoded codes go through GatherResults in one list, since copies and second attempts
  // can only be found among entries gathered together.
  std::vector<NamedRead> all = files;
  all.insert(all.end(), decoded.begin(), decoded.end());
  const TestTable table = GatherResults(all, {}).tables.at(0);
  ASSERT_EQ(table.rows.size(), 3U);
  // All three are in 7а, so sorting by name puts Вера last.
  const AttemptRow& vera = table.rows[2];
  EXPECT_TRUE(Counted(vera));
  // 2 + 4 * 1 / 3 is 3.33. Working from the whole percent, 33, would give 3.32.
  EXPECT_EQ(vera.grade.hundredths, 333);
  EXPECT_EQ(StatusWords(vera, Language::kBulgarian), "непроверен, от код");
  // The table has three rows, but only the two that came from files are analysed.
  EXPECT_EQ(AnalyseQuestions(table)[0].shown, 2);
}

TEST(DecodeCodeLines, SaysWhichGroupIsWrongAndOnWhichLine) {
  const std::vector<NamedRead> files = {Checked("ana", AttemptOf("Ана", "7а", {1, 1, 1}))};
  std::string code = ResultCode(AttemptOf("Вера", "7а", {1, 2, 0}));
  ASSERT_GT(code.size(), 7U);
  // Index 6 follows five characters and a hyphen. Choosing between 'A' and 'B' makes sure the
  // character really changes.
  code[6] = code[6] == 'A' ? 'B' : 'A';  // the second group's first character
  std::vector<Finding> findings;
  const std::vector<CodeLine> lines = {{4, "Вера", "7а", code}};
  EXPECT_TRUE(DecodeCodeLines(lines, CodeTestsOf(files), "codes.txt", findings).empty());
  ASSERT_FALSE(findings.empty());
  EXPECT_EQ(findings[0].code, FindingCode::kResultCodeGroupWrong);
  // Groups are numbered from 1.
  EXPECT_EQ(findings[0].values.at(0), FindingValue(2LL));
  EXPECT_EQ(findings[0].place.file, "codes.txt");
  EXPECT_EQ(findings[0].place.line, 4);
}

// Two different failures: with no tests to try, the finding is kResultsCodeNoTest; with a test
// whose digest is not the code's, it is kResultCodeOtherTest.
TEST(DecodeCodeLines, NeedsAFileOfTheCodesTest) {
  std::vector<Finding> findings;
  const std::vector<CodeLine> lines = {{1, "Вера", "7а", ResultCode(AttemptOf("Вера", "7а", {1, 2, 0}))}};
  EXPECT_TRUE(DecodeCodeLines(lines, {}, "codes.txt", findings).empty());
  ASSERT_EQ(findings.size(), 1U);
  EXPECT_EQ(findings[0].code, FindingCode::kResultsCodeNoTest);

  Attempt other = AttemptOf("Дора", "7а", {1, 1, 1});
  // Name and version still match the code's test, so the digest alone must tell them apart.
  other.test.bank_digest = std::string(64, 'f');
  // Emptied so that the size checked below belongs to the second call only.
  findings.clear();
  EXPECT_TRUE(DecodeCodeLines(lines, CodeTestsOf(std::vector<NamedRead>{Checked("dora", other)}), "codes.txt", findings)
                  .empty());
  ASSERT_EQ(findings.size(), 1U);
  EXPECT_EQ(findings[0].code, FindingCode::kResultCodeOtherTest);
}

// A pupil whose file reached the folder and who copied the code too: one
// attempt, counted once.
TEST(DecodeCodeLines, ACodeOfAnAttemptWhoseFileCameIsItsCopy) {
  const Attempt ana = AttemptOf("Ана", "7а", {1, 2, 1});
  const std::vector<NamedRead> files = {Checked("ana", ana)};
  std::vector<Finding> findings;
  // The name is typed with a small letter, and the row must still be matched to Ана's file.
  const std::vector<CodeLine> lines = {{1, "ана", "7а", ResultCode(ana)}};
  std::vector<NamedRead> all = files;
  const std::vector<NamedRead> decoded = DecodeCodeLines(lines, CodeTestsOf(files), "codes.txt", findings);
  all.insert(all.end(), decoded.begin(), decoded.end());
  const TestTable table = GatherResults(all, {}).tables.at(0);
  ASSERT_EQ(table.rows.size(), 2U);
  EXPECT_EQ(table.rows[0].standing, Standing::kCounted);
  EXPECT_FALSE(table.rows[0].from_code);
  EXPECT_EQ(table.rows[1].standing, Standing::kCopy);
}

}  // namespace
}  // namespace marvolin::results
