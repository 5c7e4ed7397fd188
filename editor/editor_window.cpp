/*
 * Keeps one test in memory as bank_ and lets a teacher edit, check, save, import, export and build
 * it from one window. Edits from the form, the settings and the question commands become
 * DraftEdits that Push puts on the undo stack; Changed then redraws the widgets and restarts two
 * timers, one for the checks and one for the recovery copy. The checks fill problems_, which feeds
 * the problem list, the marks in the question list, the faults in the form and the state of the
 * make commands. New, opened, imported and recovered tests come in through LoadTest, which also
 * empties the undo stack. While the window writes to its own widgets, syncing_ keeps their signals
 * from being taken for edits. A make runs on a worker thread and reports back by a queued signal.
 */
#include "editor/editor_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <sstream>
#include <utility>

#include "authoring/draft_file.h"
#include "authoring/problem_order.h"
#include "authoring/program_name.h"
#include "authoring/test_settings.h"
#include "bank/settings_rows.h"
#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"
#include "compiler/path_text.h"
#include "compiler/picture_decoder.h"
#include "editor/edit_command.h"
#include "editor/editor_texts.h"
#include "editor/finding_text.h"
#include "editor/folder_dialog.h"
#include "editor/line_box.h"
#include "editor/notice.h"
#include "editor/preview.h"
#include "editor/question_form.h"
#include "editor/results_window.h"
#include "tool/bank_tool/bank_folder_writer.h"
#include "tool/bank_tool/bank_replacement.h"
#include "tool/bank_tool/make_command.h"
#include "tool/formats/import_words.h"

namespace marvolin::editor {
namespace {

namespace fs = std::filesystem;
using authoring::DraftEdit;
using authoring::Field;
using authoring::Place;

QString T(const char* text) { return QString::fromUtf8(text); }
QString Q(const std::string& text) { return QString::fromStdString(text); }
// Paths go through UTF-16 both ways, so a folder name in Cyrillic survives also where the system's
// narrow encoding cannot hold it.
QString Q(const fs::path& path) { return QString::fromStdU16String(path.u16string()); }
// The toolkit's dialogs give paths with "/"; on Windows the messages that
// name them should show them as Explorer does.
fs::path P(const QString& path) { return {QDir::toNativeSeparators(path).toStdU16String()}; }

// The pause in typing after which the checks run and the copy is written.
constexpr int kCheckPauseMs = 300;
// An edit restarts both timers, so the checks come 0.3 seconds after the last one and the slower
// work of writing the copy after 2 seconds.
constexpr int kAutosavePauseMs = 2000;
// The number of editors that can keep a copy at the same time. One more still runs, but its
// autosave_file_ stays empty, and AutosaveNow and Recover then return at once.
constexpr int kAutosavePlaces = 20;
// How long a notice said before stays for a screen reader behind on its events.
constexpr int kNoticeKeptMs = 30000;

// Settings rows shown as switches, and their check boxes' texts.
constexpr int kPhraseRow = SettingsIndex(SettingsRow::kPhraseMode);
constexpr int kGuessingRow = SettingsIndex(SettingsRow::kGuessingCheck);
// These rows count from 0, as indexes into bank_.settings. A Place counts the same rows from 1,
// which is why Cursor adds 1.
constexpr int kTitleRow = SettingsIndex(SettingsRow::kTitle);
constexpr int kExplanationsRow = SettingsIndex(SettingsRow::kExplanations);
constexpr int kPagingRow = SettingsIndex(SettingsRow::kReviewPaging);

// The errors, which keep the test from being made, and the warnings, which
// do not, counted with their nouns' forms.
QString ProblemSummary(std::size_t errors, std::size_t all) {
  // Whatever is not an error counts as a warning: 2 errors among 5 problems leave 3 warnings. The
  // subtraction is unsigned, so errors must not be greater than all.
  const std::size_t warnings = all - errors;
  if (all == 0) {
    return T(texts::kNoProblems);
  }
  QString summary =
      errors == 0 ? T(texts::kNoErrors) : T(errors == 1 ? texts::kProblemsCountOne : texts::kProblemsCount).arg(errors);
  // With warnings alone the line first says that there are no errors, then gives the count of the
  // warnings.
  if (warnings > 0) {
    summary += QLatin1Char(' ') + T(warnings == 1 ? texts::kWarningsCountOne : texts::kWarningsCount).arg(warnings);
  }
  return summary;
}

// The buttons in the editor's language, also where the toolkit's own
// translations are not installed.
void NameButtons(QMessageBox& box) {
  // Retry stands in for an answer of the editor's own, as its text comes from kButtonKeep; code
  // that asks with it gets Retry back.
  const std::pair<QMessageBox::StandardButton, const char*> names[] = {
      {QMessageBox::Save, texts::kButtonSave},     {QMessageBox::Discard, texts::kButtonDiscard},
      {QMessageBox::Cancel, texts::kButtonCancel}, {QMessageBox::Yes, texts::kButtonYes},
      {QMessageBox::No, texts::kButtonNo},         {QMessageBox::Ok, texts::kButtonOk},
      {QMessageBox::Retry, texts::kButtonKeep},
  };
  for (const auto& [button, name] : names) {
    // button() gives null for a button this box was not made with, so one table serves boxes with
    // different sets of buttons.
    if (QAbstractButton* shown = box.button(button)) {
      shown->setText(T(name));
    }
  }
}

// The form's field for the part of a question an import's finding is about.
Field FormField(marvolin::Field field) {
  // Two enums called Field meet here: the cases are the importer's, the results are the form's. A
  // part without a case of its own becomes kTest, so its warning still has a place that GoTo can
  // take.
  switch (field) {
    case marvolin::Field::kQuestionText:
      return Field::kText;
    case marvolin::Field::kOption:
      return Field::kOption;
    case marvolin::Field::kCorrect:
      return Field::kCorrect;
    case marvolin::Field::kExplanation:
      return Field::kExplanation;
    case marvolin::Field::kPicture:
      return Field::kImage;
    case marvolin::Field::kImageDescription:
      return Field::kImageDescription;
    default:
      return Field::kTest;
  }
}

}  // namespace

// The order of the steps matters. BuildMenus looks for the button panel and the form that
// BuildWidgets made, and LoadTest at the end refreshes widgets and menu actions alike, so both
// must exist by then. The dialogs_ functions are set first, as Tell and Ask go through them.
EditorWindow::EditorWindow(const QString& data_folder, QWidget* parent) : QMainWindow(parent) {
  // Each editor that runs at once keeps its copy under a place of its own;
  // the place of one that crashed is free again, its copy waiting there.
  QDir().mkpath(data_folder);
  // Takes the first place whose lock can be had. While one editor holds autosave-1.lock, the next
  // one gets autosave-2.lock and writes autosave-2.json.
  for (int place = 1; place <= kAutosavePlaces; ++place) {
    auto lock = std::make_unique<QLockFile>(QDir(data_folder).filePath(QStringLiteral("autosave-%1.lock").arg(place)));
    // Zero means that a lock does not go stale by age, so an editor left open for days keeps its
    // place. A lock whose process is gone can still be taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock()) {
      // The lock is held for as long as this object lives. Were it left in the local variable, the
      // place would be free again at the end of the loop.
      autosave_lock_ = std::move(lock);
      autosave_file_ = QDir(data_folder).filePath(QStringLiteral("autosave-%1.json").arg(place));
      break;
    }
  }
  dialogs_.tell = [this](QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, T(texts::kWindowTitle), text, QMessageBox::Ok, this);
    NameButtons(box);
    box.exec();
  };
  dialogs_.show_folder = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
  dialogs_.ask = [this](const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::Question, T(texts::kWindowTitle), text, buttons, this);
    NameButtons(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
  };
  BuildWidgets();
  BuildMenus();
  // With a single shot, every start() begins the wait anew, so a burst of typing ends in one run
  // and not in one for each key.
  check_timer_.setSingleShot(true);
  check_timer_.setInterval(kCheckPauseMs);
  connect(&check_timer_, &QTimer::timeout, this, &EditorWindow::RunChecksNow);
  autosave_timer_.setSingleShot(true);
  autosave_timer_.setInterval(kAutosavePauseMs);
  connect(&autosave_timer_, &QTimer::timeout, this, &EditorWindow::AutosaveNow);
  // The stack reports when it reaches or leaves the saved state, by undo as well as by edits, and
  // the title's unsaved mark follows.
  connect(&undo_, &QUndoStack::cleanChanged, this, &EditorWindow::RefreshTitle);
  // MakeDone is emitted on the worker thread, but MakeReported touches widgets and opens message
  // boxes, which must happen on this thread. The queued connection carries the call over.
  connect(this, &EditorWindow::MakeDone, this, &EditorWindow::MakeReported, Qt::QueuedConnection);
  // Installed on the application, since the keys of interest go to text boxes deep inside the
  // form. eventFilter itself narrows them down to this window.
  qApp->installEventFilter(this);
  LoadTest(authoring::NewTest(T(texts::kNewTestTitle).toStdString()), {}, false);
  form_->FirstField()->setFocus(Qt::OtherFocusReason);
}

// Just remembers the folder. Start reads it once, after the window is first shown, so a later call
// has no effect.
void EditorWindow::OpenAtStart(fs::path folder) { open_at_start_ = std::move(folder); }

// The copy is read once the window is there: whatever lies in its place, the
// teacher has a window, and a message when the copy cannot be used.
void EditorWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A window gets a show event again after it was hidden, and the recovery and the opening must
  // happen once.
  if (!started_) {
    started_ = true;
    // Queued, so that Start runs after the show event is done: it may open message boxes, which
    // run an event loop of their own.
    QMetaObject::invokeMethod(this, &EditorWindow::Start, Qt::QueuedConnection);
  }
}

void EditorWindow::Start() {
  Recover();
  // A recovered copy goes before the folder given at the start, which is then left unopened. After
  // a copy that could not be used, recovered_ is still false and the folder has its turn.
  if (recovered_ || open_at_start_.empty()) {
    return;
  }
  // Any problem with the folder as the place of a new test sends it to OpenFolder, which gives its
  // own message when there is no bank to read.
  if (FolderProblem(open_at_start_, false)) {
    OpenFolder(open_at_start_);
  } else {
    NewTestIn(open_at_start_);  // a new or empty folder: the new test's place
  }
}

// The make thread reports to this window: it finishes first.
EditorWindow::~EditorWindow() {
  // The form's last focus change comes while the window goes.
  disconnect(form_, nullptr, this, nullptr);
  if (worker_) {
    worker_->wait();
  }
}

// Makes the widgets and connects them but puts no test into them: the values come with the first
// refresh from LoadTest.
void EditorWindow::BuildWidgets() {
  banner_ = new QLabel(this);
  banner_->setWordWrap(true);
  banner_->setTextFormat(Qt::PlainText);
  banner_->setStyleSheet(QStringLiteral("background: #fff4c0; padding: 6px;"));
  // A label does not take the focus by default. With Tab it can be reached from the keyboard, and
  // a screen reader reads it there.
  banner_->setFocusPolicy(Qt::TabFocus);
  banner_->hide();

  auto* settings = new QGroupBox(T(texts::kSettingsGroup), this);
  auto* settings_layout = new QFormLayout(settings);
  title_ = new LineBox(settings);
  auto* title_label = new QLabel(T(texts::kTitleLabel), settings);
  title_label->setBuddy(title_);
  // The & marks the shortcut letter and has no place in a spoken name. chopped(1) takes off the
  // last character too, so the label's text must end in one that can be spared.
  title_->setAccessibleName(T(texts::kTitleLabel).remove(QLatin1Char('&')).chopped(1));
  settings_layout->addRow(title_label, title_);
  guessing_ = new QCheckBox(T(texts::kGuessingCheck), settings);
  phrase_ = new QCheckBox(T(texts::kPhraseMode), settings);
  explanations_ = new QCheckBox(T(texts::kExplanationsInReview), settings);
  paging_ = new QCheckBox(T(texts::kReviewPaging), settings);
  for (QCheckBox* box : {guessing_, phrase_, explanations_, paging_}) {
    settings_layout->addRow(box);
  }
  connect(title_, &QLineEdit::textChanged, this,
          [this](const QString& text) { SettingChanged(kTitleRow, text.toStdString()); });
  const auto switch_row = [this](QCheckBox* box, int row) {
    // clicked comes from the user alone, while toggled would also come from setChecked in
    // RefreshSettings. That is why the switches need no check of their own for syncing_.
    connect(box, &QCheckBox::clicked, this, [this, row](bool on) {
      // WithSwitch starts from the row's present text, read at the time of the click. The row is
      // sure to be there because LoadTest fills up a bank that is short of rows.
      SettingChanged(row, authoring::WithSwitch(bank_.settings.at(static_cast<std::size_t>(row)), on));
    });
  };
  switch_row(guessing_, kGuessingRow);
  switch_row(phrase_, kPhraseRow);
  switch_row(explanations_, kExplanationsRow);
  switch_row(paging_, kPagingRow);
  BuildResultsSetting(settings, settings_layout);

  auto* list_label = new QLabel(T(texts::kQuestionList), this);
  list_ = new QListWidget(this);
  list_->setAccessibleName(T(texts::kQuestionList).remove(QLatin1Char('&')));
  list_->setAccessibleDescription(T(texts::kQuestionListDescription));
  list_label->setBuddy(list_);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The signal also comes when RefreshList adds, removes or selects rows, and with -1 when the
    // list has no current row. Rows count from 0 and questions from 1.
    if (!syncing_ && row >= 0) {
      ChooseQuestion(row + 1);
    }
  });
  // The list's commands, on two rows so that they keep their words at any
  // font size.
  auto* list_buttons = new QWidget(this);
  // BuildMenus finds the panel by this name and fills it, as the actions behind its buttons do not
  // exist yet.
  list_buttons->setObjectName(QStringLiteral("question_buttons"));
  auto* list_grid = new QGridLayout(list_buttons);
  list_grid->setContentsMargins(0, 0, 0, 0);

  auto* left = new QWidget(this);
  auto* left_layout = new QVBoxLayout(left);
  left_layout->addWidget(settings);
  left_layout->addWidget(list_label);
  left_layout->addWidget(list_, 1);
  left_layout->addWidget(list_buttons);

  // The form hands its edits to Push, so that they share one undo history with the settings and
  // the question commands.
  form_ = new QuestionForm([this](DraftEdit edit) { Push(std::move(edit)); }, this);
  InstallNoticeAccessibility();
  connect(form_, &QuestionForm::FaultAtFocus, this, &EditorWindow::SayFault);
  connect(form_, &QuestionForm::FieldLeft, this, [this](const Place& place) {
    // Faults wait until the teacher has left a field, so that half-typed text is not marked at
    // once. From here on, shown_.Of lets the faults of this field through.
    shown_.Left(place);
    // Within Refresh the form is shown again with its faults after.
    if (!syncing_ && !bank_.questions.empty()) {
      form_->ShowProblems(shown_.Of(problems_));
    }
  });
  scroll_ = new QScrollArea(this);
  auto* scroll = scroll_;
  scroll->setWidget(form_);
  scroll->setWidgetResizable(true);
  scroll->setFocusPolicy(Qt::NoFocus);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(left);
  splitter->addWidget(scroll);
  splitter->setStretchFactor(1, 1);

  // Made with the window, so that it is shown with it.
  statusBar();
  auto* central = new QWidget(this);
  auto* central_layout = new QVBoxLayout(central);
  central_layout->addWidget(banner_);
  central_layout->addWidget(splitter, 1);
  setCentralWidget(central);

  auto* dock = new QDockWidget(T(texts::kProblemsDock), this);
  dock->setObjectName(QStringLiteral("problems"));
  // Without features the panel cannot be closed, moved or floated, so the problems stay in sight
  // and need no menu item to bring them back.
  dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  auto* problems = new QWidget(dock);
  auto* problems_layout = new QVBoxLayout(problems);
  problem_summary_ = new QLabel(problems);
  problem_summary_->setWordWrap(true);
  problem_list_ = new QListWidget(problems);
  problem_list_->setAccessibleName(T(texts::kProblemsDock));
  problem_list_->setAccessibleDescription(T(texts::kProblemsList));
  problems_layout->addWidget(problem_summary_);
  problems_layout->addWidget(problem_list_);
  dock->setWidget(problems);
  addDockWidget(Qt::BottomDockWidgetArea, dock);
  resizeDocks({dock}, {fontMetrics().lineSpacing() * 7}, Qt::Vertical);
  connect(problem_list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // The three roles hold the parts of a Place as ShowProblems stored them. Both must keep the
    // same order: question, field, item.
    const int question = item->data(Qt::UserRole).toInt();
    const int field = item->data(Qt::UserRole + 1).toInt();
    const int option = item->data(Qt::UserRole + 2).toInt();
    GoTo({question, static_cast<Field>(field), option});
  });
  // Some platforms activate an item with a double click or Enter. Passing the click on lets a
  // single one go to the problem everywhere.
  connect(problem_list_, &QListWidget::itemClicked, problem_list_, &QListWidget::itemActivated);
  // Room for the form at the system's font size, within the screen.
  const QSize wanted(fontMetrics().averageCharWidth() * 150, fontMetrics().lineSpacing() * 45);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // boundedTo takes the smaller width and the smaller height. On a free area of 1920 by 1080 the
  // window gets at most 1728 by 972.
  resize(wanted.boundedTo(screen.size() * 9 / 10));
}

void EditorWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(T(texts::kFileMenu));
  file->addAction(T(texts::kNew), QKeySequence::New, this, [this] {
    // NewTest drops the bank and its undo history, so unsaved work is asked about first. Opening
    // and importing from the menu do the same.
    if (AskToKeepChanges()) {
      NewTest();
    }
  });
  file->addAction(T(texts::kOpen), QKeySequence::Open, this, &EditorWindow::ChooseAndOpen);
  file->addAction(T(texts::kImport), QKeySequence(Qt::CTRL | Qt::Key_I), this, &EditorWindow::ChooseAndImport);
  save_ = file->addAction(T(texts::kSave), QKeySequence::Save, this, &EditorWindow::Save);
  file->addAction(T(texts::kSaveAs), QKeySequence::SaveAs, this, &EditorWindow::ChooseAndSave);
  file->addSeparator();
  file->addAction(T(texts::kExportGift), this, [this] { ChooseAndExport(ExportFormat::kGift); });
  file->addAction(T(texts::kExportMoodleXml), this, [this] { ChooseAndExport(ExportFormat::kMoodleXml); });
  file->addSeparator();
  // Goes through close(), so that closeEvent can ask about unsaved work or refuse while a make is
  // running.
  file->addAction(T(texts::kQuit), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &QWidget::close);

  QMenu* edit = menuBar()->addMenu(T(texts::kEditMenu));
  // The stack itself enables and disables these two actions as its contents change, which is why
  // RefreshWidgets leaves them out.
  undo_action_ = undo_.createUndoAction(this, T(texts::kUndo));
  undo_action_->setShortcut(QKeySequence::Undo);
  redo_action_ = undo_.createRedoAction(this, T(texts::kRedo));
  redo_action_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  edit->addAction(undo_action_);
  edit->addAction(redo_action_);
  edit->addSeparator();
  add_ = edit->addAction(T(texts::kAddQuestion), QKeySequence(Qt::CTRL | Qt::Key_Return), this,
                         &EditorWindow::AddQuestion);
  duplicate_ = edit->addAction(T(texts::kDuplicateQuestion), QKeySequence(Qt::CTRL | Qt::Key_D), this,
                               &EditorWindow::DuplicateQuestion);
  delete_ = edit->addAction(T(texts::kDeleteQuestion), QKeySequence(Qt::CTRL | Qt::Key_Delete), this,
                            &EditorWindow::DeleteQuestion);
  up_ = edit->addAction(T(texts::kMoveUp), QKeySequence(Qt::CTRL | Qt::Key_Up), this, [this] { MoveQuestion(-1); });
  down_ =
      edit->addAction(T(texts::kMoveDown), QKeySequence(Qt::CTRL | Qt::Key_Down), this, [this] { MoveQuestion(1); });
  edit->addSeparator();
  edit->addAction(T(texts::kNextProblem), QKeySequence(Qt::Key_F8), this, [this] { StepProblem(true); });
  edit->addAction(T(texts::kPreviousProblem), QKeySequence(Qt::SHIFT | Qt::Key_F8), this,
                  [this] { StepProblem(false); });

  QMenu* test = menuBar()->addMenu(T(texts::kTestMenu));
  preview_ = test->addAction(T(texts::kPreview), QKeySequence(Qt::Key_F5), this, &EditorWindow::Preview);
  make_windows_ = test->addAction(T(texts::kMakeWindows), this, [this] { Make(true); });
  make_debian_ = test->addAction(T(texts::kMakeDebian), this, [this] { Make(false); });
#if defined(Q_OS_WIN)
  // Hidden but still made, so the toolbar and UpdateCommands can use the action on every platform
  // without testing for null.
  make_debian_->setVisible(false);
#endif
  test->addSeparator();
  test->addAction(T(texts::kResults), this, [this] {
    auto* results = new ResultsWindow(TeacherResultKeys(), this);
    results->show();
  });

  QMenu* help = menuBar()->addMenu(T(texts::kHelpMenu));
  help->addAction(T(texts::kHelpGuide), QKeySequence::HelpContents, this,
                  [this] { ShowHelp(T(texts::kHelpGuideTitle), T(texts::kGuide), Qt::RichText); });
  // The teachers' documents in Bulgarian, carried inside the editor.
  const auto document = [this](const char* title, const QString& resource) {
    QFile text(resource);
    const QString name = T(title).remove(QLatin1Char('&'));
    if (text.open(QIODevice::ReadOnly)) {
      ShowHelp(name, QString::fromUtf8(text.readAll()), Qt::MarkdownText);
    }
  };
  // The lambda is captured by value, since the local variable is gone by the time the menu item is
  // chosen.
  help->addAction(T(texts::kHelpBankFormat), this,
                  [document] { document(texts::kHelpBankFormat, QStringLiteral(":/docs/bank-format.bg.md")); });
  help->addAction(T(texts::kHelpImport), this,
                  [document] { document(texts::kHelpImport, QStringLiteral(":/docs/gift-import.bg.md")); });
  help->addAction(T(texts::kHelpWindows), this,
                  [document] { document(texts::kHelpWindows, QStringLiteral(":/docs/windows.bg.md")); });

  // Depends on BuildWidgets having run, and on the panel's layout being the grid made there: the
  // cast does not check it.
  auto* buttons = findChild<QWidget*>(QStringLiteral("question_buttons"));
  auto* grid = static_cast<QGridLayout*>(buttons->layout());
  int place = 0;
  for (QAction* action : {add_, duplicate_, delete_, up_, down_}) {
    auto* button = new QToolButton(buttons);
    // The button takes its text, its tip and its enabled state from the action, so code elsewhere
    // need change the action alone.
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Three to a row: add, duplicate and delete have places 0 to 2 on the first row, up and down
    // have 3 and 4 on the second.
    grid->addWidget(button, place / 3, place % 3);
    ++place;
  }
  // Tab goes as the window reads: the settings, the list and its commands,
  // the question's form, the problems.
  std::vector<QWidget*> order = {banner_, title_,   guessing_,       phrase_, explanations_,
                                 paging_, results_, choose_results_, list_};
  for (QToolButton* button : buttons->findChildren<QToolButton*>()) {
    order.push_back(button);
  }
  order.push_back(form_->FirstField());
  // setTabOrder joins two widgets at a time, so the pairs must overlap and follow each other from
  // the front of the chain to its end.
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
  // The order inside the form, between its first and last field, is left to the form. This joins
  // its end to the problem list.
  setTabOrder(form_->LastField(), problem_list_);

  auto* tools = addToolBar(T(texts::kTestMenu).remove(QLatin1Char('&')));
  tools->setObjectName(QStringLiteral("test_tools"));
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  tools->addAction(save_);
  tools->addAction(preview_);
  tools->addAction(make_windows_);
  tools->addAction(make_debian_);
}

// The editor's undo takes Ctrl+Z from the text boxes too, which would
// otherwise keep it for their own undo of the last few keys.
bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
  // A ShortcutOverride asks the focused widget whether it wants a key for itself before the
  // shortcuts get it. The check of window() leaves the text boxes of dialogs and other windows
  // their own undo.
  if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+Y is compared by itself because it is not the system's redo key on every platform,
    // while the menu offers it on all of them.
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
        key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
      // An ignored event means that nobody claims the key, and returning true keeps it from the
      // text box, which would claim it. The key then goes on to the menu's shortcut.
      event->ignore();
      return true;
    }
  }
  // Delete and Insert in the question list work on the questions.
  if (event->type() == QEvent::KeyPress && watched == list_) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Just the bare key counts. With a modifier held it passes on, so no other combination deletes
    // a question from here.
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      DeleteQuestion();
      return true;
    }
    if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
      AddQuestion();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void EditorWindow::Push(DraftEdit edit) {
  // An edit that changes nothing would leave an empty undo step and mark the test as unsaved, so
  // it is dropped.
  if (!edit.Changes()) {
    return;
  }
  // The stack takes ownership of the command and calls its redo at once, so the edit is made
  // within this call. AddQuestion counts on that when it names current_ right after. Undo and redo
  // report through the same callback.
  undo_.push(new EditCommand(bank_, std::move(edit), [this](const Place& place) { Changed(place); }));
}

void EditorWindow::Changed(const Place& place) {
  const int count = static_cast<int>(bank_.questions.size());
  // Question 0 stands for the test as a whole: a change to its settings leaves the teacher at the
  // question shown.
  if (place.question > 0) {
    current_ = std::clamp(place.question, 1, std::max(1, count));
  }
  // Holds also when the edit names no question. With question 5 shown and 4 left, current_ becomes
  // 4. With none left it is 1 and not 0, so code that uses it as an index must first check that
  // there are questions.
  current_ = std::clamp(current_, 1, std::max(1, count));
  Refresh();
  check_timer_.start();
  autosave_timer_.start();
}

void EditorWindow::SettingChanged(int row, const std::string& text) {
  // setText in RefreshSettings sets off textChanged as typing does. What the window writes itself
  // is no edit of the teacher's.
  if (!syncing_) {
    Push(DraftEdit::Setting(bank_, row, text));
  }
}

void EditorWindow::RefreshWidgets() {
  // A plain flag and not a counter: calling this from inside another syncing section would end
  // that section too early.
  syncing_ = true;
  RefreshList();
  RefreshSettings();
  // With no questions the form keeps what it last showed and is disabled below, so nothing can be
  // edited in a question that is not there.
  if (!bank_.questions.empty()) {
    form_->Show(bank_, current_);
    form_->ShowProblems(shown_.Of(problems_));
  }
  form_->setEnabled(!bank_.questions.empty());
  const int count = static_cast<int>(bank_.questions.size());
  delete_->setEnabled(count > 0);
  duplicate_->setEnabled(count > 0);
  // The same limits as in MoveQuestion. In an empty test current_ is 1 and count is 0, which
  // disables both commands.
  up_->setEnabled(current_ > 1);
  down_->setEnabled(current_ < count);
  syncing_ = false;
  RefreshTitle();
}

void EditorWindow::RefreshList() {
  const int count = static_cast<int>(bank_.questions.size());
  // Items are dropped or added at the end and otherwise used again, so the list keeps its scroll
  // position where clearing it would lose it.
  while (list_->count() > count) {
    // takeItem hands the item over to the caller, who has to delete it.
    delete list_->takeItem(list_->count() - 1);
  }
  while (list_->count() < count) {
    list_->addItem(QString());
  }
  // One entry more than there are questions, so that a question's number is its index. Entry 0 is
  // not used.
  std::vector<bool> faulty(static_cast<std::size_t>(count) + 1, false);
  for (const auto& problem : problems_) {
    const bool error = problem.finding.severity == Severity::kError;
    // The checks run a moment after an edit, so problems_ may still speak of question 5 when 4 are
    // left. Such a number would reach past the end of the vector.
    if (error && problem.place.question >= 1 && problem.place.question <= count) {
      faulty[static_cast<std::size_t>(problem.place.question)] = true;
    }
  }
  for (int k = 1; k <= count; ++k) {
    // simplified() turns line breaks and runs of spaces into single spaces, so a question of
    // several lines fits on one row.
    const QString text = Q(bank_.questions[static_cast<std::size_t>(k - 1)].text).simplified();
    // The question's text is put in last, so a %1 that a teacher wrote in it is not taken for a
    // place to fill.
    QString shown = T(texts::kQuestionItem).arg(k).arg(text.isEmpty() ? T(texts::kEmptyQuestionItem) : text.left(80));
    if (faulty[static_cast<std::size_t>(k)]) {
      shown += T(texts::kQuestionHasProblems);
    }
    QListWidgetItem* item = list_->item(k - 1);
    // Setting a text that has not changed would still repaint the row and tell a screen reader of
    // a change.
    if (item->text() != shown) {
      item->setText(shown);
    }
  }
  if (count > 0 && list_->currentRow() != current_ - 1) {
    list_->setCurrentRow(current_ - 1);
  }
}

void EditorWindow::RefreshSettings() {
  const authoring::TestSettings settings = authoring::SettingsOf(bank_);
  // setText moves the cursor to the end. While the teacher types in the middle of the title, the
  // box already holds the bank's text and must be left alone.
  if (title_->text() != Q(settings.title)) {
    title_->setText(Q(settings.title));
  }
  guessing_->setChecked(settings.guessing_check);
  phrase_->setChecked(settings.phrase_mode);
  explanations_->setChecked(settings.explanations_in_review);
  paging_->setChecked(settings.review_paging);
  RefreshResultsSetting();
}

void EditorWindow::RefreshTitle() {
  // A test with a folder goes by the folder's name, one without by its title from the settings.
  QString name = folder_.empty() ? Q(authoring::SettingsOf(bank_).title) : Q(folder_.filename());
  if (Modified()) {
    name += T(texts::kUnsavedMark);
  }
  setWindowTitle(name + QStringLiteral(" – ") + T(texts::kWindowTitle));
}

void EditorWindow::RunChecksNow() {
  // Also called directly, by code that cannot wait for the pause. A timer still running would
  // repeat the same checks.
  check_timer_.stop();
  problems_ = authoring::CheckDraft(bank_, DecodeWithQt);
  ShowProblems();
  UpdateCommands();
  // New problems can change the marks in the list, so it is redrawn. The form's texts are left as
  // they are and just get their faults below.
  syncing_ = true;
  RefreshList();
  syncing_ = false;
  if (!bank_.questions.empty()) {
    form_->ShowProblems(shown_.Of(problems_));
  }
}

void EditorWindow::ShowAllFaults() {
  // The checks come first, as ShowAll works on their result. Saving, exporting, previewing and
  // making read problems_ right after this call and count on it being up to date.
  RunChecksNow();
  shown_.ShowAll(problems_);
  if (!bank_.questions.empty()) {
    form_->ShowProblems(shown_.Of(problems_));
  }
}

void EditorWindow::ShowProblems() {
  problem_list_->clear();
  for (const auto& problem : problems_) {
    // In Bulgarian; the tool's own words, as `marvolin-bank check` prints
    // them, in the item's tip.
    const QString what = FindingText(problem.finding);
    const QString text = problem.place.question > 0 ? T(texts::kProblemAtQuestion).arg(problem.place.question).arg(what)
                                                    : T(texts::kProblemOfTest).arg(what);
    auto* item = new QListWidgetItem(text, problem_list_);
    item->setData(Qt::UserRole, problem.place.question);
    item->setData(Qt::UserRole + 1, static_cast<int>(problem.place.field));
    item->setData(Qt::UserRole + 2, problem.place.item);
    item->setToolTip(Q(RenderBankFindingLine(problem.finding, Language::kEnglish)));
  }
  // These follow the checks' problems and stay until the next LoadTest. The summary below does not
  // count them, and they do not keep the test from being made.
  for (const ImportWarning& warning : import_warnings_) {
    auto* item = new QListWidgetItem(T(texts::kImportWarning).arg(warning.text), problem_list_);
    item->setToolTip(warning.english);
    item->setData(Qt::UserRole, warning.place.question);
    item->setData(Qt::UserRole + 1, static_cast<int>(warning.place.field));
    item->setData(Qt::UserRole + 2, warning.place.item);
  }
  problem_summary_->setText(ProblemSummary(authoring::ErrorCount(problems_), problems_.size()));
}

void EditorWindow::UpdateCommands() {
  // Whoever changes problems_ or making_ must call this again, as nothing watches them. making_
  // belongs here so that a second make cannot be started while one runs.
  const bool sound = !authoring::HasErrors(problems_) && !making_ && ResultsFolderSound();
  const QString why = sound ? QString() : T(texts::kMakeDisabledWhy);
  for (QAction* action : {preview_, make_windows_, make_debian_}) {
    action->setEnabled(sound);
    action->setToolTip(sound ? action->text().remove(QLatin1Char('&')) : why);
    action->setStatusTip(why);
  }
}

void EditorWindow::GoTo(const Place& place) {
  // A place may be older than the bank. A question that is no longer there fails this test, and
  // unless the place names the settings or the results, nothing happens.
  if (place.question >= 1 && place.question <= static_cast<int>(bank_.questions.size())) {
    ChooseQuestion(place.question);
    form_->FocusField(place);
  } else if (place.field == Field::kSettings) {
    title_->setFocus(Qt::OtherFocusReason);
  } else if (place.field == Field::kResults) {
    results_->setFocus(Qt::OtherFocusReason);
  }
}

Place EditorWindow::Cursor() const {
  QWidget* focused = QApplication::focusWidget();
  // Several problems can lead to the same widget. If each step began at the widget's own place, F8
  // could find the same problem again and not get past it, so the exact place is remembered while
  // the focus stays.
  if (focused != nullptr && focused == stepped_widget_) {
    return stepped_;  // still where the last step put it
  }
  if (focused == title_) {
    return {0, Field::kSettings, kTitleRow + 1};
  }
  if (focused == results_ || focused == choose_results_) {
    return {0, Field::kResults, 0};
  }
  if (const auto field = form_->FocusedField()) {
    return *field;
  }
  // The focus is elsewhere, for example in the question list. The search then starts from the
  // question shown, at no field in particular.
  return {current_, Field::kTest, -1};
}

void EditorWindow::StepProblem(bool forward) {
  // Without this a problem mended within the last 0.3 seconds would still be stepped to.
  RunChecksNow();
  const auto next = authoring::NextProblem(problems_, Cursor(), forward);
  if (!next) {
    Say(T(texts::kNoProblems));
    return;
  }
  const authoring::Problem& problem = problems_[*next];
  // Comes before GoTo, whose refresh already shows the form's faults. The fault stepped to must
  // count as shown by then.
  shown_.Left(problem.place);
  GoTo(problem.place);
  stepped_ = problem.place;
  // Read after GoTo, as it is GoTo that moves the focus. Null is possible, and Cursor tests for
  // it.
  stepped_widget_ = QApplication::focusWidget();
  const QString what = FindingText(problem.finding);
  Say(problem.place.question > 0 ? T(texts::kProblemAtQuestion).arg(problem.place.question).arg(what)
                                 : T(texts::kProblemOfTest).arg(what));
}

// Changes what is shown and not the test: nothing goes onto the undo stack and no timer starts. A
// number out of range is ignored.
void EditorWindow::ChooseQuestion(int question) {
  if (question < 1 || question > static_cast<int>(bank_.questions.size())) {
    return;
  }
  current_ = question;
  Refresh();
}

void EditorWindow::Refresh() {
  // Taken before RefreshWidgets, which may put another question into the form; afterwards the old
  // number could not be had.
  const int shown = form_->ShownQuestion();
  RefreshWidgets();
  if (form_->ShownQuestion() != shown) {
    // Another question: the form shows its top, and the status line no
    // longer speaks of the last one's fault.
    ClearFault();
    // A changed layout is otherwise computed later, when events are handled. ensureWidgetVisible
    // needs the new positions now and would scroll by the old ones.
    form_->layout()->activate();
    scroll_->ensureWidgetVisible(form_->TextBox());
  }
}

void EditorWindow::SayFault(const QString& fault) {
  // An empty text means that the field with the focus has no fault to tell.
  if (fault.isEmpty()) {
    ClearFault();
    return;
  }
  Say(fault);
  // Must follow Say, which sets the flag to false because most messages are not faults.
  fault_said_ = true;
}

void EditorWindow::ClearFault() {
  // Hides the notice if it tells a fault; a message such as the one after saving stays.
  if (fault_said_ && notice_ != nullptr) {
    notice_->hide();
  }
  fault_said_ = false;
}

void EditorWindow::LoadTest(BankDocument bank, fs::path folder, bool unsaved) {
  // A bank read with faults may lack rows the settings need.
  const BankDocument fresh = authoring::NewTest(T(texts::kNewTestTitle).toStdString());
  // Fills up from the end with the rows of a fresh test: a bank with 3 rows against 5 gets the
  // fresh rows with index 3 and 4. Rows that were read keep their places and values.
  while (bank.settings.size() < fresh.settings.size()) {
    bank.settings.push_back(fresh.settings[bank.settings.size()]);
  }
  bank_ = std::move(bank);
  folder_ = std::move(folder);
  // The undo stack is emptied below and cannot tell that an import or a recovered copy has yet to
  // be saved, so a flag carries it.
  unsaved_ = unsaved;
  recovered_ = false;
  current_ = 1;
  import_warnings_.clear();
  // The commands on the stack work on bank_ and hold positions in the old test, so they must not
  // be applied to the new one.
  undo_.clear();
  banner_->hide();
  // Before Refresh, which still finds the last test's problems_. Otherwise fields left in the old
  // test would count as left in questions of the same number in the new one.
  shown_.Forget();
  Refresh();
  RunChecksNow();
  // Work brought in shows its faults; a new test waits for the teacher.
  if (!folder_.empty() || unsaved) {
    ShowAllFaults();
  }
}

void EditorWindow::NewTest() { LoadTest(authoring::NewTest(T(texts::kNewTestTitle).toStdString()), {}, false); }

void EditorWindow::NewTestIn(const fs::path& folder) {
  NewTest();
  // Set after the load and not passed to it: with a folder LoadTest takes the test for work
  // brought in and shows the faults of one nobody has written yet.
  folder_ = folder;
  RefreshTitle();
}

// True means that the caller may go on and drop the present test. A save that fails, or whose
// folder choice is cancelled, gives false, so the work stays.
bool EditorWindow::AskToKeepChanges() {
  if (!Modified()) {
    return true;
  }
  const auto answer = Ask(T(texts::kUnsavedQuestion), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  if (answer == QMessageBox::Save) {
    return Save();
  }
  return answer == QMessageBox::Discard;
}

bool EditorWindow::OpenFolder(const fs::path& folder) {
  ReadResult read = ReadBankFolder(folder);
  // Refused just when there are errors and not one question was read. This comes before LoadTest,
  // so the test now open stays as it is.
  if (!read.ok() && read.document.questions.empty()) {
    QStringList faults;
    const auto lines = BankFindingLines(read.findings, Severity::kError, Language::kBulgarian);
    // At most ten lines, so that a badly damaged bank does not make a box taller than the screen.
    for (std::size_t i = 0; i < lines.size() && i < 10; ++i) {
      faults << Q(lines[i]);
    }
    Tell(QMessageBox::Warning, T(texts::kNotABank).arg(faults.join(QLatin1Char('\n'))));
    return false;
  }
  LoadTest(std::move(read.document), folder, false);
  // A test saved unfinished opens with its faults at their fields; a box
  // only when reading it lost something the test held (a picture).
  const auto read_errors = static_cast<std::size_t>(std::count_if(
      read.findings.begin(), read.findings.end(), [](const Finding& f) { return f.severity == Severity::kError; }));
  // Compares counts. With 3 errors from reading and 3 from the checks, the faults can be seen at
  // their fields and the status line is enough. With 4 against 3, reading met something the loaded
  // test no longer shows, and a box tells of it.
  if (!read.ok() && read_errors == authoring::ErrorCount(problems_)) {
    const std::size_t errors = authoring::ErrorCount(problems_);
    Say(T(errors == 1 ? texts::kOpenedUnfinishedOne : texts::kOpenedUnfinished).arg(errors));
  } else if (!read.ok()) {
    QStringList faults;
    const auto lines = BankFindingLines(read.findings, Severity::kError, Language::kBulgarian);
    for (std::size_t i = 0; i < lines.size() && i < 10; ++i) {
      faults << Q(lines[i]);
    }
    Tell(QMessageBox::Warning, T(texts::kOpenedWithFaults).arg(faults.join(QLatin1Char('\n'))));
  }
  return true;
}

bool EditorWindow::ImportFile(const fs::path& file, QuestionFile kind) {
  const ImportedQuestions imported = ImportQuestions(kind, file);
  // The present test is replaced after this point, so a file that cannot be read leaves it
  // untouched.
  if (imported.error) {
    Tell(QMessageBox::Warning, T(texts::kImportFailed).arg(Q(ImportLine({*imported.error, ""}, Language::kBulgarian))));
    return false;
  }
  LoadTest(MakeBank(imported, ImportTitle(imported, file, std::nullopt)), {}, true);
  // Must follow LoadTest, which clears the warnings of the last import.
  for (const ImportFinding& found : imported.findings) {
    // A note says more of the finding before it, on the same line.
    if (found.finding.severity == Severity::kNote && !import_warnings_.empty()) {
      import_warnings_.back().text += QStringLiteral("; ") + Q(ImportWords(found.finding, Language::kBulgarian));
      import_warnings_.back().english += QStringLiteral("; ") + Q(ImportWords(found.finding, Language::kEnglish));
      continue;
    }
    const FindingPlace& place = found.finding.place;
    import_warnings_.push_back({Q(ImportLine(found, Language::kBulgarian)),
                                Q(ImportLine(found, Language::kEnglish)),
                                {place.question, FormField(place.field), place.item}});
  }
  // LoadTest has already filled the list, but before the warnings were gathered, so it is filled
  // again.
  ShowProblems();
  Say(Q(ImportWords(MakeFinding(FindingCode::kImportEditorSummary, Severity::kNote, {},
                                {ImportCount(imported.questions.size()), static_cast<long long>(imported.found)}),
                    Language::kBulgarian)));
  // LoadTest starts no autosave, and an import is not yet in any bank folder. Without this, a
  // crash before the first edit would lose it.
  autosave_timer_.start();
  return true;
}

bool EditorWindow::Save() {
  if (folder_.empty()) {
    return ChooseAndSave();
  }
  return SaveTo(folder_);
}

bool EditorWindow::SaveTo(const fs::path& folder) {
  ShowAllFaults();
  if (const auto problem = FolderProblem(folder, true)) {
    Tell(QMessageBox::Warning, T(texts::kSaveFailed).arg(Q(*problem)));
    return false;
  }
  std::error_code error;
  // The folder the test came from needs no question. Paths are compared as they are written, so
  // another spelling of the same folder is asked about too. With the error code, a folder that
  // cannot be looked into gives false and no exception.
  const bool other_bank = folder != folder_ && fs::exists(folder / kBankFileName, error);
  if (other_bank &&
      Ask(T(texts::kReplaceOtherBank).arg(Q(folder)), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return false;
  }
  std::ostringstream err;
  Placing placing;
  placing.replace = true;  // the teacher's own bank, or one they chose to replace
  // Half-done work goes onto her USB stick as it is; only try and make wait
  // for its faults to be mended.
  placing.unfinished = true;
  placing.language = Language::kBulgarian;
  if (const auto failure = PutBankInPlace(bank_, folder, placing, err)) {
    Tell(QMessageBox::Warning, T(texts::kSaveFailed).arg(Q(err.str() + *failure)));
    // The work did not reach the folder, so the copy is written at once without waiting for its
    // timer.
    AutosaveNow();
    return false;
  }
  folder_ = folder;
  unsaved_ = false;
  recovered_ = false;
  undo_.setClean();
  banner_->hide();
  // An autosave may still be due. It then finds a test without changes, and removes the copy in
  // its turn.
  QFile::remove(autosave_file_);
  // setClean sends its signal just when the state changes. An import saved without an edit had a
  // clean stack all along, so the title is refreshed here.
  RefreshTitle();
  const std::size_t errors = authoring::ErrorCount(problems_);
  Say(errors == 0 ? T(texts::kSaved).arg(Q(folder))
                  : T(errors == 1 ? texts::kSavedUnfinishedOne : texts::kSavedUnfinished).arg(Q(folder)).arg(errors));
  return true;
}

bool EditorWindow::ExportTo(const fs::path& file, ExportFormat format) {
  ShowAllFaults();
  if (authoring::HasErrors(problems_)) {
    Tell(QMessageBox::Warning, T(texts::kExportRefusedFaults));
    return false;
  }
  QTemporaryDir staging;
  std::ostringstream out;
  std::ostringstream err;
  // The export command reads a bank folder, so the test as it now stands, with unsaved edits, is
  // first written to a temporary one. That folder goes when staging does.
  const fs::path folder = P(staging.path()) / "bank";
  if (const auto failure = WriteBankFolder(bank_, folder)) {
    Tell(QMessageBox::Warning, T(texts::kExportFailed).arg(Q(*failure)));
    return false;
  }
  if (ExportCommand(format, folder, file, out, err, Language::kBulgarian) != 0) {
    // The temporary folder's path would mean nothing to the teacher, so it is cut out of the
    // message.
    Tell(QMessageBox::Warning, T(texts::kExportFailed).arg(Q(err.str()).replace(Q(folder), QString())));
    return false;
  }
  Say(T(texts::kExported).arg(Q(file)));
  return true;
}

QWidget* EditorWindow::Preview() {
  ShowAllFaults();
  // The action may still be enabled for an edit made within the last 0.3 seconds, so the answer of
  // the fresh checks counts.
  if (authoring::HasErrors(problems_)) {
    Tell(QMessageBox::Information, T(texts::kMakeDisabledWhy));
    return nullptr;
  }
  return OpenPreview(bank_, this);
}

// Asks for the name and the output folder; leaving either empty or cancelling ends it quietly.
// MakeInto checks again, as time passes while the dialogs are open and it can be called without
// them.
void EditorWindow::Make(bool windows) {
  ShowAllFaults();
  if (authoring::HasErrors(problems_) || !ResultsFolderSound()) {
    Tell(QMessageBox::Information, T(texts::kMakeDisabledWhy));
    return;
  }
  const std::string title = authoring::SettingsOf(bank_).title;
  bool given = false;
  const QString name = QInputDialog::getText(this, T(windows ? texts::kMakeWindowsTitle : texts::kMakeDebianTitle),
                                             T(texts::kMakeNameLabel), QLineEdit::Normal,
                                             Q(authoring::SuggestedProgramName(title)), &given);
  if (!given || name.isEmpty()) {
    return;
  }
  const QString output = QFileDialog::getExistingDirectory(this, T(texts::kMakeOutputTitle));
  if (!output.isEmpty()) {
    MakeInto(P(output), name.toStdString(), windows);
  }
}

// True means that the make has started and not that it has succeeded: the outcome comes later
// through MakeReported and MakeFinished.
bool EditorWindow::MakeInto(const fs::path& output, const std::string& name, bool windows) {
  ShowAllFaults();
  if (making_ || authoring::HasErrors(problems_) || !ResultsFolderSound()) {
    return false;
  }
  // The tool makes the programs from a bank folder: the saved one when it
  // is the test as it stands (its date gives the version), else the test
  // written into a folder of this run's, through the same replacement.
  auto scratch = std::make_shared<QTemporaryDir>();
  fs::path bank = folder_;
  // Unsaved edits must be in the program, and the saved folder lacks them. The test goes to the
  // temporary folder, and the teacher's own bank is not touched.
  if (Modified() || folder_.empty()) {
    bank = P(scratch->path()) / "bank";
    std::ostringstream err;
    Placing placing;
    placing.language = Language::kBulgarian;
    if (const auto failure = PutBankInPlace(bank_, bank, placing, err)) {
      Tell(QMessageBox::Warning, T(texts::kMakeFailed).arg(Q(err.str() + *failure)));
      return false;
    }
  }
  MakeRequest request;
  request.questions = bank;
  request.name = name;
  request.windows = windows;
  request.debian = !windows;
  request.output = output;
  request.programs = programs_.empty() ? DefaultProgramsFolder() : programs_;
  // The field is left unset for a test without a results folder and is not set to an empty path.
  if (!bank_.results_folder.empty()) {
    request.results = bank_.results_folder;
  }
  request.language = Language::kBulgarian;
  making_ = true;
  UpdateCommands();
  if (progress_ == nullptr) {
    progress_ = new QProgressDialog(this);
    progress_->setWindowTitle(T(texts::kWindowTitle));
    // A make once started is not interrupted, so there is no button for it. The range from 0 to 0
    // shows a bar that moves without a percentage, and a duration of 0 drops the usual wait before
    // the dialog appears.
    progress_->setCancelButton(nullptr);
    progress_->setRange(0, 0);
    progress_->setMinimumDuration(0);
  }
  progress_->setLabelText(T(texts::kMaking));
  progress_->show();
  // The tool's make runs on a thread of its own, so that the window keeps
  // painting; its report comes back to this thread by a queued signal.
  QThread* worker = QThread::create([this, request, scratch] {
    // The thread works on its own copy of the request and leaves bank_ and the widgets alone. Its
    // share in scratch keeps the temporary folder in place after MakeInto has returned; without it
    // the bank could be gone while the make reads it.
    std::ostringstream out;
    std::ostringstream err;
    const int code = MakeCommand(request, out, err);
    emit MakeDone(code, Q(out.str() + err.str()), Q(request.output));
  });
  // The thread has no parent and is deleted by the event loop once it has finished. worker_ is
  // there for the destructor, which waits for a thread still running.
  connect(worker, &QThread::finished, worker, &QObject::deleteLater);
  worker_ = worker;
  worker->start();
  return true;
}

void EditorWindow::MakeReported(int code, const QString& report, const QString& output) {
  // Comes before UpdateCommands, which would otherwise keep the make commands disabled.
  making_ = false;
  progress_->hide();
  UpdateCommands();
  if (code == 0) {
    Tell(QMessageBox::Information, T(texts::kMade).arg(output, report.trimmed()));
    // The function may be left empty, and the folder is then not opened.
    if (dialogs_.show_folder) {
      dialogs_.show_folder(output);
    }
  } else {
    Tell(QMessageBox::Warning, T(texts::kMakeFailed).arg(report.trimmed()));
  }
  // Sent after the message box is closed, with the window ready for the next make.
  emit MakeFinished(code, report);
}

void EditorWindow::AddQuestion() {
  // The new question goes after the one shown: at question 3 it becomes 4. In an empty test
  // current_ is already 1, the place it needs. shown_ is told before Push, whose refresh looks up
  // faults by the new numbers.
  shown_.Inserted(current_ + (bank_.questions.empty() ? 0 : 1));
  Push(DraftEdit::Insert(current_ + (bank_.questions.empty() ? 0 : 1), authoring::NewQuestion()));
  // The new question is there to be written: the keyboard goes to its text.
  form_->FirstField()->setFocus(Qt::OtherFocusReason);
  // The keyboard stays in the same text box, which a screen reader need not
  // name again: the notice says which question it now holds.
  Say(T(texts::kQuestionGroup).arg(current_));
}

void EditorWindow::DuplicateQuestion() {
  if (!bank_.questions.empty()) {
    shown_.Inserted(current_ + 1);
    // The argument is built from the question as it is before the insertion; its number counts
    // from 1 and its index from 0.
    Push(DraftEdit::Insert(current_ + 1, bank_.questions[static_cast<std::size_t>(current_ - 1)]));
  }
}

void EditorWindow::DeleteQuestion() {
  if (!bank_.questions.empty()) {
    // As with adding and moving, shown_ shifts its numbers before Push refreshes the form.
    shown_.Removed(current_);
    Push(DraftEdit::Remove(bank_, current_));
  }
}

void EditorWindow::MoveQuestion(int step) {
  const int to = current_ + step;
  // At either end the move is dropped: up from question 1 would give 0, and down from the last one
  // a number past the end.
  if (to >= 1 && to <= static_cast<int>(bank_.questions.size())) {
    shown_.Moved(current_, to);
    Push(DraftEdit::Move(current_, to));
  }
}

void EditorWindow::AutosaveNow() {
  autosave_timer_.stop();
  if (autosave_file_.isEmpty()) {
    return;
  }
  // The edits may all have been undone by now. An old copy must go then, or the next start would
  // bring back work the teacher had given up.
  if (!Modified()) {
    QFile::remove(autosave_file_);
    return;
  }
  // The folder is written with the test, so that a recovered one can be saved where it came from.
  // A failure goes to the status line, since a box would interrupt the typing after every pause.
  if (const auto failure = authoring::WriteDraftFile({bank_, folder_}, P(autosave_file_))) {
    Say(T(texts::kAutosaveFailed).arg(Q(*failure)));
  }
}

void EditorWindow::Recover() {
  if (autosave_file_.isEmpty()) {
    return;
  }
  authoring::DraftRead read = authoring::ReadDraftCopy(P(autosave_file_));
  // The usual case: the last editor in this place saved or was closed on purpose, and both remove
  // the copy.
  if (read.fault == authoring::DraftFault::kMissing) {
    return;
  }
  if (!read.draft) {
    // Moved away before anything else is written, as the next autosave would replace it under the
    // same name.
    const QString kept = KeepAside();
    Tell(QMessageBox::Warning, T(texts::kRecoveryUnusable).arg(DraftFaultWords(read), kept));
    return;
  }
  LoadTest(std::move(read.draft->bank), std::move(read.draft->folder), true);
  // After LoadTest, which sets this to false and hides the banner. Start reads it to decide about
  // the folder given.
  recovered_ = true;
  banner_->setText(T(texts::kRecovered));
  banner_->setAccessibleName(T(texts::kRecovered));
  banner_->show();
  Say(T(texts::kRecovered));
}

// A copy that cannot be used goes beside, under a name of its own, so that
// the next copy can be written and nothing of the teacher's is lost; a link
// moves as a link.
QString EditorWindow::KeepAside() {
  const QFileInfo copy(autosave_file_);
  for (int k = 1; k < 1000; ++k) {
    const QString aside = copy.dir().filePath(copy.completeBaseName() + QStringLiteral("-unused-%1.json").arg(k));
    std::error_code error;
    // Looks at the entry itself and does not follow a link, so a link that leads nowhere also
    // counts as a name in use. For autosave-1.json the first name tried is
    // autosave-1-unused-1.json.
    if (fs::exists(fs::symlink_status(P(aside), error))) {
      continue;
    }
    fs::rename(P(autosave_file_), P(aside), error);
    // If the move fails the copy is still in its old place, and that path is returned, so the
    // message names where it lies.
    return error ? Q(P(autosave_file_)) : Q(P(aside));
  }
  return Q(P(autosave_file_));
}

QString EditorWindow::DraftFaultWords(const authoring::DraftRead& read) {
  constexpr double kMegabyte = 1024.0 * 1024.0;
  switch (read.fault) {
    case authoring::DraftFault::kNotAFile:
      return T(texts::kDraftNotAFile);
    case authoring::DraftFault::kTooLarge:
      // Sizes are given in units of 1024 times 1024 bytes, the file's with one decimal and the
      // limit's with none: a file of 7864320 bytes shows as 7.5.
      return T(texts::kDraftTooLarge)
          .arg(static_cast<double>(read.size) / kMegabyte, 0, 'f', 1)
          .arg(static_cast<double>(authoring::kDraftFileLimit) / kMegabyte, 0, 'f', 0);
    case authoring::DraftFault::kDamaged:
      return T(texts::kDraftDamaged);
    default:
      return T(texts::kDraftUnreadable);
  }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  // The destructor waits for the make thread, so closing now would leave the window frozen until
  // it ends.
  if (making_) {
    Tell(QMessageBox::Information, T(texts::kWaitForMake));
    event->ignore();
    return;
  }
  if (!AskToKeepChanges()) {
    event->ignore();
    return;
  }
  // Closed on purpose: nothing to bring back at the next start.
  QFile::remove(autosave_file_);
  event->accept();
}

QWidget* EditorWindow::ShowHelp(const QString& title, const QString& text, Qt::TextFormat format) {
  // Shown without blocking the editor, so the teacher can read and work side by side. The window
  // deletes itself on closing, so the returned pointer is good until then.
  auto* window = new QDialog(this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(title);
  auto* layout = new QVBoxLayout(window);
  auto* browser = new QTextBrowser(window);
  if (format == Qt::MarkdownText) {
    browser->setMarkdown(text);
  } else {
    browser->setHtml(text);
  }
  browser->setAccessibleName(title);
  layout->addWidget(browser);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, window);
  close->button(QDialogButtonBox::Close)->setText(T(texts::kButtonClose));
  // The Close button has the reject role, so pressing it sends rejected and not accepted.
  connect(close, &QDialogButtonBox::rejected, window, &QDialog::close);
  layout->addWidget(close);
  window->resize(fontMetrics().averageCharWidth() * 90, fontMetrics().lineSpacing() * 30);
  window->show();
  // With the focus in the text the arrow keys scroll it, and a screen reader starts there and not
  // at the button.
  browser->setFocus();
  return window;
}

void EditorWindow::Say(const QString& text) {
  // A new message takes the place of a fault told before, so ClearFault must not hide it. SayFault
  // sets the flag again after its own call.
  fault_said_ = false;
  auto* line = new Notice(text, statusBar());
  statusBar()->addWidget(line, 1);
  if (notice_ != nullptr) {
    // Kept a while, hidden, for the screen reader that has yet to read it.
    notice_->hide();
    // The timer is a child of the old notice and goes with it, also when the window closes before
    // the time is up.
    auto* kept = new QTimer(notice_);
    kept->setSingleShot(true);
    connect(kept, &QTimer::timeout, notice_, &QObject::deleteLater);
    kept->start(kNoticeKeptMs);
  }
  notice_ = line;
  line->show();
}

void EditorWindow::Tell(QMessageBox::Icon icon, const QString& text) { dialogs_.tell(icon, text); }

QMessageBox::StandardButton EditorWindow::Ask(const QString& text, QMessageBox::StandardButtons buttons) {
  return dialogs_.ask(text, buttons);
}

void EditorWindow::ChooseAndOpen() {
  if (!AskToKeepChanges()) {
    return;
  }
  const QString folder = QFileDialog::getExistingDirectory(this, T(texts::kOpenFolderTitle));
  if (!folder.isEmpty()) {
    OpenFolder(P(folder));
  }
}

void EditorWindow::ChooseAndImport() {
  if (!AskToKeepChanges()) {
    return;
  }
  QString filter;
  const QString gift = T(texts::kGiftFilter);
  const QString aiken = T(texts::kAikenFilter);
  const QString xml = T(texts::kMoodleXmlFilter);
  const QString file =
      QFileDialog::getOpenFileName(this, T(texts::kImportTitle), QString(),
                                   gift + QStringLiteral(";;") + aiken + QStringLiteral(";;") + xml, &filter);
  if (file.isEmpty()) {
    return;
  }
  QuestionFile kind = QuestionFile::kGift;
  // The chosen filter decides, with one exception: a file such as quiz.XML picked under the GIFT
  // filter is read as Moodle XML. Under the Aiken filter the ending does not count.
  if (filter == aiken) {
    kind = QuestionFile::kAiken;
  } else if (filter == xml || file.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive)) {
    kind = QuestionFile::kMoodleXml;
  }
  ImportFile(P(file), kind);
}

bool EditorWindow::ChooseAndSave() {
  // The dialog starts in the folder that holds the present one, so a copy can be put beside it. A
  // test without a folder gives no starting place.
  const QString folder =
      ChooseSaveFolder(this, T(texts::kSaveFolderTitle), folder_.empty() ? QString() : Q(folder_.parent_path()));
  // False for a cancelled choice as well as for a failed save, so AskToKeepChanges stops its
  // caller in both cases.
  return !folder.isEmpty() && SaveTo(P(folder));
}

void EditorWindow::ChooseAndExport(ExportFormat format) {
  const bool gift = format == ExportFormat::kGift;
  const QString file =
      QFileDialog::getSaveFileName(this, T(gift ? texts::kExportGiftTitle : texts::kExportMoodleXmlTitle), QString(),
                                   T(gift ? texts::kGiftFilter : texts::kMoodleXmlFilter));
  if (!file.isEmpty()) {
    ExportTo(P(file), format);
  }
}

}  // namespace marvolin::editor
