#pragma once

#include "run/run_state.h"
#include "shell/accessible_text.h"
#include "window_model/controls.h"

class QPlainTextEdit;

namespace marvolin {

class MainWindow;

// Gives every control the name and description a screen reader announces for
// it. Only what changed is written: each write sends the screen reader a
// change event, and an unchanged control must stay quiet. `context` tells the
// event just handled; which boxes wrap their text is found here.
void MirrorAccessibility(const MainWindow& window, const Controls& controls, const RunState& state,
                         SpeechContext context);

// Whether the box's first line, as laid out at its width, holds its whole text.
bool FirstLineHoldsAll(const QPlainTextEdit* box);

}  // namespace marvolin
