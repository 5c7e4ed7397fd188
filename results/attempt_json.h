#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/attempt.h"
#include "text/finding.h"

namespace marvolin::results {

// The attempt as the JSON text of its result file.
std::string AttemptJson(const Attempt& attempt);

struct AttemptRead {
  std::optional<Attempt> attempt;  // none when the text is not JSON or a field is missing or wrong
  std::vector<Finding> findings;
  // The test's name as the text gives it, even when the rest is not whole:
  // the key is looked up by it.
  std::string test_name;
  bool is_json = true;
};

// Reads the JSON text back. Names with control characters are kept, each
// such character shown as U+FFFD, with a finding that says so.
AttemptRead ParseAttemptJson(std::string_view text, const FindingPlace& place);

}  // namespace marvolin::results
