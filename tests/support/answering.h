#pragma once

#include <string>
#include <vector>

#include "support/fixture_bank.h"

namespace marvolin::testing {

// Answer-key text of the question shown at display row r.
[[nodiscard]] std::string KeyAt(TestRun& run, int row);

// Moves to row r and clicks the slot that shows `text`; fails the test when
// no visible slot shows it.
void AnswerWith(TestRun& run, int row, const std::string& text);

// Moves to row r and clicks the correct option, or a wrong one.
void AnswerRow(TestRun& run, int row, bool right);

// Texts of the visible option slots, A first.
[[nodiscard]] std::vector<std::string> ShownOptions(const Controls& view);

}  // namespace marvolin::testing
