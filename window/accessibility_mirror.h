#pragma once

#include <optional>

#include "shell/accessible_text.h"
#include "test_window/run_state.h"
#include "window_model/controls.h"

class QPlainTextEdit;
class QWidget;

namespace marvolin {

class MainWindow;

// Gives every control the name and description a screen reader announces for
// it. Only what changed since `mirrored`, the words last written, is written:
// each write sends the screen reader a change event, and an unchanged control
// must stay quiet. `context` tells the event just handled.
void MirrorAccessibility(const MainWindow& window, const Controls& controls, const RunState& state,
                         const SpeechContext& context, std::optional<ControlsSpeech>& mirrored);

// Has the window's text boxes tell a screen reader their text by its lines
// as written, not as the box wraps them: a wrapped question or option is said
// once and whole, never its first screen line before it, and a box that holds
// the text as one line (the question and the options) gives it whole. The
// text is marked as Bulgarian, so that the screen reader reads it with a
// Bulgarian voice whatever the desktop's language. Once per program, before
// the first text box is made.
void InstallTextBoxAccessibility();

// Has a screen reader take `frame` for a group of the controls in it, which
// it names as the focus comes into it.
void MarkAsGroup(QWidget* frame);

// Whether `box` gives its whole text as one line.
void SetReadAsOneLine(QPlainTextEdit* box, bool whole);

}  // namespace marvolin
