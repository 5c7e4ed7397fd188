#pragma once

#include <QString>

#include "text/finding.h"

namespace marvolin::editor {

// A finding of reading a class's results in Bulgarian, after the name of
// the file it concerns when it names one.
QString ResultFindingText(const Finding& finding);

}  // namespace marvolin::editor
