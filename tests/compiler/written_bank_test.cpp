// Links the bank that marvolin_bankc compiled from the roundtrip folder and
// compares it with what the reader and the layout make of the same folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bank/bank_layout.h"
#include "bank/bank_source.h"
#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"

namespace marvolin {
namespace {

// The compiled rows are views; copying them into strings gives the type the layout holds, so whole
// rows compare with ==.
std::vector<std::string> Rows(std::span<const std::string_view> rows) { return {rows.begin(), rows.end()}; }

std::vector<unsigned char> Bytes(Image image) { return {image.begin(), image.end()}; }

class CompiledBankTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test compares slots against a
  // folder that was not read properly.
  void SetUp() override {
    ASSERT_TRUE(read_.ok()) << ::testing::PrintToString(
        BankFindingLines(read_.findings, Severity::kError, Language::kEnglish));
  }

  // Members are initialised in the order they are declared, so read_ must stay above layout_,
  // which is made from its document.
  ReadResult read_ = ReadBankFolder(MARVOLIN_ROUNDTRIP_BANK);
  BankLayout layout_ = LayOut(read_.document);
  const BankSource& compiled_ = BuiltInBank();
};

TEST_F(CompiledBankTest, EveryCollectionSlotMatchesTheLayout) {
  for (std::size_t k = 0; k < layout_.list1.size(); ++k) {
    EXPECT_EQ(Rows(compiled_.list1[k]), layout_.list1[k]) << "List1(" << k << ")";
  }
  for (std::size_t k = 0; k < layout_.obqsnenie.size(); ++k) {
    EXPECT_EQ(Rows(compiled_.obqsnenie[k]), layout_.obqsnenie[k]) << "Obqsnenie(" << k << ")";
    EXPECT_EQ(Bytes(compiled_.picture1[k]), layout_.picture1[k]) << "Picture1(" << k << ")";
    EXPECT_EQ(compiled_.picture_description[k], layout_.picture_description[k])
        << "description of Picture1(" << k << ")";
  }
  for (std::size_t i = 0; i < layout_.settings.size(); ++i) {
    EXPECT_EQ(compiled_.settings[i], layout_.settings[i]) << "settings row " << i;
  }
}

TEST_F(CompiledBankTest, HardTextsSurviveByteForByte) {
  EXPECT_EQ(compiled_.list1[0][1], "2см.;    ");
  EXPECT_EQ(compiled_.list1[2][1], "2см.;    ");
  // The backslash between the question marks keeps them from forming the trigraph for #, which
  // older C++ standards replace even inside strings.
  EXPECT_EQ(compiled_.list1[2][0], "Кое е \"вярно\" — C:\\път?\?= или 0x41?");
  // The literal is split because a hex escape takes in every hex digit that follows: "\x017" would
  // be the single character 0x17, not 0x01 and then a 7.
  EXPECT_EQ(compiled_.list1[3][0],
            "Табулация\tи знак \x01 пред цифра: \x01"
            "7");
  EXPECT_EQ(compiled_.settings[3], "Проба - \"кавички\" и \\ наклонена черта");
  // An empty last row still counts as a row, so the size has to be 2 and not 1.
  EXPECT_EQ(compiled_.obqsnenie[3].size(), 2U);
  EXPECT_EQ(compiled_.obqsnenie[3][1], "");
  EXPECT_EQ(compiled_.picture_description[2], "Чертеж с „кавички“, \"AB\" — C:\\път?\?= и 2см.;    ");
}

TEST_F(CompiledBankTest, EmptyCollectionsAreEmptyAndPicturesPresent) {
  EXPECT_TRUE(compiled_.obqsnenie[2].empty());
  EXPECT_TRUE(compiled_.picture1[3].empty());
  EXPECT_TRUE(compiled_.picture1[0].empty());
  EXPECT_TRUE(compiled_.picture_description[1].empty());
  EXPECT_TRUE(compiled_.picture_description[3].empty());
  EXPECT_FALSE(compiled_.picture1[1].empty());
  EXPECT_FALSE(compiled_.picture1[2].empty());
}

}  // namespace
}  // namespace marvolin
