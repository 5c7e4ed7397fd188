#pragma once

#include <QPalette>
#include <QRect>
#include <QString>
#include <string_view>

#include "window_model/controls.h"

class QFont;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace marvolin {

inline constexpr double kTwipsPerPixel = 15.0;

// The labels' background.
inline constexpr Rgb kLabelColour{255, 192, 128};

// The window's font, Times New Roman 12 or Liberation Serif, which has its metrics.
QFont WindowFont();

// Rounds twips to pixels only here, at the edge of the screen. Both edges are
// rounded, so two shapes that touch in twips still touch in pixels.
QRect ToPixels(const Bounds& bounds);

QString ToQString(std::string_view text);

// Fills the widget's background with its own colour (the role it paints its
// background with: Button for buttons, Window for the rest).
void SetBackground(QWidget* widget, Rgb colour);

// The toolkit greys a disabled control's caption, which on the review's green,
// red and light blue cannot be read: the caption stays black.
void KeepCaptionReadableWhenDisabled(QWidget* widget);

// A disabled command button's caption is greyed, as everywhere, but in a
// dark grey: the toolkit's own light grey can hardly be read on the window's
// blue buttons, where Windows keeps such a caption readable.
void KeepDisabledCaptionReadable(QWidget* widget);

// Writes a text box's text only when it differs, so that an unchanged box
// keeps its scroll position. Line breaks are stored as CR LF.
void MirrorText(QPlainTextEdit* box, const std::string& text);

void MirrorCaption(QLabel* label, const std::string& caption);

}  // namespace marvolin
