#include <QLabel>

#include "editor/editor_texts.h"
#include "editor/results_window.h"

namespace marvolin::editor {

QString ResultsWindow::AddCode(const QString& name, const QString& pupil_class, const QString& code) {
  static_cast<void>(pupil_class);
  static_cast<void>(code);
  QString message;
  if (name.trimmed().isEmpty()) {
    message = QString::fromUtf8(texts::kCodeNoName);
  } else {
    message = QString::fromUtf8(texts::kCodeNoTest);
  }
  code_message_->setText(message);
  code_message_->setVisible(!message.isEmpty());
  return message;
}

}  // namespace marvolin::editor
