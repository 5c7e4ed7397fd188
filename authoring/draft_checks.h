#pragma once

#include <string>
#include <vector>

#include "authoring/draft_edit.h"
#include "bank/bank_document.h"
#include "compiler/bank_reader.h"

namespace marvolin::authoring {

// A fault of the test as the bank's checks word it, and where it is.
struct Problem {
  Place place;
  std::string message;  // as `marvolin-bank check` prints it
  std::string what;     // the message without the file and the question
};

// Where a message of the bank's checks points: its question, and the field
// that its words name.
Problem Locate(const std::string& message);

// Runs the bank's checks over the test as it stands, as they would run over
// the bank folder that saving it writes: the same rules and the same messages.
std::vector<Problem> CheckDraft(const BankDocument& bank, const PictureDecoder& decode);

}  // namespace marvolin::authoring
