#pragma once

#include <QLineEdit>

namespace marvolin::editor {

// A one-line text box that a screen reader names when Tab or a mnemonic
// brings the keyboard to it. The toolkit's own box selects its text as the
// keyboard arrives and reports the moved caret before the focus: Orca then
// takes the box for focused already and never says its name. As the keyboard
// leaves, the selection goes once the next control has the focus, so that
// Orca does not say it in between.
class LineBox : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace marvolin::editor
