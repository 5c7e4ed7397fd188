#include "window/accessibility_mirror.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <array>
#include <cstddef>

#include "window/main_window.h"
#include "window/widget_mirror.h"

namespace marvolin {
namespace {

void MirrorSpeech(QWidget* widget, const Speech& speech) {
  const QString name = ToQString(speech.name);
  if (widget->accessibleName() != name) {
    widget->setAccessibleName(name);
  }
  const QString description = ToQString(speech.description);
  if (widget->accessibleDescription() != description) {
    widget->setAccessibleDescription(description);
  }
}

// One family of controls, by index.
template <std::size_t N, typename Widget>
void MirrorFamily(const std::array<Speech, N>& family, Widget widget) {
  for (std::size_t i = 0; i < N; ++i) {
    MirrorSpeech(widget(static_cast<int>(i)), family[i]);
  }
}

}  // namespace

bool FirstLineHoldsAll(const QPlainTextEdit* box) {
  QString text = box->toPlainText();
  while (text.endsWith(QLatin1Char('\n'))) {
    text.chop(1);
  }
  if (text.contains(QLatin1Char('\n'))) {
    return false;
  }
  // The width the box lays its text out in: inside its frame, beside the
  // scroll bar that is always there, less the document's margins.
  const qreal width = box->contentsRect().width() - box->verticalScrollBar()->sizeHint().width() -
                      2 * box->document()->documentMargin();
  QTextLayout layout(text, box->font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  bool whole = true;
  if (line.isValid()) {
    line.setLineWidth(width);
    whole = line.textLength() >= text.size();
  }
  layout.endLayout();
  return whole;
}

void MirrorAccessibility(const MainWindow& window, const Controls& controls, const RunState& state,
                         SpeechContext context) {
  for (int i = 0; i < 7; ++i) {
    context.Text2_wraps[static_cast<std::size_t>(i)] = !FirstLineHoldsAll(window.Text2(i));
  }
  for (int i = 0; i < 2; ++i) {
    // The description of the test is read line by line like any long text;
    // a message of one paragraph is said whole.
    const QString text = window.Text1(i)->toPlainText().trimmed();
    context.Text1_wraps[static_cast<std::size_t>(i)] =
        !text.contains(QLatin1Char('\n')) && !FirstLineHoldsAll(window.Text1(i));
  }
  const ControlsSpeech speech = Speak(controls, state, context);
  MirrorFamily(speech.Command1, [&](int i) { return window.Command1(i); });
  MirrorFamily(speech.Command2, [&](int i) { return window.Command2(i); });
  MirrorFamily(speech.Label1, [&](int i) { return window.Label1(i); });
  MirrorFamily(speech.Text2, [&](int i) { return window.Text2(i); });
  MirrorFamily(speech.Text1, [&](int i) { return window.Text1(i); });
  MirrorFamily(speech.Option1, [&](int i) { return window.Option1(i); });
  MirrorSpeech(window.Picture1(), speech.Picture1);
  MirrorSpeech(window.Picture2(), speech.Picture2);
}

}  // namespace marvolin
