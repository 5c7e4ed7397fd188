/*
 * Answers questions by display row and option text, so that tests need not know which slot an
 * option landed in.
 */
#include "support/answering.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace marvolin::testing {

std::string KeyAt(TestRun& run, int row) { return run.window().Bank()->List1(0).Row(run.QuestionAt(row)); }

void AnswerWith(TestRun& run, int row, const std::string& text) {
  run.GoTo(row);
  const int slot = run.SlotShowing(text);
  ASSERT_GE(slot, 0) << "row " << row << " shows no option '" << text << "'";
  run.window().SelectOption(slot);
}

void AnswerRow(TestRun& run, int row, bool right) {
  run.GoTo(row);
  const std::string key = KeyAt(run, row);
  if (right) {
    AnswerWith(run, row, key);
    return;
  }
  // Takes the first visible text that differs from the key; a second option with the key's text is
  // passed over too.
  for (const std::string& text : ShownOptions(run.view())) {
    if (text != key) {
      AnswerWith(run, row, text);
      return;
    }
  }
  FAIL() << "row " << row << " has no wrong option";
}

std::vector<std::string> ShownOptions(const Controls& view) {
  std::vector<std::string> texts;
  for (std::size_t s = 0; s < view.Option1.size(); ++s) {
    if (view.Option1[s].visible) {
      // Text2[0] holds the question, so slot s has its text at s + 1.
      texts.push_back(view.Text2[s + 1].text);
    }
  }
  return texts;
}

}  // namespace marvolin::testing
