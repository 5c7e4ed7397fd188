// The edition make adds to a written bank: the test's name and version, and
// where its results go, read back as written, or none when there are none.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bank/bank_layout.h"
#include "bank/written_bank.h"

namespace marvolin {
namespace {

BankLayout SmallLayout() {
  BankDocument document;
  document.settings = {"Настройки", "ЧЕО - 0",           "Проверка за Тото - 0",
                       "Заглавие",  "Дава описание - 1", "Дава обяснения - 1"};
  for (int k = 1; k <= 3; ++k) {
    document.questions.push_back({"Въпрос " + std::to_string(k), {"да", "не"}, 1, {}, {}, {}});
  }
  return LayOut(document);
}

ResultsSettings SomeResults(std::string folder) {
  ResultsSettings results;
  results.folder = std::move(folder);
  for (std::size_t i = 0; i < results.key.size(); ++i) {
    results.key[i] = static_cast<unsigned char>(255 - i * 7);
  }
  results.key_id = "0123456789abcdef";
  return results;
}

TEST(WrittenBankEdition, ComesBackAsWritten) {
  struct Case {
    const char* name;
    TestEdition edition;
  };
  const std::vector<Case> cases = {
      {"a build's own program", {}},
      {"made without results", {"geometria", "1.0.0+20261218.093015", std::nullopt}},
      {"a share", {"algebra-7", "2.1", SomeResults(R"(\\server\share\7а)")}},
      {"a drive with Cyrillic", {"t1", "1.0", SomeResults(R"(D:\Резултати)")}},
      {"relative to the program", {"t1", "1.0", SomeResults("резултати/7а")}},
      {"an empty folder name is still a section", {"t1", "1.0", SomeResults("")}},
  };
  const BankLayout layout = SmallLayout();
  for (const Case& c : cases) {
    const std::vector<unsigned char> encoded = EncodeBank(layout, "marvolin-t1", c.edition);
    const std::optional<WrittenBank> bank = WrittenBank::Decode(encoded);
    ASSERT_TRUE(bank.has_value()) << c.name;
    EXPECT_EQ(bank->Edition(), c.edition) << c.name;
    EXPECT_EQ(bank->Results(), c.edition.results) << c.name;
    EXPECT_EQ(bank->Source().settings[3], "Заглавие") << c.name;
  }
}

TEST(WrittenBankEdition, WithoutResultsTheEncodingIsTheSameAsWithNone) {
  const BankLayout layout = SmallLayout();
  const TestEdition edition{"t1", "1.0", std::nullopt};
  TestEdition with = edition;
  with.results = SomeResults("/srv/results");
  EXPECT_EQ(EncodeBank(layout, "marvolin-t1", edition), EncodeBank(layout, "marvolin-t1", edition));
  EXPECT_NE(EncodeBank(layout, "marvolin-t1", edition), EncodeBank(layout, "marvolin-t1", with));
  EXPECT_FALSE(WrittenBank::Decode(EncodeBank(layout, "marvolin-t1", edition))->Results().has_value());
}

// A cut anywhere in the edition, a results count other than 0 or 1 and a key
// of another length are not a whole encoding.
TEST(WrittenBankEdition, RefusesACutOrMalformedSection) {
  const BankLayout layout = SmallLayout();
  TestEdition edition{"t1", "1.0", SomeResults("/srv/results")};
  const std::vector<unsigned char> bare = EncodeBank(layout, "m", {});
  const std::vector<unsigned char> whole = EncodeBank(layout, "m", edition);
  // The bank's part is the same with or without an edition, up to the edition.
  const std::size_t edition_at = bare.size() - 12;
  ASSERT_TRUE(std::equal(bare.begin(), bare.begin() + static_cast<std::ptrdiff_t>(edition_at), whole.begin()));
  for (std::size_t length = edition_at; length < whole.size(); ++length) {
    ASSERT_FALSE(WrittenBank::Decode(std::span(whole).first(length)).has_value()) << "cut to " << length;
  }
  std::vector<unsigned char> two = whole;
  const std::size_t count_at = edition_at + 4 + 2 + 4 + 3;
  ASSERT_EQ(two[count_at], 1);
  two[count_at] = 2;
  EXPECT_FALSE(WrittenBank::Decode(two).has_value()) << "a results count of 2";

  // A key of 31 bytes: the key's length field sits after the folder's.
  std::vector<unsigned char> short_key = whole;
  const std::size_t key_length_at = count_at + 4 + 4 + edition.results->folder.size();
  ASSERT_EQ(short_key[key_length_at], 32);
  short_key[key_length_at] = 31;
  EXPECT_FALSE(WrittenBank::Decode(short_key).has_value()) << "a key of 31 bytes";
}

TEST(WrittenBankEdition, FitsTheRoomKeptForIt) {
  // The longest edition make writes: a name and a version of 60 characters,
  // a folder of 200 characters of four bytes each.
  std::string folder;
  for (int i = 0; i < 200; ++i) {
    folder += "\xF0\x9F\x98\x80";
  }
  const TestEdition longest{std::string(60, 'n'), std::string(60, '9'), SomeResults(folder)};
  const BankLayout layout = SmallLayout();
  const std::size_t grown = EncodeBank(layout, "", longest).size() - EncodeBank(layout, "", {}).size();
  EXPECT_LE(grown, kMaxEditionBytes);
}

}  // namespace
}  // namespace marvolin
