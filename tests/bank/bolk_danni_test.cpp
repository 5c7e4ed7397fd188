/*
 * Checks the bank a run works on: the tables of option orders, the digit read from a settings row,
 * the copy taken from a source, and reads and writes outside the collections. The tests that need
 * a bank lay out a small document, wrap the layout in a view and build the bank from the view's
 * source.
 */
#include "bank/bolk_danni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>

#include "bank/bank_layout.h"

namespace marvolin {
namespace {

// Three questions with the same three options, all with the second as the key; only the guessing
// row varies. The blanks after "б;" must survive into the bank, as the copy test expects them in
// both the options and the keys.
BankDocument SmallBank(const std::string& guessing_row) {
  BankDocument document;
  document.settings = {"Настройки - последната цифра", "ЧЕО - фраза от 2 части - 0", guessing_row,
                       "Заглавие на теста - 9",        "Дава описание - 7",          "Дава обяснения - "};
  for (int k = 1; k <= 3; ++k) {
    document.questions.push_back({"Въпрос " + std::to_string(k), {"а;", "б;  ", "в;"}, 2, {"ред"}, {}, {}});
  }
  return document;
}

TEST(Poredica, HoldsEveryOrderLexicographically) {
  const BankLayout layout = LayOut(SmallBank("x - 1"));
  const BankSourceView view(layout);
  const BOLK_Danni bank(view.Source());
  EXPECT_EQ(bank.Poredica(2).Rows(), (std::vector<std::string>{"12", "21"}));
  EXPECT_EQ(bank.Poredica(3).Rows(), (std::vector<std::string>{"123", "132", "213", "231", "312", "321"}));
  const StringList& four = bank.Poredica(4);
  // Four options have 4! = 24 orders, six for each leading digit. Rows 12 to 17 start with 3, and
  // row 16 is the fifth of them, "3412".
  ASSERT_EQ(four.RowCount(), 24);
  EXPECT_EQ(four.Row(0), "1234");
  EXPECT_EQ(four.Row(16), "3412");
  EXPECT_EQ(four.Row(23), "4321");
  const StringList& five = bank.Poredica(5);
  ASSERT_EQ(five.RowCount(), 120);
  // The set catches repeated orders, which the sort check below would let through, since equal
  // neighbours still count as sorted.
  EXPECT_EQ(std::set<std::string>(five.Rows().begin(), five.Rows().end()).size(), 120U);
  EXPECT_TRUE(std::is_sorted(five.Rows().begin(), five.Rows().end()));
  EXPECT_EQ(five.Row(119), "54321");
}

TEST(SwitchFlag, ReadsTheLastCharacter) {
  struct Case {
    std::string row;
    int flag;
  };
  // Only the very last character counts: "Ред - 7" gives 7, but "Ред - 1 " ends in a blank and
  // gives 0, as do letters, a dash and an empty row.
  for (const Case& c :
       {Case{"Проверка за Тото - 1", 1}, Case{"Проверка за Тото - 0", 0}, Case{"Ред - 2", 2}, Case{"Ред - 7", 7},
        Case{"Ред - а", 0}, Case{"Ред - x", 0}, Case{"Ред - 1 ", 0}, Case{"", 0}, Case{"9", 9}, Case{"Ред - -", 0}}) {
    EXPECT_EQ(SwitchFlag(c.row), c.flag) << "'" << c.row << "'";
  }
}

TEST(BOLK_Danni, CopiesTheLayoutIntoAMutableRunCopy) {
  const BankLayout layout = LayOut(SmallBank("Проверка за Тото - 2"));
  const BankSourceView view(layout);
  BOLK_Danni bank(view.Source());
  // List1(0) has one key text per question, so three questions with the same key give three equal
  // rows.
  EXPECT_EQ(bank.List1(0).Rows(), (std::vector<std::string>{"б;  ", "б;  ", "б;  "}));
  EXPECT_EQ(bank.List1(2).Rows(), (std::vector<std::string>{"Въпрос 2", "а;", "б;  ", "в;"}));
  // Slots after the three questions hold a placeholder row rather than being empty, so a row count
  // alone does not tell a real question from a free slot.
  EXPECT_EQ(bank.List1(4).Rows(), std::vector<std::string>{"List1(4) - въпрос от теста"});
  EXPECT_EQ(bank.List1(39).Rows(), std::vector<std::string>{"List1(39) - въпрос от теста"});
  EXPECT_EQ(bank.Obqsnenie(0).Rows(), std::vector<std::string>{"Обяснение - няма"});
  EXPECT_EQ(bank.Obqsnenie(29).Rows(), std::vector<std::string>{"Обяснение 29"});
  EXPECT_TRUE(bank.Picture1(29).empty());
  EXPECT_EQ(bank.title(), "Заглавие на теста - 9");
  EXPECT_EQ(bank.flag(SettingsRow::kGuessingCheck), 2);
  EXPECT_EQ(bank.flag(SettingsRow::kExplanations), 7);
  EXPECT_EQ(bank.flag(SettingsRow::kReviewPaging), 0);

  // Form_Load appends to the bank in the same way. The change must stay in this copy: a bank built
  // later from the same source still has three keys.
  bank.List1(0).Append("нов");
  EXPECT_EQ(bank.List1(0).RowCount(), 4);
  const BOLK_Danni fresh(view.Source());
  EXPECT_EQ(fresh.List1(0).RowCount(), 3);
  // Outside the collections nothing faults.
  EXPECT_EQ(bank.List1(40).RowCount(), 0);
  EXPECT_TRUE(bank.Picture1(30).empty());
  EXPECT_EQ(bank.List1(1).Row(9), "");
}

// A reference handed out for an index outside a collection may be written to, but what is written
// must not show up in any later read, inside or outside. The same bank is read through a const
// reference as well, so that both ways of access are covered.
TEST(BOLK_Danni, AWriteBeyondACollectionReachesNoLaterRead) {
  const BankLayout layout = LayOut(SmallBank("Проверка за Тото - 1"));
  const BankSourceView view(layout);
  BOLK_Danni bank(view.Source());
  const BOLK_Danni& reader = bank;
  // Built from the same source and never written to, this bank is the yardstick for the comparison
  // at the end.
  const BOLK_Danni untouched(view.Source());
  static constexpr std::array<unsigned char, 3> kBytes = {0xFF, 0xD8, 0xFF};

  struct Case {
    const char* name;
    std::function<StringList&(int)> writable;
    std::function<const StringList&(int)> readable;
    int beyond;
  };
  for (const Case& c : {Case{"List1", [&](int k) -> StringList& { return bank.List1(k); },
                             [&](int k) -> const StringList& { return reader.List1(k); }, kList1Slots},
                        Case{"Obqsnenie", [&](int k) -> StringList& { return bank.Obqsnenie(k); },
                             [&](int k) -> const StringList& { return reader.Obqsnenie(k); }, kQuestionSlots}}) {
    for (int k : {c.beyond, -1}) {
      StringList& slot = c.writable(k);
      slot.Append("чужд ред");
      slot.ListIndex = 0;
      // The neighbour lies further out, -2 for -1 and one higher for the upper index, so it is
      // outside the collection too.
      EXPECT_EQ(c.writable(k < 0 ? k - 1 : k + 1).RowCount(), 0) << c.name << "(" << k << ")";
      c.writable(k).Append("още");
      // Asking for the same index again must give an empty list, although a row was appended to it
      // just before.
      EXPECT_EQ(c.writable(k).Rows(), std::vector<std::string>{}) << c.name << "(" << k << ")";
      // The selection must be forgotten as well as the rows: ListIndex reads -1, not the 0 set
      // above.
      EXPECT_EQ(c.writable(c.beyond + 5).ListIndex, -1) << c.name;
      c.writable(k).Append("за четене");
      // The row appended through the mutable access must not be visible through the const one
      // either.
      EXPECT_EQ(c.readable(k).RowCount(), 0) << c.name << "(" << k << ")";
      EXPECT_EQ(reader.Poredica(9).RowCount(), 0);
    }
  }
  bank.Picture1(kQuestionSlots) = Image(kBytes);
  EXPECT_TRUE(bank.Picture1(kQuestionSlots + 1).empty());
  bank.Picture1(-3) = Image(kBytes);
  EXPECT_TRUE(reader.Picture1(-3).empty());
  EXPECT_TRUE(bank.Picture1(-3).empty());

  // No slot inside the collections took any of it.
  for (int k = 0; k < kList1Slots; ++k) {
    EXPECT_EQ(reader.List1(k), untouched.List1(k)) << "List1(" << k << ")";
  }
  for (int k = 0; k < kQuestionSlots; ++k) {
    EXPECT_EQ(reader.Obqsnenie(k), untouched.Obqsnenie(k)) << "Obqsnenie(" << k << ")";
    EXPECT_EQ(reader.Picture1(k).data(), untouched.Picture1(k).data()) << "Picture1(" << k << ")";
  }
}

}  // namespace
}  // namespace marvolin
