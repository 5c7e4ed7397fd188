#pragma once

#include <span>

#include "text/finding_words.h"

namespace marvolin {

// The words of the findings of `results`: the files and folders it reads,
// the CSV it writes and the codes it decodes.
std::span<const Wording> ResultsReadingWordings();

}  // namespace marvolin
