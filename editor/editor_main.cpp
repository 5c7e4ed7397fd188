// marvolin-editor: the teachers' window for making a test.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "editor/editor_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("marvolin-editor"));
  QGuiApplication::setDesktopFileName(QStringLiteral("marvolin-editor"));
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(data);
  marvolin::editor::EditorWindow window(data);
  window.show();
  return QApplication::exec();
}
