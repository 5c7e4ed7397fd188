#pragma once

#include <vector>

#include "authoring/draft_edit.h"
#include "bank/bank_document.h"
#include "compiler/bank_reader.h"
#include "text/finding.h"

namespace marvolin::authoring {

// A finding of the bank's checks, and where in the editor it belongs.
struct Problem {
  Place place;
  Finding finding;
};

// The question, field and item of the editor that a finding's place names.
Place PlaceOf(const Finding& finding);

// Runs the bank's checks over the test as it stands, as they would run over
// the bank folder that saving it writes: the same rules and the same
// findings, errors and warnings alike.
std::vector<Problem> CheckDraft(const BankDocument& bank, const PictureDecoder& decode);

// Whether any of them is an error, which keeps the test from being made.
bool HasErrors(const std::vector<Problem>& problems);
std::size_t ErrorCount(const std::vector<Problem>& problems);

}  // namespace marvolin::authoring
