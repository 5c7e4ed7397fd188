/*
 * Checks the CSV export from its parts up to the whole: CsvText for a single text field,
 * FixedDecimal for numbers, then ResultsCsv, which uses both rules for the class table and the
 * question table. Text and numbers must go separate ways, because a leading minus is defused in
 * text but has to survive in a number. IsResultsCsv recognises such an export by its first line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attempt_fixtures.h"
#include "results/class_csv.h"
#include "results/csv_table.h"

namespace marvolin::results {
namespace {

using fixtures::AttemptOf;
using fixtures::Checked;

// The apostrophe goes in front of the text first and the quotes go around the result, so it ends
// up inside them. An apostrophe alone does not call for quotes, as "+359" shows.
TEST(CsvText, QuotesWhatNeedsItAndNeverLetsAFormulaRun) {
  struct Case {
    const char* name;
    std::string text;
    std::string field;
  };
  const std::vector<Case> cases = {
      {"plain", "Иван Петров", "Иван Петров"},
      {"empty", "", ""},
      {"separator", "7а;7б", "\"7а;7б\""},
      {"quote", "Иван \"Ваньо\"", "\"Иван \"\"Ваньо\"\"\""},
      {"line break", "a\nb", "\"a\nb\""},
      {"blank at the end", "Ана ", "\"Ана \""},
      {"formula", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"plus", "+359", "'+359"},
      {"minus", "-1", "'-1"},
      {"at", "@SUM(A1)", "'@SUM(A1)"},
      {"tab first", "\tx", "'\tx"},
      {"comma is no separator here", "1,5", "1,5"},
      {"an equals sign later is harmless", "a=b", "a=b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CsvText(c.text), c.field) << c.name;
  }
}

// The value is a whole number scaled by the digits asked for: 425 with 2 digits is 4,25. With 0
// digits no separator is written.
TEST(FixedDecimal, WritesADecimalCommaWithLeadingZeros) {
  EXPECT_EQ(FixedDecimal(425, 2), "4,25");
  EXPECT_EQ(FixedDecimal(5, 2), "0,05");
  EXPECT_EQ(FixedDecimal(0, 1), "0,0");
  EXPECT_EQ(FixedDecimal(-33, 2), "-0,33");
  EXPECT_EQ(FixedDecimal(1000, 1, '.'), "100.0");
  EXPECT_EQ(FixedDecimal(7, 0), "7");
}

// The whole file, byte for byte: the mark, ';', decimal commas, CRLF, a
// pupil's formula made harmless and a negative index left a number.
TEST(ResultsCsv, WritesBothTablesOfEachTest) {
  // Ана has 2 of 3 right, Боян 1 of 3.
  Attempt ana = AttemptOf("=cmd|' /C calc'!A0", "7а", {1, 2, 1});
  Attempt boyan = AttemptOf("Боян; Иванов", "7а", {2, 1, 3}, "2027-01-02T09:01:00+02:00");
  // One path of each style; just the last part of either may appear in the table.
  const std::vector<NamedRead> files = {Checked("/srv/7а/ana.marvolin-result", ana),
                                        Checked("D:\\Резултати\\boyan.marvolin-result", boyan)};
  const std::string csv = ResultsCsv(GatherResults(files, {}), Language::kBulgarian);
  // Ана alone has questions 1 and 3 right, giving an index of 1,00; only Боян, the weaker pupil,
  // has question 2 right, giving -1,00.
  const std::string expected =
      "\xEF\xBB\xBFМарволин – резултати\r\n"
      "\r\n"
      "Тест;geometria;Геометрия;1.0.0+20270101.080000\r\n"
      "Име;Клас;Верни;Въпроси;Процент;Оценка;Закръглена;С думи;Проверка за налучкване;Време;Компютър;Състояние;"
      "Файл\r\n"
      "'=cmd|' /C calc'!A0;7а;2;3;66;4,67;5;Много добър;;12:05;lab-01;проверен;ana.marvolin-result\r\n"
      "\"Боян; Иванов\";7а;1;3;33;3,33;3;Среден;;11:05;lab-01;проверен;boyan.marvolin-result\r\n"
      "\r\n"
      "Въпрос;Показан на;Отговорили;Верни;Верни, %;Разграничаване;Верен;Отговор 1;Отговор 2;Отговор 3;Без отговор;"
      "Избирани повече от верния\r\n"
      "1;2;2;1;50,0;1,00;1;1;1;0;0;\r\n"
      "2;2;2;1;50,0;-1,00;1;1;1;0;0;\r\n"
      "3;2;2;1;50,0;1,00;1;1;0;1;0;\r\n";
  EXPECT_EQ(csv, expected);
  EXPECT_TRUE(IsResultsCsv(csv));
  // No tables and another language still make a recognisable export.
  EXPECT_TRUE(IsResultsCsv(ResultsCsv({}, Language::kEnglish)));
  EXPECT_FALSE(IsResultsCsv("Име;Клас\r\n"));
  // The title must be the whole first line, not just its beginning.
  EXPECT_FALSE(IsResultsCsv("\xEF\xBB\xBFМарволин – резултати и още\r\n"));
}

}  // namespace
}  // namespace marvolin::results
