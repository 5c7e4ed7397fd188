// Reads the bank built into the program back and holds it to what the test's
// author wrote in bank/shipped: the settings, every question, the figures and
// the free slots that the guessing check relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_layout.h"
#include "bank/bank_source.h"
#include "bank/bolk_danni.h"
#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"
#include "compiler/bank_reader.h"
#include "text/cp1251.h"
#include "text/utf8.h"

namespace marvolin {
namespace {

// Questions are numbered from 1 to 20 as in the test itself, so question k sits in slot k of each
// table. Slot 0 belongs to no question; in List1 it holds the key instead.
constexpr int kQuestions = 20;
constexpr int kOptions = 4;
constexpr int kFirstFreeSlot = kQuestions + 1;
constexpr int kQuestionWithoutFigure = 4;

// GoogleTest builds a new fixture for each test, so the bank is laid out afresh from BuiltInBank()
// every time. It is const: the tests read it and cannot disturb one another.
class ShippedBank : public ::testing::Test {
 protected:
  const BOLK_Danni bank{BuiltInBank()};
};

TEST_F(ShippedBank, SettingsRowsAreTheShippedTexts) {
  const std::vector<std::string> expected{
      "Настройки - последната цифра",
      "ЧЕО - фраза от 2 части - 0",
      "Проверка за Тото - 1",
      "БОЛК по Геометрия - правоъгълен триъгълник",
      "Дава описание - 1",
      "Дава обяснения - 0",
  };
  EXPECT_EQ(bank.List2().Rows(), expected);
  EXPECT_EQ(bank.title(), "БОЛК по Геометрия - правоъгълен триъгълник");
}

TEST_F(ShippedBank, SwitchesAreGuessingCheckAndExplanationsOnly) {
  struct Case {
    SettingsRow row;
    int flag;
    const char* meaning;
  };
  // The four expected flags are the last digits of the switch rows pinned in the test above, in
  // the same order: 0, 1, 1, 0. A change to one of those digits has to be made in both tests.
  for (const Case& c :
       {Case{SettingsRow::kPhraseMode, 0, "phrase mode off"}, Case{SettingsRow::kGuessingCheck, 1, "guessing check on"},
        Case{SettingsRow::kExplanations, 1, "explanations shown"},
        Case{SettingsRow::kReviewPaging, 0, "review paging off"}}) {
    EXPECT_EQ(bank.flag(c.row), c.flag) << "settings row " << SettingsIndex(c.row) << ": " << c.meaning;
  }
}

// Row k - 1 of List1(0) is the key of question k, so a missing row would shift or lose the keys of
// the questions after it.
TEST_F(ShippedBank, KeyHasOneRowPerQuestion) { EXPECT_EQ(bank.List1(0).RowCount(), kQuestions); }

class ShippedQuestion : public ShippedBank, public ::testing::WithParamInterface<int> {};

// A question's list holds its text in row 0 and its options in rows 1 to 4. The key is the text of
// the right option, not its number, so the match is an exact comparison in which trailing blanks
// count too.
TEST_P(ShippedQuestion, HasFourOptionsAndExactlyOneMatchesItsKeyRow) {
  const int k = GetParam();
  const StringList& question = bank.List1(k);
  // Fatal, because the loop below reads rows 1 to 4 and must not run on a shorter list.
  ASSERT_EQ(question.RowCount(), 1 + kOptions);
  EXPECT_FALSE(question.Row(0).empty());
  const std::string& key = bank.List1(0).Row(k - 1);
  int matches = 0;
  for (int p = 1; p <= kOptions; ++p) {
    matches += question.Row(p) == key ? 1 : 0;
  }
  // No match would leave the question without a right answer; two would give it two.
  EXPECT_EQ(matches, 1) << "key row \"" << key << "\"";
}

TEST_P(ShippedQuestion, ExplanationHasFourToThirteenLines) {
  const int count = bank.Obqsnenie(GetParam()).RowCount();
  EXPECT_GE(count, 4);
  EXPECT_LE(count, 13);
}

TEST_P(ShippedQuestion, TextsAreValidAndFitTheWindowsCodePage) {
  const int k = GetParam();
  // Rows() is copied here, so the explanation lines can be added to the question's texts without
  // touching the bank, and one loop checks both.
  std::vector<std::string> texts = bank.List1(k).Rows();
  const auto& lines = bank.Obqsnenie(k).Rows();
  texts.insert(texts.end(), lines.begin(), lines.end());
  for (const std::string& text : texts) {
    // Fatal, so that NotInCp1251 is given valid UTF-8 alone; its result lists the characters
    // without a place in the code page.
    ASSERT_EQ(utf8::FirstInvalid(text), std::string_view::npos) << text;
    EXPECT_EQ(NotInCp1251(text), "") << text;
  }
}

TEST_P(ShippedQuestion, FigureIsASmallDescribedJpegExceptForQuestionFour) {
  const int k = GetParam();
  const Image image = bank.Picture1(k);
  const std::string& description = bank.PictureDescription(k);
  // Both halves must be absent together: a description without a picture would be a fault as well.
  // The return keeps the size and byte checks below away from the empty picture.
  if (k == kQuestionWithoutFigure) {
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(description, "");
    return;
  }
  EXPECT_EQ(ImageDescriptionProblem(description), std::nullopt) << description;
  // Characters are counted, not bytes: a Cyrillic letter takes two bytes in UTF-8, so a byte count
  // would let a text of half the length pass.
  EXPECT_GE(utf8::CharCount(description), 100U) << "a figure in a few words: " << description;
  // Fatal, because the first two bytes are read below. FF D8 is the marker that starts a JPEG
  // file.
  ASSERT_GE(image.size(), 2000U);
  EXPECT_LE(image.size(), 4600U);
  EXPECT_EQ(image[0], 0xFF);
  EXPECT_EQ(image[1], 0xD8);
}

// The end of Range is exclusive, hence kQuestions + 1 to reach question 20.
INSTANTIATE_TEST_SUITE_P(EveryQuestion, ShippedQuestion, ::testing::Range(1, kQuestions + 1),
                         [](const ::testing::TestParamInfo<int>& question) {
                           return "Q" + std::to_string(question.param);
                         });

TEST_F(ShippedBank, CorrectPositionsVaryOverTheBank) {
  // One place more than there are options, so that a position from 1 to 4 is its own index; place
  // 0 stays unused.
  std::array<int, kOptions + 1> at{};
  for (int k = 1; k <= kQuestions; ++k) {
    for (int p = 1; p <= kOptions; ++p) {
      at[static_cast<std::size_t>(p)] += bank.List1(k).Row(p) == bank.List1(0).Row(k - 1) ? 1 : 0;
    }
  }
  for (int p = 1; p <= kOptions; ++p) {
    // With 20 questions and at least 3 right answers at each of four positions, no position can
    // hold more than 20 - 3 * 3 = 11.
    EXPECT_GE(at[static_cast<std::size_t>(p)], 3) << "position " << p;
  }
}

TEST_F(ShippedBank, QuestionFourteenKeyKeepsItsFourTrailingBlanks) {
  // Row 13 is the key of question 14. The key and option 2 must carry the same four blanks: if
  // either side were trimmed, the exact comparison would find no right option.
  EXPECT_EQ(bank.List1(0).Row(13), "2см.;    ");
  const std::vector<std::string> options{"1см.;", "2см.;    ", "5см.;", "4см.;"};
  const auto& rows = bank.List1(14).Rows();
  ASSERT_EQ(rows.size(), 1 + options.size());
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 1, rows.end()), options);
}

TEST_F(ShippedBank, QuestionTwentyIsTheExampleEntry) {
  // "АВС" and the А of "АL" are Cyrillic letters, the other capitals Latin.
  EXPECT_EQ(bank.List1(20).Row(0),
            "В правоъгълния триъгълник АВС  (ъгъл ACB=90°) е построена ъглополовящата АL (на ъгъл BAC). Точка L дели "
            "страната BC в отношение:");
  // The same letters as bytes, because Cyrillic АВС and Latin ABC look alike on the screen and a
  // mix-up in the text above would be hard to see. The two blanks before the bracket are held too.
  EXPECT_NE(bank.List1(20).Row(0).find("\xD0\x90\xD0\x92\xD0\xA1  ("), std::string::npos);
  const std::vector<std::string> options{"1 : 3;", "1 : 2;", "2 : 3;", "1 : 4;"};
  const auto& rows = bank.List1(20).Rows();
  ASSERT_EQ(rows.size(), 1 + options.size());
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 1, rows.end()), options);
  EXPECT_EQ(bank.List1(0).Row(19), "1 : 2;");
  const StringList& explanation = bank.Obqsnenie(20);
  ASSERT_EQ(explanation.RowCount(), 7);
  EXPECT_EQ(explanation.Row(6), "Следователно точка L дели страната BC в отношение 0.5 : 1 или 1 : 2");
}

// The text leaves the 30° angle to the figure ("От чертежа ъгъл ABC = 30°"),
// so its words must give it, with the right angle and where L lies.
TEST_F(ShippedBank, QuestionTwentysFigureCanBeSolvedFromItsWords) {
  const std::string& words = bank.PictureDescription(20);
  for (const char* given :
       {"прав ъгъл при върха C", "Ъгълът ABC при върха B е 30°", "Ъглополовящата AL", "пресича катета BC в точка L"}) {
    EXPECT_NE(words.find(given), std::string::npos) << "missing \"" << given << "\" in: " << words;
  }
  EXPECT_EQ(words.find("1 : 2"), std::string::npos) << "the answer is given away: " << words;
}

TEST_F(ShippedBank, FreeSlotsCarryTheirPlaceholders) {
  // The two loops have their own limits, as List1 has a slot count of its own. For slot 21 the
  // placeholder is the single row "List1(21) - въпрос от теста".
  for (int k = kFirstFreeSlot; k < kList1Slots; ++k) {
    const std::vector<std::string> row{"List1(" + std::to_string(k) + ") - въпрос от теста"};
    EXPECT_EQ(bank.List1(k).Rows(), row) << "List1(" << k << ")";
  }
  for (int k = kFirstFreeSlot; k < kQuestionSlots; ++k) {
    const std::vector<std::string> row{"Обяснение " + std::to_string(k)};
    EXPECT_EQ(bank.Obqsnenie(k).Rows(), row) << "Obqsnenie(" << k << ")";
    EXPECT_TRUE(bank.Picture1(k).empty()) << "Picture1(" << k << ")";
  }
  EXPECT_EQ(bank.Obqsnenie(0).Rows(), std::vector<std::string>{"Обяснение - няма"});
  EXPECT_TRUE(bank.Picture1(0).empty());
}

// The build must carry exactly what the author's folder says, nothing stale.
TEST_F(ShippedBank, EqualsTheSourceFolderReadAndLaidOut) {
  const ReadResult read = ReadBankFolder(MARVOLIN_TEST_BANK_DIR);
  // Fatal: after a failed read the document could not be compared with anything, and the printed
  // findings tell why.
  ASSERT_TRUE(read.ok()) << ::testing::PrintToString(
      BankFindingLines(read.findings, Severity::kError, Language::kEnglish));
  const BankLayout layout = LayOut(read.document);
  // Starting at 0 takes in the key, and running to the last slot takes in the placeholders, so the
  // whole table is compared and not just the 20 questions.
  for (int k = 0; k < kList1Slots; ++k) {
    EXPECT_EQ(bank.List1(k).Rows(), layout.list1[static_cast<std::size_t>(k)]) << "List1(" << k << ")";
  }
  for (int k = 0; k < kQuestionSlots; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    EXPECT_EQ(bank.Obqsnenie(k).Rows(), layout.obqsnenie[slot]) << "Obqsnenie(" << k << ")";
    const Image image = bank.Picture1(k);
    // The form of std::equal with both ends compares the lengths as well, so a picture that is cut
    // short or has extra bytes does not pass.
    EXPECT_TRUE(std::equal(image.begin(), image.end(), layout.picture1[slot].begin(), layout.picture1[slot].end()))
        << "Picture1(" << k << ")";
    EXPECT_EQ(bank.PictureDescription(k), layout.picture_description[slot]) << "description of Picture1(" << k << ")";
  }
  EXPECT_EQ(bank.List2().Rows(), std::vector<std::string>(layout.settings.begin(), layout.settings.end()));
}

}  // namespace
}  // namespace marvolin
