#include "window/accessibility_mirror.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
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

}  // namespace

void MirrorAccessibility(const MainWindow& window, const Controls& controls) {
  const ControlsSpeech speech = Speak(controls);
  for (std::size_t i = 0; i < speech.Command1.size(); ++i) {
    MirrorSpeech(window.Command1(static_cast<int>(i)), speech.Command1[i]);
  }
  for (std::size_t i = 0; i < speech.Command2.size(); ++i) {
    MirrorSpeech(window.Command2(static_cast<int>(i)), speech.Command2[i]);
  }
  for (std::size_t i = 0; i < speech.Label1.size(); ++i) {
    MirrorSpeech(window.Label1(static_cast<int>(i)), speech.Label1[i]);
  }
  for (std::size_t i = 0; i < speech.Text2.size(); ++i) {
    MirrorSpeech(window.Text2(static_cast<int>(i)), speech.Text2[i]);
  }
  for (std::size_t i = 0; i < speech.Text1.size(); ++i) {
    MirrorSpeech(window.Text1(static_cast<int>(i)), speech.Text1[i]);
  }
  for (std::size_t s = 0; s < speech.Option1.size(); ++s) {
    MirrorSpeech(window.Option1(static_cast<int>(s)), speech.Option1[s]);
  }
  MirrorSpeech(window.Picture1(), speech.Picture1);
  MirrorSpeech(window.Picture2(), speech.Picture2);
}

}  // namespace marvolin
