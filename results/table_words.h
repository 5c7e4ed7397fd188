#pragma once

#include <string>
#include <string_view>

#include "results/attempt.h"
#include "results/class_results.h"
#include "text/language.h"

namespace marvolin::results {

// The words of the teacher's results tables, in either language: for the
// bank tool's output, its CSV and the editor's results window alike.

// "Отличен" for 6, ..., "Слаб" for 2.
std::string_view GradeName(int whole, Language language);

// The guessing check's verdict; empty when the test had the check off.
std::string_view GuessingWords(Guessing guessing, Language language);

// "проверен", "променен", "непроверен", with the row's standing after it
// when it is not counted: "проверен, втори опит".
std::string StatusWords(const AttemptRow& row, Language language);

// A time taken as minutes and seconds, "12:05"; hours when it has them,
// "1:02:09"; empty when unknown.
std::string DurationText(const AttemptRow& row);

// The columns of the class table and of the per-question table.
enum class Column {
  kName,
  kClass,
  kRight,
  kTotal,
  kPercent,
  kGrade,
  kRounded,
  kGradeName,
  kGuessing,
  kTime,
  kComputer,
  kStatus,
  kFile,
  kQuestion,
  kShown,
  kAnswered,
  kShareRight,
  kDiscrimination,
  kKey,
  kOption,
  kNoAnswer,
  kDrawsMore,
  kTest,
};
std::string_view ColumnName(Column column, Language language);

// The first line of every table the tools write: "Марволин – резултати".
std::string_view TablesHeading(Language language);

}  // namespace marvolin::results
