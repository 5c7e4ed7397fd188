#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "authoring/draft_checks.h"
#include "authoring/draft_edit.h"

namespace marvolin::authoring {

// Whether a place comes before another as the window reads: the test's own
// places first, then each question from its top (the question as a whole,
// its text, the key and the options, explanation, picture, description).
bool ReadsBefore(const Place& a, const Place& b);

// The problem after the place (forward) or before it, going round at the
// ends; nothing when there are none. A place with item -1 stands before
// every field of its question.
std::optional<std::size_t> NextProblem(const std::vector<Problem>& problems, const Place& from, bool forward);

}  // namespace marvolin::authoring
