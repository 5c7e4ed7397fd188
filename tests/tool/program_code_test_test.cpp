/*
 * Checks that a made program can be read back as the test its pupils' result codes belong to.
 * Programs from MadeProgram are written to a temporary folder and read by CodeTestOfProgram; the
 * answer is compared with a digest worked out from the same bytes and with the layout of an
 * attempt built by hand. A file that holds no test gives no value and adds a finding to the
 * caller's list.
 */
#include "tool/bank_tool/program_code_test.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "bank/sha256.h"
#include "bank/written_bank.h"
#include "compiler/program_writer.h"
#include "compiler/temp_folder.h"
#include "made_program.h"
#include "results/result_code.h"

namespace marvolin {
namespace {

using fixtures::kVersion;
using fixtures::MadeProgram;
using fixtures::TempFolder;

// High four bits first, in lower case: 0x3A becomes "3a". The digest is compared as text, so the
// case matters.
std::string Hex(const Sha256Digest& digest) {
  std::string hex;
  for (const unsigned char byte : digest) {
    hex += "0123456789abcdef"[byte >> 4];
    hex += "0123456789abcdef"[byte & 0xF];
  }
  return hex;
}

// The program's test is the one its pupils' attempts name: a code a pupil
// copied reads by it.
TEST(CodeTestOfProgram, GivesTheTestAndTheQuestionsOfAMadeProgram) {
  const TempFolder folder;
  const std::vector<unsigned char> program = MadeProgram("Проверка за Тото - 1");
  folder.Write("marvolin-proba.exe", program);
  std::vector<Finding> findings;
  const std::optional<results::CodeTest> test = CodeTestOfProgram(folder.path() / "marvolin-proba.exe", findings);
  ASSERT_TRUE(test.has_value());
  EXPECT_TRUE(findings.empty());
  EXPECT_EQ(test->test.name, "proba");
  EXPECT_EQ(test->test.title, "Проба");
  EXPECT_EQ(test->test.version, "1.0.0+20270101.080000");
  // The digest covers the written bytes of the bank area, not the whole file. The 8192 must stay
  // equal to kCapacity in MadeProgram.
  const std::size_t at = *FindBankArea(program);
  const auto written = WrittenBytes(std::span(program).subspan(at, 8192), kVersion);
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(test->test.bank_digest, Hex(Sha256(*written)));
  // As the pupil's program lays out an attempt of it: question 1 asked again.
  results::Attempt attempt;
  attempt.test = test->test;
  // An order has as many digits as its question has options. Question 1 comes twice, so four are
  // asked from a bank of three; the guessing row that ends in 1 brings the repeat, and the one
  // that ends in 0 below leaves three.
  attempt.questions = {{3, "54321", 2, false}, {1, "312", 1, false}, {2, "21", 1, true}, {1, "123", 2, true}};
  EXPECT_EQ(test->layout, results::LayoutOf(attempt));

  findings.clear();
  folder.Write("plain.exe", MadeProgram("Проверка за Тото - 0"));
  const std::optional<results::CodeTest> plain = CodeTestOfProgram(folder.path() / "plain.exe", findings);
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->layout.bank_numbers.size(), 3U) << "no repeat without the guessing check";
}

TEST(CodeTestOfProgram, RefusesWhatIsNoTestsProgram) {
  const TempFolder folder;
  folder.Write("notes.txt", "a teacher's notes");
  std::vector<Finding> findings;
  EXPECT_EQ(CodeTestOfProgram(folder.path() / "notes.txt", findings), std::nullopt);
  EXPECT_EQ(CodeTestOfProgram(folder.path() / "missing.exe", findings), std::nullopt);
  EXPECT_EQ(CodeTestOfProgram(folder.path(), findings), std::nullopt);
  // The list gathers findings over the three calls in their order: a file without a test, a
  // missing file, and a folder.
  ASSERT_EQ(findings.size(), 3U);
  EXPECT_EQ(findings[0].code, FindingCode::kResultsProgramNoTest);
  EXPECT_EQ(findings[1].code, FindingCode::kResultsProgramUnreadable);
  EXPECT_EQ(findings[2].code, FindingCode::kResultsProgramUnreadable);
}

}  // namespace
}  // namespace marvolin
