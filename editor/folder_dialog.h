#pragma once

#include <QString>

class QWidget;

namespace marvolin::editor {

// Asks for the folder a test is saved into: one that is there, one made with
// the dialog's own button, or a new name typed into it, which is made then.
// Empty when the teacher cancels.
QString ChooseSaveFolder(QWidget* parent, const QString& title, const QString& start);

}  // namespace marvolin::editor
