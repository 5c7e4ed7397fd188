#include "editor/folder_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace marvolin::editor {
namespace {

// The toolkit's folder dialog refuses a name that is not there yet ("folder
// not found"); a teacher who types one means a new folder.
class SaveFolderDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  void accept() override {
    const QStringList chosen = selectedFiles();
    if (chosen.size() == 1) {
      const QFileInfo folder(chosen.front());
      if (!folder.exists() && folder.dir().exists()) {
        QDir().mkdir(folder.filePath());
      }
    }
    QFileDialog::accept();
  }
};

}  // namespace

QString ChooseSaveFolder(QWidget* parent, const QString& title, const QString& start) {
  SaveFolderDialog dialog(parent, title, start);
  dialog.setObjectName(QStringLiteral("save_folder_dialog"));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  // Windows' own folder picker makes new folders itself; elsewhere the
  // toolkit's dialog is the one that takes a typed new name.
#if !defined(Q_OS_WIN)
  dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return {};
  }
  return dialog.selectedFiles().front();
}

}  // namespace marvolin::editor
