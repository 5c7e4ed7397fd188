#pragma once

#include <QLabel>
#include <QString>

namespace marvolin::editor {

// A line of the status bar that a screen reader says as it comes: what was
// done (saved, imported), or a check's new fault at the field the keyboard
// is in. It is a notification to the accessibility bus, which Orca speaks
// when it is shown; a plain status message or a changed description it
// passes over in silence. Each message is a line of its own, which keeps its
// words: Orca reads them when it comes to the event, after the next message
// may have come.
class Notice : public QLabel {
  Q_OBJECT

 public:
  Notice(const QString& text, QWidget* parent);
};

// Gives the notices their role for the accessibility bus; once per program.
void InstallNoticeAccessibility();

}  // namespace marvolin::editor
