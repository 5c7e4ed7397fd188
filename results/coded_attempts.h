#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "results/class_results.h"
#include "text/finding.h"

namespace marvolin::results {

// One line of the teacher's list of result codes: "name;class;CODE".
struct CodeLine {
  int line = 0;  // in the list, 1-based
  std::string pupil_name;
  std::string pupil_class;
  std::string code;
};

struct CodeLines {
  std::vector<CodeLine> lines;
  std::vector<Finding> findings;  // lines that are not name;class;code
};

// The list's lines; blank lines are passed over. `shown_as` names the list
// in the findings.
CodeLines ReadCodeLines(std::string_view text, std::string_view shown_as);

// Each code read by the questions of the tests the files show, as the
// attempt it carries: marked as from a code, and not checked, since a code
// proves no more than that it was copied without a slip. A code no test of
// the files reads is a finding with its line, saying which group is wrong.
// A code is read by its test's questions, so at least one pupil's file of
// that test must be among `files`.
std::vector<NamedRead> DecodeCodeLines(std::span<const CodeLine> lines, std::span<const NamedRead> files,
                                       std::string_view shown_as, std::vector<Finding>& findings);

}  // namespace marvolin::results
