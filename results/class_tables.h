#pragma once

#include <string>
#include <vector>

#include "results/class_results.h"
#include "results/item_analysis.h"
#include "text/language.h"

namespace marvolin::results {

// A table as words and numbers, for a terminal, a CSV file or a window.
struct TextTable {
  std::vector<std::string> header;
  std::vector<bool> numeric;  // per column: a number, aligned right and never guarded in a CSV
  std::vector<std::vector<std::string>> rows;
};

// One row per attempt: name, class, right, questions, percent, grade as
// shown and rounded, in words, guessing verdict, time, computer, status,
// and the file's name.
TextTable ClassTable(const TestTable& table, Language language, char decimal_mark);

// One row per bank question: shown, answered, right, share right in
// percent, discrimination, key, each option's count, no answer, and the
// wrong options chosen more than the key.
TextTable QuestionTable(const std::vector<QuestionAnalysis>& questions, Language language, char decimal_mark);

}  // namespace marvolin::results
