#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "results/class_results.h"
#include "results/result_code.h"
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

// A test a code can be read by: its questions' layout and its identity.
struct CodeTest {
  CodeLayout layout;
  TestIdentity test;
};

// The tests the files show, one per test and bank, as the first trusted
// file of each gives it.
std::vector<CodeTest> CodeTestsOf(std::span<const NamedRead> files);

// Each code read by the first of the tests that reads it, as the attempt it
// carries: marked as from a code, and not checked, since a code proves no
// more than that it was copied without a slip. A code no test reads is a
// finding with its line, saying which group is wrong.
std::vector<NamedRead> DecodeCodeLines(std::span<const CodeLine> lines, std::span<const CodeTest> tests,
                                       std::string_view shown_as, std::vector<Finding>& findings);

}  // namespace marvolin::results
