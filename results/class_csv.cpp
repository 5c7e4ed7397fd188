/*
 * Writes the tables of a class as one CSV text and recognises such a text by its beginning.
 * ResultsCsv puts down the heading, then for each test a title line, the class table and the
 * question table.
 */
#include "results/class_csv.h"

#include "results/class_tables.h"
#include "results/csv_table.h"
#include "results/item_analysis.h"
#include "results/table_words.h"

namespace marvolin::results {

namespace {

void AddTable(std::string& out, const TextTable& table) {
  std::vector<std::string> fields;
  for (const std::string& name : table.header) {
    fields.push_back(CsvText(name));
  }
  out += CsvLine(fields);
  for (const std::vector<std::string>& row : table.rows) {
    fields.clear();
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Columns marked numeric go out as they are, the others through CsvText. A cell beyond the
      // end of the numeric marks counts as text.
      fields.push_back(i < table.numeric.size() && table.numeric[i] ? row[i] : CsvText(row[i]));
    }
    out += CsvLine(fields);
  }
}

std::string Heading(Language language) { return std::string(kCsvByteOrderMark) + CsvText(TablesHeading(language)); }

}  // namespace

std::string ResultsCsv(const ClassResults& results, Language language) {
  std::string out = Heading(language) + "\r\n";
  for (const TestTable& test : results.tables) {
    const std::vector<std::string> title = {CsvText(ColumnName(Column::kTest, language)), CsvText(test.test.name),
                                            CsvText(test.test.title), CsvText(test.test.version)};
    out += "\r\n" + CsvLine(title);
    AddTable(out, ClassTable(test, language, ','));
    out += "\r\n";
    AddTable(out, QuestionTable(AnalyseQuestions(test), language, ','));
  }
  return out;
}

bool IsResultsCsv(std::string_view start) {
  // Compares the byte order mark and the whole first line, so a text cut within that line is not
  // recognised. A further language must be added here too.
  for (const Language language : {Language::kBulgarian, Language::kEnglish}) {
    if (start.starts_with(Heading(language) + "\r\n")) {
      return true;
    }
  }
  return false;
}

}  // namespace marvolin::results
