#pragma once

#include <string_view>

#include "test_results/result_handover.h"

class QWidget;

namespace marvolin {

// Tells the pupil that the result did not reach the teacher's folder, why,
// and that it is kept on the computer; returns whether they ask to try again
// ("Опитай отново") rather than leave it for later.
bool AskToTryAgain(QWidget* parent, HandoverFault fault, std::string_view folder);

}  // namespace marvolin
