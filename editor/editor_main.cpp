// marvolin-editor: the teachers' window for making a test.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "editor/editor_window.h"

namespace {

int Run(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("marvolin-editor"));
  // The toolkit's own dialogs (files, folders) in the editor's language,
  // where Debian's qt6-translations-l10n or the Windows kit has them.
  QTranslator toolkit;
  if (toolkit.load(QLocale(QLocale::Bulgarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&toolkit);
  }
  QGuiApplication::setDesktopFileName(QStringLiteral("marvolin-editor"));
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/marvolin-16.png"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/icons/marvolin-32.png"), QSize(32, 32));
  QApplication::setWindowIcon(icon);
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(data);
  marvolin::editor::EditorWindow window(data);
  // A bank folder given to open, as a file manager passes it; the work
  // brought back from a crash comes first.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) {
    window.OpenAtStart(std::filesystem::path(arguments.at(1).toStdU16String()));
  }
  window.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing the teacher does should end here; if it does, it says so.
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "marvolin-editor: %s\n", error.what());
    return 1;
  }
}
