#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QUndoStack>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "authoring/draft_checks.h"
#include "authoring/draft_edit.h"
#include "authoring/draft_file.h"
#include "authoring/faults_shown.h"
#include "bank/bank_document.h"
#include "tool/bank_tool/export_command.h"
#include "tool/bank_tool/import_command.h"

class QAction;
class QAbstractButton;
class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QLockFile;
class QProgressDialog;
class QScrollArea;

namespace marvolin::editor {

class Notice;
class QuestionForm;

// How the window talks to the teacher in a dialog; the tests answer for them.
struct Dialogs {
  std::function<void(QMessageBox::Icon icon, const QString& text)> tell;
  std::function<QMessageBox::StandardButton(const QString& text, QMessageBox::StandardButtons buttons)> ask;
  // Shows a folder that now holds what was made.
  std::function<void(const QString& folder)> show_folder;
};

// The authoring window: the list of questions, the form of the chosen one,
// the test's settings and its open problems; opening, importing, saving,
// exporting, preview and making the pupils' programs.
class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `data_folder` holds the autosaved copy of the work; the copy of a
  // session that did not end is taken back once the window is shown.
  explicit EditorWindow(const QString& data_folder, QWidget* parent = nullptr);
  EditorWindow(const EditorWindow&) = delete;
  EditorWindow& operator=(const EditorWindow&) = delete;
  EditorWindow(EditorWindow&&) = delete;
  EditorWindow& operator=(EditorWindow&&) = delete;
  ~EditorWindow() override;

  // The commands, without their file dialogs; each gives whether it was done.
  void NewTest();
  bool OpenFolder(const std::filesystem::path& folder);
  // A new test that saving puts into the folder, a new or empty one.
  void NewTestIn(const std::filesystem::path& folder);
  // A bank folder to open, or a new one to make the test in, once the window
  // is shown, unless work is brought back from a crash.
  void OpenAtStart(std::filesystem::path folder);
  bool ImportFile(const std::filesystem::path& file, QuestionFile kind);
  bool Save();
  bool SaveTo(const std::filesystem::path& folder);
  bool ExportTo(const std::filesystem::path& file, ExportFormat format);
  QWidget* Preview();
  // Makes the pupils' programs into the output folder as `marvolin-bank make`
  // does, in the background; MakeFinished says how it went.
  bool MakeInto(const std::filesystem::path& output, const std::string& name, bool windows);
  [[nodiscard]] bool Making() const { return making_; }
  // The prebuilt programs, when not beside the editor as its package puts them.
  void SetProgramsFolder(std::filesystem::path folder) { programs_ = std::move(folder); }
  void AddQuestion();
  void DuplicateQuestion();
  void DeleteQuestion();
  void MoveQuestion(int step);
  void ChooseQuestion(int question);
  // Runs the checks now rather than after the pause in typing.
  void RunChecksNow();
  // Writes the autosaved copy now rather than after the pause.
  void AutosaveNow();

  void SetDialogs(Dialogs dialogs) { dialogs_ = std::move(dialogs); }
  // A help text in a window of its own; gives the window.
  QWidget* ShowHelp(const QString& title, const QString& text, Qt::TextFormat format);

 signals:
  void MakeFinished(int code, const QString& report);
  // From the thread that makes the programs.
  void MakeDone(int code, const QString& report, const QString& output);

 public:
  [[nodiscard]] const BankDocument& Test() const { return bank_; }
  [[nodiscard]] int CurrentQuestion() const { return current_; }
  [[nodiscard]] bool Modified() const { return !undo_.isClean() || unsaved_; }
  [[nodiscard]] bool Recovered() const { return recovered_; }
  [[nodiscard]] const std::vector<authoring::Problem>& Problems() const { return problems_; }
  [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }
  [[nodiscard]] QString AutosaveFile() const { return autosave_file_; }
  [[nodiscard]] QUndoStack& Undo() { return undo_; }
  [[nodiscard]] QuestionForm* Form() const { return form_; }
  [[nodiscard]] QListWidget* QuestionList() const { return list_; }
  [[nodiscard]] QListWidget* ProblemList() const { return problem_list_; }
  [[nodiscard]] QLabel* Banner() const { return banner_; }
  [[nodiscard]] Notice* Notices() const { return notice_; }
  [[nodiscard]] QLineEdit* TitleBox() const { return title_; }
  [[nodiscard]] QCheckBox* GuessingBox() const { return guessing_; }
  [[nodiscard]] QLineEdit* ResultsBox() const { return results_; }
  [[nodiscard]] QAbstractButton* ChooseResultsButton() const { return choose_results_; }
  [[nodiscard]] QLabel* ResultsFault() const { return results_fault_; }
  // What the folder chooser of "Резултати" gives: a folder, or empty when
  // the teacher cancels; the tests answer for the dialog.
  void SetFolderChooser(std::function<QString()> choose) { choose_folder_ = std::move(choose); }
  [[nodiscard]] QAction* PreviewAction() const { return preview_; }
  [[nodiscard]] QAction* MakeWindowsAction() const { return make_windows_; }
  [[nodiscard]] QAction* MakeDebianAction() const { return make_debian_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildWidgets();
  void Push(authoring::DraftEdit edit);
  void Changed(const authoring::Place& place);
  void Refresh();
  void RefreshWidgets();
  void RefreshList();
  void RefreshSettings();
  void BuildResultsSetting(QWidget* settings, QFormLayout* layout);
  void ChooseResultsFolder();
  void RefreshResultsSetting();
  // Whether the results folder is one the pupils' programs can write into.
  bool ResultsFolderSound();
  void RefreshTitle();
  void ShowProblems();
  // Runs the checks and shows every fault at its field, as a save, a try
  // or a make asks.
  void ShowAllFaults();
  void UpdateCommands();
  void LoadTest(BankDocument bank, std::filesystem::path folder, bool unsaved);
  bool AskToKeepChanges();
  void GoTo(const authoring::Place& place);
  // To the problem after the keyboard's place (forward) or before it.
  void StepProblem(bool forward);
  [[nodiscard]] authoring::Place Cursor() const;
  void Tell(QMessageBox::Icon icon, const QString& text);
  QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons);
  void ChooseAndOpen();
  void ChooseAndImport();
  bool ChooseAndSave();
  void ChooseAndExport(ExportFormat format);
  void Make(bool windows);

  void MakeReported(int code, const QString& report, const QString& output);
  void Start();
  void Recover();
  QString KeepAside();
  static QString DraftFaultWords(const authoring::DraftRead& read);
  void SettingChanged(int row, const std::string& text);
  // A line in the status bar that a screen reader says.
  void Say(const QString& text);
  // A fault at the keyboard's field, said as it comes; empty when mended,
  // which takes its line away.
  void SayFault(const QString& fault);
  void ClearFault();

  BankDocument bank_;
  std::filesystem::path folder_;
  std::filesystem::path programs_;
  int current_ = 1;
  bool unsaved_ = false;
  bool recovered_ = false;
  bool started_ = false;
  bool fault_said_ = false;  // the status line's last notice is a fault
  std::filesystem::path open_at_start_;
  bool syncing_ = false;
  bool making_ = false;
  QUndoStack undo_;
  std::vector<authoring::Problem> problems_;
  authoring::FaultsShown shown_;
  // Where the last step to a problem went, and the widget it gave the keyboard.
  authoring::Place stepped_;
  QPointer<QWidget> stepped_widget_;
  struct ImportWarning {
    QString text;
    QString english;         // the tool's words, in the item's tip
    authoring::Place place;  // of a question the import kept; question 0 for none
  };
  std::vector<ImportWarning> import_warnings_;
  QString autosave_file_;
  std::unique_ptr<QLockFile> autosave_lock_;
  QTimer check_timer_;
  QTimer autosave_timer_;
  Dialogs dialogs_;

  QLabel* banner_ = nullptr;
  QListWidget* list_ = nullptr;
  QuestionForm* form_ = nullptr;
  QLineEdit* title_ = nullptr;
  QCheckBox* guessing_ = nullptr;
  QCheckBox* phrase_ = nullptr;
  QCheckBox* explanations_ = nullptr;
  QCheckBox* paging_ = nullptr;
  QLineEdit* results_ = nullptr;
  QAbstractButton* choose_results_ = nullptr;
  QLabel* results_fault_ = nullptr;
  std::function<QString()> choose_folder_;
  QListWidget* problem_list_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QLabel* problem_summary_ = nullptr;
  Notice* notice_ = nullptr;
  QAction* save_ = nullptr;
  QAction* undo_action_ = nullptr;
  QAction* redo_action_ = nullptr;
  QAction* delete_ = nullptr;
  QAction* up_ = nullptr;
  QAction* down_ = nullptr;
  QAction* add_ = nullptr;
  QAction* duplicate_ = nullptr;
  QAction* preview_ = nullptr;
  QAction* make_windows_ = nullptr;
  QAction* make_debian_ = nullptr;
  QProgressDialog* progress_ = nullptr;
  QPointer<QThread> worker_;
};

}  // namespace marvolin::editor
