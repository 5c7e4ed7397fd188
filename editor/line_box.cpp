#include "editor/line_box.h"

#include <QFocusEvent>
#include <QPointer>
#include <QTimer>

namespace marvolin::editor {

void LineBox::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
    QLineEdit::focusInEvent(event);
    return;
  }
  // The box takes the focus without touching its text, and selects it once
  // the focus has been reported, as the toolkit's box would have at once.
  QFocusEvent quiet(QEvent::FocusIn, Qt::OtherFocusReason);
  QLineEdit::focusInEvent(&quiet);
  QTimer::singleShot(0, this, [box = QPointer<LineBox>(this)] {
    if (box && box->hasFocus() && !box->hasSelectedText()) {
      box->selectAll();
    }
  });
}

void LineBox::focusOutEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
    QLineEdit::focusOutEvent(event);
    return;
  }
  // The toolkit's box keeps its selection when it loses the focus for this reason only.
  QFocusEvent keeping(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QLineEdit::focusOutEvent(&keeping);
  QTimer::singleShot(0, this, [box = QPointer<LineBox>(this)] {
    if (box && !box->hasFocus()) {
      box->deselect();
    }
  });
}

}  // namespace marvolin::editor
