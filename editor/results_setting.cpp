// The setting "Резултати": where the pupils' results go, typed or chosen,
// checked as make checks its --results, and undone like the other settings.
#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "bank/results_folder.h"
#include "editor/editor_texts.h"
#include "editor/editor_window.h"
#include "editor/line_box.h"
#include "tool/bank_tool/results_make_words.h"

namespace marvolin::editor {

// Sets up the folder's box, its button and the hidden label for a fault. The draft in bank_ is
// what counts: a change in the box is pushed as an edit of it, and RefreshResultsSetting brings
// the box back in line with the draft.
void EditorWindow::BuildResultsSetting(QWidget* settings, QFormLayout* layout) {
  auto* row = new QWidget(settings);
  auto* row_layout = new QHBoxLayout(row);
  row_layout->setContentsMargins(0, 0, 0, 0);
  results_ = new LineBox(row);
  results_->setAccessibleName(QString::fromUtf8(texts::kResultsName));
  results_->setAccessibleDescription(QString::fromUtf8(texts::kResultsDescription));
  results_->setToolTip(QString::fromUtf8(texts::kResultsDescription));
  results_->setPlaceholderText(QString::fromUtf8(texts::kResultsPlaceholder));
  auto* choose = new QPushButton(QString::fromUtf8(texts::kChooseResults), row);
  choose->setAccessibleName(QString::fromUtf8(texts::kChooseResultsName));
  choose_results_ = choose;
  row_layout->addWidget(results_, 1);
  row_layout->addWidget(choose);
  auto* label = new QLabel(QString::fromUtf8(texts::kResultsLabel), settings);
  label->setBuddy(results_);
  layout->addRow(label, row);
  results_fault_ = new QLabel(settings);
  results_fault_->setWordWrap(true);
  // Plain text shows any "<" or "&" in the words as it stands.
  results_fault_->setTextFormat(Qt::PlainText);
  results_fault_->setStyleSheet(QStringLiteral("color: #b00000;"));
  results_fault_->hide();
  layout->addRow(results_fault_);
  connect(results_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // While syncing_ is set the box is only following the draft, and pushing then would make an
    // edit out of a refresh.
    if (!syncing_) {
      Push(authoring::DraftEdit::ResultsFolder(bank_, text.toStdString()));
    }
  });
  connect(choose, &QPushButton::clicked, this, &EditorWindow::ChooseResultsFolder);
}

void EditorWindow::ChooseResultsFolder() {
  // A function set in choose_folder_ answers in place of the dialog. Either way an empty string
  // means nothing was chosen and the box is left alone.
  const QString chosen = choose_folder_ ? choose_folder_()
                                        : QFileDialog::getExistingDirectory(
                                              this, QString::fromUtf8(texts::kChooseResultsTitle), results_->text());
  if (!chosen.isEmpty()) {
    // The teacher's own way of writing it: D:\Резултати on Windows.
    results_->setText(QDir::toNativeSeparators(chosen));
    // The setText above fires textChanged, so a chosen folder enters the draft by the same path as
    // a typed one.
    results_->setFocus(Qt::OtherFocusReason);
  }
}

bool EditorWindow::ResultsFolderSound() {
  // No folder at all is allowed; only a folder that is given gets checked.
  return bank_.results_folder.empty() || ResultsFolderFindings(bank_.results_folder).empty();
}

void EditorWindow::RefreshResultsSetting() {
  const QString folder = QString::fromStdString(bank_.results_folder);
  // setText moves the cursor to the end, so it is called only on a real difference. Otherwise each
  // refresh during typing would throw the cursor out of its place.
  if (results_->text() != folder) {
    results_->setText(folder);
  }
  const std::vector<Finding> faults =
      bank_.results_folder.empty() ? std::vector<Finding>{} : ResultsFolderFindings(bank_.results_folder);
  // Only the first finding is put in words; the next one shows once that is mended.
  const QString words =
      faults.empty() ? QString() : QString::fromStdString(ResultsMakeWords(faults.front(), Language::kBulgarian));
  // With the same words as before there is nothing to update, and a screen reader does not hear
  // the same fault at each keystroke.
  if (words == results_fault_->text()) {
    return;
  }
  // Make is off while the folder is one the pupils' programs cannot write into.
  UpdateCommands();
  results_fault_->setText(words);
  results_fault_->setVisible(!words.isEmpty());
  // The fault takes the place of the usual description while it lasts, so a reader who comes back
  // to the box hears it too.
  results_->setAccessibleDescription(words.isEmpty() ? QString::fromUtf8(texts::kResultsDescription) : words);
  // A screen reader hears a new fault of the box the keyboard is in.
  if (!words.isEmpty() && results_->hasFocus()) {
    Say(words);
  }
}

}  // namespace marvolin::editor
