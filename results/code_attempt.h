#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/attempt.h"
#include "results/class_results.h"
#include "text/finding.h"

namespace marvolin::results {

struct CodeAttempt {
  std::optional<Attempt> attempt;  // none when the code does not check out
  std::vector<Finding> findings;   // which group is wrong, the length, or another test's code
};

// A pupil's attempt as the result code from their screen gives it, with the
// name and class the teacher typed. The code carries no test's questions:
// their layout comes from an attempt of the table's own version, and each
// answer's right or wrong from the keys its files show. None of that is in
// a table with no file of its test.
CodeAttempt AttemptFromCode(std::string_view typed, const std::string& name, const std::string& pupil_class,
                            const TestTable& table);

}  // namespace marvolin::results
