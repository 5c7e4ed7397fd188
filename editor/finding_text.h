#pragma once

#include <QString>

#include "text/finding.h"

namespace marvolin::editor {

// A finding of the bank's checks as the editor shows it and a screen reader
// says it: the form's Bulgarian words, a warning marked as one.
QString FindingText(const Finding& finding);

}  // namespace marvolin::editor
