/*
 * Turns a test's attempts and its question analysis into tables of finished text; no cell is
 * quoted for a CSV here. A table's columns and a row's cells are listed in separate places and
 * matched by position alone, so a column added, moved or dropped must change in both. The question
 * table has a middle of varying width, one column per option, sized by the question with the most
 * options before the first row is made.
 */
#include "results/class_tables.h"

#include <algorithm>
#include <cmath>

#include "results/csv_table.h"
#include "results/table_words.h"

namespace marvolin::results {

namespace {

// Appends to header and numeric in step, so both stay the same length. Nothing is cleared first,
// which lets QuestionTable call it twice, before and after its option columns.
void Columns(TextTable& table, Language language, std::initializer_list<std::pair<Column, bool>> columns) {
  for (const auto& [column, numeric] : columns) {
    table.header.emplace_back(ColumnName(column, language));
    table.numeric.push_back(numeric);
  }
}

// With decimals, 425 hundredths and a comma give "4,25"; without them the whole grade is written
// alone.
std::string GradeShown(const Grade& grade, char mark) {
  return grade.has_decimals ? FixedDecimal(grade.hundredths, 2, mark) : std::to_string(grade.whole);
}

// The file's own name: a result's name is unique, and its folder is the one
// the teacher named.
std::string FileName(const std::string& path) {
  // Either kind of slash ends the folder part, whichever system the path came from.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> AttemptCells(const AttemptRow& row, Language language, char mark) {
  const Attempt& a = row.attempt;
  return {a.pupil_name,
          a.pupil_class,
          std::to_string(a.right),
          std::to_string(a.total),
          std::to_string(a.percent),
          GradeShown(row.grade, mark),
          std::to_string(row.grade.whole),
          std::string(GradeName(row.grade.whole, language)),
          std::string(GuessingWords(a.guessing, language)),
          DurationText(row),
          a.computer,
          StatusWords(row, language),
          FileName(row.file)};
}

// Joined by blanks with none at the ends: options 2 and 4 give "2 4", and a question with no such
// option gives an empty cell.
std::string Positions(const QuestionAnalysis& question) {
  std::string positions;
  for (const OptionTally& option : question.options) {
    if (option.draws_more_than_key) {
      if (!positions.empty()) {
        positions += ' ';
      }
      positions += std::to_string(option.position);
    }
  }
  return positions;
}

std::vector<std::string> QuestionCells(const QuestionAnalysis& q, std::size_t options, char mark) {
  std::vector<std::string> cells = {std::to_string(q.bank_number), std::to_string(q.shown), std::to_string(q.answered),
                                    std::to_string(q.right)};
  // Tenths of a percent, rounded: 2 right of 3 shown is 667, written "66,7" with a comma. A
  // question never shown has no share, so its cell is left empty instead of dividing by zero.
  cells.push_back(q.shown > 0 ? FixedDecimal(std::lround(1000.0 * q.right / q.shown), 1, mark) : "");
  cells.push_back(q.discrimination ? FixedDecimal(std::lround(100.0 * *q.discrimination), 2, mark) : "");
  const auto key = std::find_if(q.options.begin(), q.options.end(), [](const OptionTally& o) { return o.key; });
  cells.push_back(key != q.options.end() ? std::to_string(key->position) : "");
  for (std::size_t i = 0; i < options; ++i) {
    // A question with fewer options than the widest one gets empty cells, so that the two columns
    // after the options stay in place.
    cells.push_back(i < q.options.size() ? std::to_string(q.options[i].chosen) : "");
  }
  cells.push_back(std::to_string(q.shown - q.answered));
  cells.push_back(Positions(q));
  return cells;
}

}  // namespace

TextTable ClassTable(const TestTable& table, Language language, char decimal_mark) {
  TextTable out;
  Columns(out, language,
          {{Column::kName, false},
           {Column::kClass, false},
           {Column::kRight, true},
           {Column::kTotal, true},
           {Column::kPercent, true},
           {Column::kGrade, true},
           {Column::kRounded, true},
           {Column::kGradeName, false},
           {Column::kGuessing, false},
           {Column::kTime, true},
           {Column::kComputer, false},
           {Column::kStatus, false},
           {Column::kFile, false}});
  for (const AttemptRow& row : table.rows) {
    out.rows.push_back(AttemptCells(row, language, decimal_mark));
  }
  return out;
}

TextTable QuestionTable(const std::vector<QuestionAnalysis>& questions, Language language, char decimal_mark) {
  std::size_t options = 0;
  for (const QuestionAnalysis& q : questions) {
    options = std::max(options, q.options.size());
  }
  TextTable out;
  Columns(out, language,
          {{Column::kQuestion, true},
           {Column::kShown, true},
           {Column::kAnswered, true},
           {Column::kRight, true},
           {Column::kShareRight, true},
           {Column::kDiscrimination, true},
           {Column::kKey, true}});
  for (std::size_t i = 1; i <= options; ++i) {
    out.header.push_back(std::string(ColumnName(Column::kOption, language)) + " " + std::to_string(i));
    out.numeric.push_back(true);
  }
  // These follow the option columns, as QuestionCells adds their cells after its loop.
  Columns(out, language, {{Column::kNoAnswer, true}, {Column::kDrawsMore, false}});
  for (const QuestionAnalysis& q : questions) {
    out.rows.push_back(QuestionCells(q, options, decimal_mark));
  }
  return out;
}

}  // namespace marvolin::results
