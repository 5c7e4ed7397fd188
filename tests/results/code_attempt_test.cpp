#include "results/code_attempt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attempt_fixtures.h"
#include "results/result_code.h"

namespace marvolin::results {
namespace {

using fixtures::AttemptOf;
using fixtures::Checked;

TestTable TableOf(const std::vector<NamedRead>& files) {
  const ClassResults results = GatherResults(files, {});
  return results.tables.empty() ? TestTable{} : results.tables.front();
}

// The code's answers are marked right where a file shows the key; the
// score is the code's own, also where no file shows a question's key.
TEST(AttemptFromCode, TheCodeGivesTheAnswersAndTheFilesTheKeys) {
  // Question 3's key (option 1) is chosen by no file.
  const TestTable table =
      TableOf({Checked("a", AttemptOf("Ана", "7а", {1, 1, 2})), Checked("b", AttemptOf("Боян", "7а", {2, 1, 3}))});
  const std::string code = ResultCode(AttemptOf("x", "", {1, 2, 1}));
  const CodeAttempt made = AttemptFromCode(code, "Вера", "7б", table);
  ASSERT_TRUE(made.attempt) << (made.findings.empty() ? "" : FindingCodeName(made.findings[0].code));
  EXPECT_TRUE(made.findings.empty());
  const Attempt& a = *made.attempt;
  EXPECT_EQ(a.pupil_name, "Вера");
  EXPECT_EQ(a.pupil_class, "7б");
  EXPECT_EQ(a.test, table.rows[0].attempt.test);
  EXPECT_EQ(a.right, 2);
  EXPECT_EQ(a.total, 3);
  EXPECT_EQ(a.percent, 66);
  ASSERT_EQ(a.questions.size(), 3U);
  EXPECT_TRUE(a.questions[0].right);
  EXPECT_FALSE(a.questions[1].right);
  EXPECT_FALSE(a.questions[2].right);  // its key unknown to the files
  EXPECT_EQ(a.questions[2].chosen, 1);
  EXPECT_EQ(a.questions[2].order, "123");
}

TEST(AttemptFromCode, AWrongCodeOrNoFileOfTheTestGivesNoAttempt) {
  const TestTable table = TableOf({Checked("a", AttemptOf("Ана", "7а", {1, 1, 2}))});
  std::string code = ResultCode(AttemptOf("x", "", {1, 2, 1}));
  code[0] = code[0] == 'A' ? 'B' : 'A';
  const CodeAttempt wrong = AttemptFromCode(code, "Вера", "7б", table);
  EXPECT_FALSE(wrong.attempt);
  ASSERT_FALSE(wrong.findings.empty());
  EXPECT_EQ(wrong.findings[0].code, FindingCode::kResultCodeGroupWrong);

  const CodeAttempt none = AttemptFromCode(ResultCode(AttemptOf("x", "", {1, 2, 1})), "Вера", "7б", TestTable{});
  EXPECT_FALSE(none.attempt);
  EXPECT_TRUE(none.findings.empty());
}

}  // namespace
}  // namespace marvolin::results
