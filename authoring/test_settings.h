#pragma once

#include <string>

#include "bank/bank_document.h"

namespace marvolin::authoring {

// The settings rows by what they mean. A teacher never sees the raw rows:
// the text in front of a switch's last digit stays as it was written.
struct TestSettings {
  std::string title;
  bool phrase_mode = false;
  bool guessing_check = false;
  bool explanations_in_review = false;
  bool review_paging = false;
};

TestSettings SettingsOf(const BankDocument& bank);

// The row with its last character made 1 or 0; a row with no digit there
// gets one after a blank, so that its text is kept.
std::string WithSwitch(const std::string& row, bool on);

// A new test: the import's default switches, a title to change and one
// empty question to start from.
BankDocument NewTest(const std::string& title);

// A question with empty text and four empty options, the first one right.
QuestionEntry NewQuestion();

}  // namespace marvolin::authoring
