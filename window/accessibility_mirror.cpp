#include "window/accessibility_mirror.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>
#include <cstddef>

#include "window/accessible_text.h"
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

void MirrorAccessibility(const MainWindow& window, const Controls& controls) {
  const ControlsSpeech speech = Speak(controls);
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
