/*
 * The window where a teacher opens result files, looks through them by test, and saves or prints
 * them. OpenPlaces reads files into reads_, and AddCode appends typed codes to the same list.
 * After a change of files, codes, scale or test, Show gathers results_ anew from reads_ and
 * refills the models, charts, summary and list of faults. The saving and printing methods then use
 * what Show left behind, so a change to the inputs counts only once Show has run.
 */
#include "editor/results_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <utility>

#include "compiler/path_text.h"
#include "editor/editor_texts.h"
#include "editor/notice.h"
#include "editor/results_charts.h"
#include "editor/results_findings.h"
#include "editor/results_models.h"
#include "editor/results_print.h"
#include "results/class_csv.h"
#include "text/finding_words.h"
#include "tool/bank_tool/result_inputs.h"
#include "tool/bank_tool/results_command.h"

#if defined(MARVOLIN_HAS_PRINTING)
#include <QPrintDialog>
#include <QPrinter>
#endif

namespace marvolin::editor {

namespace {

namespace fs = std::filesystem;

QString T(const char* text) { return QString::fromUtf8(text); }
QString Q(const std::string& text) { return QString::fromStdString(text); }
// A label's words without its mnemonic and colon, for the control's name.
QString Named(const char* label) {
  // Drops what only a visible label needs: "&Test:" becomes "Test".
  QString name = T(label).remove(QLatin1Char('&'));
  return name.endsWith(QLatin1Char(':')) ? name.chopped(1) : name;
}
// The path is built from UTF-16, so Cyrillic names do not depend on the system's narrow code page
// on Windows.
fs::path P(const QString& path) { return {QDir::toNativeSeparators(path).toStdU16String()}; }

QTableView* Table(QAbstractItemModel* model, const char* name, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setModel(model);
  view->setSortingEnabled(true);
  // Enabling sorting takes up the header's current column, which is the first by default. Column
  // -1 clears that, so Show finds no chosen order and leaves the rows as the table gives them
  // until a header is clicked.
  view->sortByColumn(-1, Qt::AscendingOrder);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab then leaves the table for the next control instead of walking through every cell; the
  // arrow keys still move inside.
  view->setTabKeyNavigation(false);
  view->setWordWrap(false);
  view->verticalHeader()->hide();
  view->setAccessibleName(Named(name));
  return view;
}

}  // namespace

ResultsWindow::ResultsWindow(results::KeyLookup keys, QWidget* parent)
    : QWidget(parent, Qt::Window), keys_(std::move(keys)) {
  // Closing deletes the window, so it must be made with new and not used after it is closed.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(texts::kResultsTitle));
  InstallNoticeAccessibility();
  // The message box sits in a function member that Tell calls, so another function put there
  // receives the messages without a box opening.
  tell_ = [this](QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, T(texts::kResultsTitle), text, QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setText(T(texts::kButtonOk));
    box.exec();
  };
  BuildWidgets();
  // Needs all the widgets, so it comes after BuildWidgets. With nothing read yet it fills in the
  // empty state and its summary.
  Show();
  const QSize wanted(fontMetrics().averageCharWidth() * 160, fontMetrics().lineSpacing() * 40);
  // The window takes at most nine tenths of the free screen: 1920 by 1040 free pixels allow 1728
  // by 936.
  resize(wanted.boundedTo(screen()->availableGeometry().size() * 9 / 10));
}

QWidget* ResultsWindow::BuildTop() {
  auto* top = new QWidget(this);
  auto* layout = new QHBoxLayout(top);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* folder = new QPushButton(T(texts::kResultsFolder), top);
  auto* files = new QPushButton(T(texts::kResultsFiles), top);
  connect(folder, &QPushButton::clicked, this, &ResultsWindow::ChooseFolder);
  // The window opens where its work starts.
  folder->setFocus(Qt::OtherFocusReason);
  connect(files, &QPushButton::clicked, this, &ResultsWindow::ChooseFiles);
  auto* test_label = new QLabel(T(texts::kResultsTestLabel), top);
  tests_ = new QComboBox(top);
  tests_->setAccessibleName(Named(texts::kResultsTestLabel));
  tests_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  test_label->setBuddy(tests_);
  // activated comes only from the user's own choice. Show clears and refills this box, and a
  // signal for those changes would call it again from within itself.
  connect(tests_, &QComboBox::activated, this, &ResultsWindow::ChooseTest);
  layout->addWidget(folder);
  layout->addWidget(files);
  layout->addSpacing(fontMetrics().averageCharWidth() * 3);
  layout->addWidget(test_label);
  layout->addWidget(tests_, 1);
  auto* scale_label = new QLabel(T(texts::kScaleLabel), top);
  scale_kind_ = new QComboBox(top);
  scale_kind_->addItems({T(texts::kScaleLinear), T(texts::kScaleThresholds)});
  scale_kind_->setAccessibleName(Named(texts::kScaleLabel));
  scale_label->setBuddy(scale_kind_);
  auto* thresholds_label = new QLabel(T(texts::kThresholdsLabel), top);
  thresholds_ = new QLineEdit(QStringLiteral("50,65,80,90"), top);
  thresholds_->setAccessibleName(Named(texts::kThresholdsLabel));
  // Matches the first entry of the scale box, the linear one; ScaleChosen enables the line when
  // the second is chosen.
  thresholds_->setEnabled(false);
  thresholds_label->setBuddy(thresholds_);
  connect(scale_kind_, &QComboBox::activated, this, &ResultsWindow::ScaleChosen);
  // Fires on Enter or when the focus leaves, so a half-typed list is not judged at each key.
  connect(thresholds_, &QLineEdit::editingFinished, this, &ResultsWindow::ScaleChosen);
  layout->addSpacing(fontMetrics().averageCharWidth() * 3);
  layout->addWidget(scale_label);
  layout->addWidget(scale_kind_);
  layout->addWidget(thresholds_label);
  layout->addWidget(thresholds_);
  return top;
}

QWidget* ResultsWindow::BuildCodeEntry() {
  auto* group = new QGroupBox(T(texts::kCodeGroup).remove(QLatin1Char('&')), this);
  auto* layout = new QHBoxLayout(group);
  // The number of characters serves twice, as the least width and as the stretch, so spare width
  // is shared 24 to 6 to 30 among the three boxes.
  const auto box = [group, layout](const char* label, int characters) {
    auto* caption = new QLabel(T(label), group);
    auto* line = new QLineEdit(group);
    line->setAccessibleName(Named(label));
    line->setMinimumWidth(line->fontMetrics().averageCharWidth() * characters);
    caption->setBuddy(line);
    layout->addWidget(caption);
    layout->addWidget(line, characters);
    return line;
  };
  code_name_ = box(texts::kCodeName, 24);
  code_class_ = box(texts::kCodeClass, 6);
  code_ = box(texts::kCodeCode, 30);
  auto* add = new QPushButton(T(texts::kCodeAdd), group);
  layout->addWidget(add);
  const auto added = [this] {
    const QString message = AddCode(code_name_->text(), code_class_->text(), code_->text());
    // An empty message means the code was added. The class stays for the next pupil of the same
    // class, and after a fault all three boxes keep their text for correction.
    if (message.isEmpty()) {
      code_->clear();
      code_name_->clear();
      code_name_->setFocus();
    }
  };
  connect(add, &QPushButton::clicked, this, added);
  connect(code_, &QLineEdit::returnPressed, this, added);
  // Made here but placed by BuildWidgets, under the group. SayOfCode adds its notices to this
  // widget's layout, so the layout must exist before a code can be entered.
  message_holder_ = new QWidget(this);
  auto* messages = new QVBoxLayout(message_holder_);
  messages->setContentsMargins(0, 0, 0, 0);
  return group;
}

QWidget* ResultsWindow::BuildButtons() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* csv = new QPushButton(T(texts::kResultsSaveCsv), row);
  auto* pdf = new QPushButton(T(texts::kResultsSavePdf), row);
  connect(csv, &QPushButton::clicked, this, &ResultsWindow::ChooseCsv);
  connect(pdf, &QPushButton::clicked, this, &ResultsWindow::ChoosePdf);
  layout->addWidget(csv);
  layout->addWidget(pdf);
#if defined(MARVOLIN_HAS_PRINTING)
  print_ = new QPushButton(T(texts::kResultsPrint), row);
  connect(print_, &QPushButton::clicked, this, &ResultsWindow::Print);
  layout->addWidget(print_);
#endif
  // The stretch takes the spare width and pushes Close away from the other buttons.
  layout->addStretch(1);
  auto* close = new QPushButton(T(texts::kResultsClose), row);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  layout->addWidget(close);
  return row;
}

void ResultsWindow::BuildWidgets() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildTop());
  summary_ = new QLabel(this);
  summary_->setWordWrap(true);
  // The summary holds names and titles of tests; as plain text they cannot be taken for markup.
  summary_->setTextFormat(Qt::PlainText);
  // A label does not take the focus by itself; with Tab stopping here a screen reader can say the
  // summary.
  summary_->setFocusPolicy(Qt::TabFocus);
  layout->addWidget(summary_);

  tabs_ = new QTabWidget(this);
  tabs_->setAccessibleName(T(texts::kResultsTabs));
  attempts_ = new AttemptsModel(this);
  questions_ = new QuestionsModel(this);
  attempts_view_ = Table(attempts_, texts::kResultsPupilsTable, tabs_);
  questions_view_ = Table(questions_, texts::kResultsQuestionsTable, tabs_);
  auto* charts = new QWidget(tabs_);
  auto* charts_layout = new QHBoxLayout(charts);
  grade_chart_ = new BarChart(charts);
  share_chart_ = new BarChart(charts);
  charts_layout->addWidget(grade_chart_, 1);
  // The share chart has a bar per question shown and the grade chart just five, so it gets twice
  // the width.
  charts_layout->addWidget(share_chart_, 2);
  unread_ = new QListWidget(tabs_);
  unread_->setAccessibleName(T(texts::kResultsUnreadList));
  unread_->setWordWrap(true);
  tabs_->addTab(attempts_view_, T(texts::kResultsPupilsTab));
  tabs_->addTab(questions_view_, T(texts::kResultsQuestionsTab));
  tabs_->addTab(charts, T(texts::kResultsChartsTab));
  tabs_->addTab(unread_, T(texts::kResultsUnreadTab));
  layout->addWidget(tabs_, 1);
  // BuildCodeEntry creates message_holder_, so it has to run before the next line adds that
  // widget.
  layout->addWidget(BuildCodeEntry());
  layout->addWidget(message_holder_);
  layout->addWidget(BuildButtons());
}

// Replaces all that was read before, codes added by hand included, since those stand in reads_
// too. The wait cursor goes on a stack, so the one set here is taken off again at the end.
void ResultsWindow::OpenPlaces(const std::vector<fs::path>& places) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ResultInputs inputs = ReadResultInputs(places);
  reads_.clear();
  reading_findings_ = inputs.findings;
  for (const ResultInput& input : inputs.files) {
    // The keys are used here, while reading; gathering later works from the read results and does
    // not need them.
    reads_.push_back({input.shown_as, results::ReadResultFileText(input.bytes, input.shown_as, keys_)});
  }
  // The old position belonged to the old list of tests, so the first new one is shown.
  shown_ = 0;
  Show();
  QApplication::restoreOverrideCursor();
}

void ResultsWindow::ChooseTest(int index) {
  shown_ = index;
  Show();
}

void ResultsWindow::ScaleChosen() {
  // Entry 1 is the thresholds, the second item BuildTop adds.
  const bool by_thresholds = scale_kind_->currentIndex() == 1;
  thresholds_->setEnabled(by_thresholds);
  // For the linear scale an empty text is passed, which SetThresholds takes as a return to the
  // default scale.
  const QString wrong = SetThresholds(by_thresholds ? thresholds_->text() : QString());
  if (!wrong.isEmpty()) {
    Tell(QMessageBox::Warning, wrong);
  }
}

// Gives an empty string when the scale is taken and the words of the fault when it is not. Blank
// text restores the default scale.
QString ResultsWindow::SetThresholds(const QString& thresholds) {
  if (thresholds.trimmed().isEmpty()) {
    scale_ = {};
  } else if (const std::optional<results::GradeScale> scale =
                 ThresholdScale(thresholds.simplified().remove(QLatin1Char(' ')).toStdString())) {
    scale_ = *scale;
  } else {
    // Leaves before Show, so the former scale and its grades stay in use.
    return T(texts::kThresholdsWrong);
  }
  Show();
  return {};
}

// Null when there is no test to show. The pointer goes into results_.tables and is good only until
// Show gathers them again.
const results::TestTable* ResultsWindow::Shown() const {
  if (shown_ < 0 || shown_ >= static_cast<int>(results_.tables.size())) {
    return nullptr;
  }
  return &results_.tables[static_cast<std::size_t>(shown_)];
}

// Gathers again from the files as read and shows the chosen test.
void ResultsWindow::Show() {
  // Starting from reads_ each time lets a new scale or an added code take effect without opening
  // the files again.
  results_ = results::GatherResults(reads_, {std::nullopt, scale_});
  tests_->clear();
  for (const results::TestTable& table : results_.tables) {
    tests_->addItem(T(texts::kResultsTestItem).arg(Q(table.test.name), Q(table.test.title), Q(table.test.version)));
  }
  // With one test or none there is nothing to choose.
  tests_->setEnabled(results_.tables.size() > 1);
  // The list may have become shorter: position 4 with two tables left becomes 1. The inner max
  // keeps the upper bound at 0 when there are no tables, since clamp needs bounds in order.
  shown_ = std::clamp(shown_, 0, std::max(0, static_cast<int>(results_.tables.size()) - 1));
  tests_->setCurrentIndex(shown_);
  const results::TestTable* table = Shown();
  // Without a test the models get empty data, so nothing of an earlier one stays on the screen.
  attempts_->SetTable(table != nullptr ? *table : results::TestTable{});
  questions_->SetQuestions(table != nullptr ? results::AnalyseQuestions(*table)
                                            : std::vector<results::QuestionAnalysis>{});
  // The order the teacher chose holds over a new reading.
  for (QTableView* view : {attempts_view_, questions_view_}) {
    const QHeaderView* header = view->horizontalHeader();
    // The setters put the rows back in table order while the header still names the sorted column.
    // That column may be gone, as when the new test's questions have fewer options.
    if (header->sortIndicatorSection() >= 0 && header->sortIndicatorSection() < view->model()->columnCount()) {
      view->model()->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    }
  }
  attempts_view_->resizeColumnsToContents();
  questions_view_->resizeColumnsToContents();
  // The charts read the models' records and not their shown rows, so sorting a table does not
  // reorder the bars.
  grade_chart_->SetData(GradeChart(attempts_->Table()));
  share_chart_->SetData(ShareChart(questions_->Questions()));
  if (table == nullptr) {
    // Tells a window where nothing has been opened from one where something was read or tried but
    // gave no test.
    summary_->setText(reads_.empty() && reading_findings_.empty() ? T(texts::kResultsNothingRead)
                                                                  : T(texts::kResultsNoTests));
  } else {
    long long counted = 0;
    for (const results::AttemptRow& row : table->rows) {
      counted += results::Counted(row) ? 1 : 0;
    }
    summary_->setText(Q(FillPattern(texts::kResultsSummary, {table->test.name, table->test.title, table->test.version,
                                                             static_cast<long long>(table->rows.size()), counted})));
  }
  summary_->setAccessibleName(summary_->text());
  // A screen reader that comes to a table says whose it is.
  attempts_view_->setAccessibleDescription(summary_->text());
  questions_view_->setAccessibleDescription(summary_->text());
  ShowUnread();
}

// Lists faults from the widest to the narrowest: places that gave trouble, files that could not be
// read, then single attempts. Each finding is an item, so a file with two faults adds two to the
// number on the tab.
void ResultsWindow::ShowUnread() {
  unread_->clear();
  for (const Finding& finding : reading_findings_) {
    unread_->addItem(ResultFindingText(finding));
  }
  for (const results::UnreadFile& file : results_.unread) {
    for (const Finding& finding : file.findings) {
      unread_->addItem(ResultFindingText(finding));
    }
  }
  // Then what was found in the files read: an altered file, a key not held.
  for (const results::TestTable& table : results_.tables) {
    for (const results::AttemptRow& row : table.rows) {
      for (const Finding& finding : row.findings) {
        unread_->addItem(ResultFindingText(finding));
      }
    }
  }
  const int count = unread_->count();
  // The tab is found by its widget, so adding or moving tabs does not put the number on the wrong
  // one.
  const int tab = tabs_->indexOf(unread_);
  // Built from the bare title each time, so "(3)" replaces the number before it and disappears
  // when the list is empty.
  QString title = T(texts::kResultsUnreadTab);
  if (count > 0) {
    title += QStringLiteral(" (%1)").arg(count);
  }
  tabs_->setTabText(tab, title);
}

// As the bank tool does: a CSV replaces only a table the tools wrote, so
// that a teacher's own file of that name is never lost.
QString ResultsWindow::SaveCsv(const fs::path& file) {
  // The whole of results_ is written, every test in it, while the PDF and the printout hold only
  // the test shown.
  const std::optional<Finding> failed =
      WriteResultsCsv(file, results::ResultsCsv(results_, Language::kBulgarian), Language::kBulgarian);
  if (!failed) {
    return {};
  }
  // For a failed write the finding's first value is the reason, which goes into the same words a
  // failed PDF uses. The check for values must come before front(). Other findings are put in
  // their own words.
  if (failed->code == FindingCode::kResultsCsvNotWritten && !failed->values.empty()) {
    return T(texts::kResultsNotSaved).arg(Q(PathText(file)), Q(std::get<std::string>(failed->values.front())));
  }
  return ResultFindingText(*failed);
}

QString ResultsWindow::SavePdf(const QString& file) {
  const results::TestTable* table = Shown();
  // Show filled questions_ from this same table, so both halves of the page belong to one test.
  // With no test the page has its headings and no rows.
  const QString html = TablesHtml(table != nullptr ? *table : results::TestTable{}, questions_->Questions());
  const std::optional<QString> failed = WriteTablesPdf(html, file);
  return failed ? T(texts::kResultsNotSaved).arg(QDir::toNativeSeparators(file), *failed) : QString();
}

void ResultsWindow::ChooseFolder() {
  const QString folder = QFileDialog::getExistingDirectory(this, T(texts::kResultsFolderTitle));
  // Cancelling gives an empty string, and what was read before stays.
  if (!folder.isEmpty()) {
    OpenPlaces({P(folder)});
  }
}

void ResultsWindow::ChooseFiles() {
  const QStringList files =
      QFileDialog::getOpenFileNames(this, T(texts::kResultsFilesTitle), QString(), T(texts::kResultsFilter));
  if (files.isEmpty()) {
    return;
  }
  std::vector<fs::path> places;
  for (const QString& file : files) {
    places.push_back(P(file));
  }
  // All the files go in one call, because each call of OpenPlaces throws out what the last one
  // read.
  OpenPlaces(places);
}

void ResultsWindow::ChooseCsv() {
  QString file = QFileDialog::getSaveFileName(this, T(texts::kCsvTitle), QString(), T(texts::kCsvFilter));
  if (file.isEmpty()) {
    return;
  }
  // Adds the ending only where it is missing: "class" becomes "class.csv" and "class.CSV" stays.
  if (!file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
    file += QStringLiteral(".csv");
  }
  // An empty string means success, here and in ChoosePdf, and decides both the icon and the words
  // of the message.
  const QString failed = SaveCsv(P(file));
  Tell(failed.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
       failed.isEmpty() ? T(texts::kResultsSaved).arg(QDir::toNativeSeparators(file)) : failed);
}

void ResultsWindow::ChoosePdf() {
  QString file = QFileDialog::getSaveFileName(this, T(texts::kPdfTitle), QString(), T(texts::kPdfFilter));
  if (file.isEmpty()) {
    return;
  }
  if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    file += QStringLiteral(".pdf");
  }
  const QString failed = SavePdf(file);
  Tell(failed.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
       failed.isEmpty() ? T(texts::kResultsSaved).arg(QDir::toNativeSeparators(file)) : failed);
}

void ResultsWindow::Print() {
#if defined(MARVOLIN_HAS_PRINTING)
  QPrinter printer;
  // Set before the dialog is made, so that it opens with the page sideways, the way the PDF is
  // laid out, and the user can still change it.
  printer.setPageOrientation(QPageLayout::Landscape);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) {
    return;
  }
  const results::TestTable* table = Shown();
  PrintTables(TablesHtml(table != nullptr ? *table : results::TestTable{}, questions_->Questions()), printer);
#endif
}

void ResultsWindow::Tell(QMessageBox::Icon icon, const QString& text) { tell_(icon, text); }

}  // namespace marvolin::editor
