#pragma once

#include "window/controls.h"

namespace marvolin {

class MainWindow;

// Gives every control the name and description a screen reader announces for
// it. Only what changed is written: each write sends the screen reader a
// change event, and an unchanged control must stay quiet.
void MirrorAccessibility(const MainWindow& window, const Controls& controls);

}  // namespace marvolin
