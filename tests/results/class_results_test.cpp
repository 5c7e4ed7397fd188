/*
 * Builds lists of NamedRead in memory with the fixtures and passes them to GatherResults, then
 * checks the tables, the standing of each row and the list of unread files. The second argument
 * picks the test asked for; empty braces ask for none. Rows come back sorted by pupil, not in the
 * order of the files, so the checks find a row by its file name unless the sorting itself is under
 * test. A row's standing and its authenticity are separate answers, and Counted joins the two.
 */
#include "results/class_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attempt_fixtures.h"
#include "results/table_words.h"

namespace marvolin::results {
namespace {

using fixtures::AttemptOf;
using fixtures::Checked;

// Searches by file name and returns a reference into `table`, so the table must outlive the
// result. A missing name fails the test without stopping it, and the first row stands in so that
// the caller can go on; the table must therefore have at least one row.
const AttemptRow& RowOfFile(const TestTable& table, const std::string& file) {
  for (const AttemptRow& row : table.rows) {
    if (row.file == file) {
      return row;
    }
  }
  ADD_FAILURE() << file << " is not in the table";
  return table.rows.front();
}

// A class's folder with one file of each kind: each row says what it is,
// and the files that could not be read are listed, the rest read.
TEST(GatherResults, EachAttemptStandsAsItsFileSays) {
  std::vector<NamedRead> files;
  files.push_back(Checked("ivan.marvolin-result", AttemptOf("Иван Петров", "7а", {1, 1, 2})));
  NamedRead altered = Checked("maria.marvolin-result", AttemptOf("Мария", "7а", {1, 1, 1}));
  altered.read.authenticity = Authenticity::kAltered;
  files.push_back(altered);
  NamedRead unproven = Checked("georgi.marvolin-result", AttemptOf("Георги", "7а", {2, 2, 2}));
  unproven.read.authenticity = Authenticity::kNotChecked;
  files.push_back(unproven);
  // Only the test's version and digest differ; the name stays "geometria", so the row lands in the
  // same table and not in one of its own.
  Attempt older = AttemptOf("Петя", "7а", {1, 2, 2});
  older.test.version = "1.0.0+20261201.080000";
  older.test.bank_digest = std::string(64, 'b');
  files.push_back(Checked("petya.marvolin-result", older));
  // the same pupil again, typed otherwise, and started later
  files.push_back(
      Checked("ivan-2.marvolin-result", AttemptOf("иван  петров", "7А", {1, 1, 1}, "2027-01-02T10:00:00+02:00")));
  // Same pupil, answers and start as ivan.marvolin-result. That makes it a copy, while ivan-2
  // above, with other answers and a later start, is a second attempt.
  files.push_back(Checked("ivan-copy.marvolin-result", AttemptOf("Иван Петров", "7а", {1, 1, 2})));
  // No attempt is set, only an error finding, which is what sends a file to `unread` instead of to
  // a row.
  NamedRead cut;
  cut.file = "cut.marvolin-result";
  cut.read.findings.push_back(MakeFinding(FindingCode{}, Severity::kError, {cut.file, 3, 0, Field::kNone, 0}));
  files.push_back(cut);

  const ClassResults results = GatherResults(files, {});
  ASSERT_EQ(results.tables.size(), 1U);
  const TestTable& table = results.tables[0];
  EXPECT_EQ(table.test.name, "geometria");
  EXPECT_EQ(table.test.version, "1.0.0+20270101.080000");
  // Seven files went in; the cut one has no row, which leaves six.
  ASSERT_EQ(table.rows.size(), 6U);
  struct Expected {
    const char* file;
    Authenticity authenticity;
    Standing standing;
    bool counted;
    const char* status;
  };
  // Maria's row shows why standing alone is not enough: it is kCounted, yet the altered file keeps
  // the row from being counted. A file that was merely not checked does count. The status words
  // add the standing after a comma only where it is something other than kCounted.
  const std::vector<Expected> expected = {
      {"ivan.marvolin-result", Authenticity::kChecked, Standing::kCounted, true, "проверен"},
      {"maria.marvolin-result", Authenticity::kAltered, Standing::kCounted, false, "променен"},
      {"georgi.marvolin-result", Authenticity::kNotChecked, Standing::kCounted, true, "непроверен"},
      {"petya.marvolin-result", Authenticity::kChecked, Standing::kAnotherVersion, false,
       "проверен, друга версия на теста"},
      {"ivan-2.marvolin-result", Authenticity::kChecked, Standing::kSecondAttempt, false, "проверен, втори опит"},
      {"ivan-copy.marvolin-result", Authenticity::kChecked, Standing::kCopy, false, "проверен, копие на друг файл"},
  };
  for (const Expected& e : expected) {
    const AttemptRow& row = RowOfFile(table, e.file);
    EXPECT_EQ(row.authenticity, e.authenticity) << e.file;
    EXPECT_EQ(row.standing, e.standing) << e.file;
    EXPECT_EQ(Counted(row), e.counted) << e.file;
    EXPECT_EQ(StatusWords(row, Language::kBulgarian), e.status) << e.file;
  }
  ASSERT_EQ(results.unread.size(), 1U);
  EXPECT_EQ(results.unread[0].file, "cut.marvolin-result");
  EXPECT_EQ(results.unread[0].findings.size(), 1U);
}

// The first attempt is the one started first, whatever order the files
// come in; an altered file's name is not believed, so it makes no one's
// later attempt a second one.
TEST(GatherResults, TheEarlierStartIsTheFirstAttempt) {
  // In UTC, a starts at 09:00, b at 07:30 and the altered c at 05:00. If c were believed, b would
  // become the second attempt.
  std::vector<NamedRead> files;
  files.push_back(Checked("a.marvolin-result", AttemptOf("Ана", "7б", {1, 1, 1}, "2027-01-02T11:00:00+02:00")));
  files.push_back(Checked("b.marvolin-result", AttemptOf("Ана", "7б", {2, 2, 2}, "2027-01-02T08:30:00+01:00")));
  NamedRead forged = Checked("c.marvolin-result", AttemptOf("Ана", "7б", {1, 1, 1}, "2027-01-02T07:00:00+02:00"));
  forged.read.authenticity = Authenticity::kAltered;
  files.push_back(forged);
  // the same name in another class is another pupil
  files.push_back(Checked("d.marvolin-result", AttemptOf("Ана", "7в", {1, 1, 1}, "2027-01-02T12:00:00+02:00")));
  // Copies the table, because the ClassResults it comes from is a temporary that is gone after
  // this statement; a reference into it would dangle.
  const TestTable table = GatherResults(files, {}).tables.at(0);
  EXPECT_EQ(RowOfFile(table, "b.marvolin-result").standing, Standing::kCounted);
  EXPECT_EQ(RowOfFile(table, "a.marvolin-result").standing, Standing::kSecondAttempt);
  EXPECT_EQ(RowOfFile(table, "c.marvolin-result").standing, Standing::kCounted);
  // The standing is still kCounted, so it is the authenticity that keeps this row out.
  EXPECT_FALSE(Counted(RowOfFile(table, "c.marvolin-result")));
  EXPECT_EQ(RowOfFile(table, "d.marvolin-result").standing, Standing::kCounted);
}

// The same pupil, answers and start under two test names: copies and second attempts are looked
// for within one test, so both files count in their own tables.
TEST(GatherResults, OneTablePerTestOrOnlyTheTestAskedFor) {
  Attempt other = AttemptOf("Иван", "7а", {1, 1, 1});
  other.test.name = "istoria";
  const std::vector<NamedRead> files = {Checked("g.marvolin-result", AttemptOf("Иван", "7а", {1, 1, 1})),
                                        Checked("i.marvolin-result", other)};
  const ClassResults both = GatherResults(files, {});
  ASSERT_EQ(both.tables.size(), 2U);
  EXPECT_EQ(both.tables[0].test.name, "geometria");
  EXPECT_EQ(both.tables[1].test.name, "istoria");
  EXPECT_EQ(both.tables[1].rows.at(0).standing, Standing::kCounted);

  // Asking for a test gives a single table, but the other test's file is not dropped: it stays as
  // a row marked kAnotherTest.
  const ClassResults asked = GatherResults(files, {std::string("geometria"), {}});
  ASSERT_EQ(asked.tables.size(), 1U);
  EXPECT_EQ(RowOfFile(asked.tables[0], "g.marvolin-result").standing, Standing::kCounted);
  EXPECT_EQ(RowOfFile(asked.tables[0], "i.marvolin-result").standing, Standing::kAnotherTest);

  // A test that no file belongs to still gets a table under the name asked for.
  const ClassResults none = GatherResults(files, {std::string("fizika"), {}});
  ASSERT_EQ(none.tables.size(), 1U);
  EXPECT_EQ(none.tables[0].test.name, "fizika");
  for (const AttemptRow& row : none.tables[0].rows) {
    EXPECT_EQ(row.standing, Standing::kAnotherTest) << row.file;
  }
}

// The table is of the version most pupils took, whichever file came first.
TEST(GatherResults, TheVersionMostPupilsTookIsTheTablesOwn) {
  std::vector<NamedRead> files;
  // Only the version text is changed and the digest stays the same, so the version alone is enough
  // to set this row apart. It comes first in the list but is outnumbered two to one.
  Attempt old = AttemptOf("Ана", "7а", {1, 1, 1});
  old.test.version = "0.9";
  files.push_back(Checked("a.marvolin-result", old));
  files.push_back(Checked("b.marvolin-result", AttemptOf("Боян", "7а", {1, 1, 1})));
  files.push_back(Checked("c.marvolin-result", AttemptOf("Вера", "7а", {1, 1, 1})));
  const TestTable table = GatherResults(files, {}).tables.at(0);
  EXPECT_EQ(table.test.version, "1.0.0+20270101.080000");
  EXPECT_EQ(RowOfFile(table, "a.marvolin-result").standing, Standing::kAnotherVersion);
  EXPECT_EQ(RowOfFile(table, "b.marvolin-result").standing, Standing::kCounted);
}

// Each fixture attempt ends at 09:12:05, so the default start of 09:00:00 gives 12 * 60 + 5 = 725
// seconds.
TEST(GatherResults, RowsGoByClassThenNameWithTheirTimeAndGrade) {
  std::vector<NamedRead> files;
  files.push_back(Checked("1", AttemptOf("Яна", "7а", {1, 1, 2, 2})));
  files.push_back(Checked("2", AttemptOf("борис", "7б", {1, 1, 1, 1})));
  files.push_back(Checked("3", AttemptOf("Антон", "7б", {2, 2, 2, 2})));
  Attempt backwards = AttemptOf("Ваня", "7а", {1, 2, 2, 2}, "2027-01-02T10:00:00+02:00");
  files.push_back(Checked("4", backwards));
  const TestTable table = GatherResults(files, {}).tables.at(0);
  std::vector<std::string> order;
  for (const AttemptRow& row : table.rows) {
    order.push_back(row.attempt.pupil_name);
  }
  // Both pupils of 7а come before those of 7б, and names are sorted within the class. The indexes
  // below rely on this order: 0 is Ваня, 1 is Яна, 3 is борис.
  EXPECT_EQ(order, (std::vector<std::string>{"Ваня", "Яна", "Антон", "борис"}));
  EXPECT_EQ(table.rows[1].seconds_taken, 12 * 60 + 5);
  EXPECT_EQ(DurationText(table.rows[1]), "12:05");
  EXPECT_EQ(table.rows[0].seconds_taken, std::nullopt);  // ended before it started
  EXPECT_EQ(DurationText(table.rows[0]), "");
  // The grades fit 2 + 4 * right / total: 2 of 4 right gives 4.00, 1 of 4 gives 3.00 and 4 of 4
  // gives 6.
  EXPECT_EQ(table.rows[1].grade.hundredths, 400);
  EXPECT_EQ(table.rows[0].grade.hundredths, 300);
  EXPECT_EQ(table.rows[3].grade.whole, 6);
}

}  // namespace
}  // namespace marvolin::results
