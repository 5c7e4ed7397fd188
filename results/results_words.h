#pragma once

#include <span>

#include "text/finding_words.h"

namespace marvolin::results {

// The words of every results code, in English and Bulgarian.
std::span<const Wording> ResultsWordings();

}  // namespace marvolin::results
