/*
 * Converts the model's plain values (twips, UTF-8 text, colours) into Qt's and writes them onto
 * widgets. The text, caption and background writers compare first and leave an equal widget alone,
 * so they can be called after every event.
 */
#include "window/widget_mirror.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>
#include <cmath>

namespace marvolin {

QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
  font.setPointSize(12);
  font.setWeight(QFont::Normal);
  return font;
}

// With left 100 and width 100, the edges 6.67 and 13.33 become 7 and 13, so the width is 6.
// Rounding the width by itself would give 7 and overlap a neighbour starting at 200.
QRect ToPixels(const Bounds& bounds) {
  const auto px = [](double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); };
  const int left = px(bounds.left);
  const int top = px(bounds.top);
  return {left, top, px(bounds.left + bounds.width) - left, px(bounds.top + bounds.height) - top};
}

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void SetBackground(QWidget* widget, Rgb colour) {
  const QPalette::ColorRole role = widget->backgroundRole();
  const QColor wanted(colour.red, colour.green, colour.blue);
  // The fill flag is tested too, since a palette can already hold the colour while the widget does
  // not paint it.
  if (widget->autoFillBackground() && widget->palette().color(role) == wanted) {
    return;
  }
  QPalette palette = widget->palette();
  palette.setColor(role, wanted);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void KeepCaptionReadableWhenDisabled(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::black);
  widget->setPalette(palette);
}

void KeepDisabledCaptionReadable(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(51, 51, 51));
  widget->setPalette(palette);
}

void MirrorText(QPlainTextEdit* box, const std::string& text) {
  QString shown = ToQString(text);
  // The box gives its text back with LF alone, so without this a stored "a\r\nb" would never
  // compare equal and would be rewritten each time.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (box->toPlainText() != shown) {
    box->setPlainText(shown);
  }
}

void MirrorCaption(QLabel* label, const std::string& caption) {
  const QString shown = ToQString(caption);
  if (label->text() != shown) {
    label->setText(shown);
  }
}

}  // namespace marvolin
