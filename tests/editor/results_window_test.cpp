/*
 * Writes a class's folder of result files for each test, opens the results window on it, and
 * checks what the tables, charts, list of unread files, saved files and printed page then show.
 * SetUp writes the files, and Open gives the window a key lookup that knows one key id, has it
 * read the folder and chooses the algebra test. Tests that start from Open therefore begin with
 * the same five rows, ordered by class and then name, and the row numbers they use rest on that
 * order. A new file in SetUp shifts rows and changes counts, shares and chart texts in many tests
 * at once.
 */
#include "editor/results_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "editor/results_charts.h"
#include "editor/results_models.h"
#include "editor/results_print.h"
#include "results/result_code.h"
#include "results/result_file.h"

#if defined(MARVOLIN_HAS_PRINTING)
#include <QPrinter>
#endif

namespace marvolin::editor {
namespace {

namespace fs = std::filesystem;
using results::Attempt;
using results::Key;

// The one id that the lookup in Open answers with a key. Files written under another id, as Дара's
// is, stay unverified.
constexpr std::string_view kKeyId = "0123456789abcdef";

// Builds the same bytes at each call, 5, 8, 11 and so on, so that SetUp and the window's lookup
// agree on the key without sharing it.
Key TeacherKey() {
  Key key{};
  for (std::size_t i = 0; i < key.size(); ++i) {
    key.at(i) = static_cast<unsigned char>(3 * i + 5);
  }
  return key;
}

// An attempt at a four-option test of three questions whose keys are
// options 2, 1 and 3, shown in bank order.
Attempt AttemptOf(const std::string& name, const std::string& pupil_class, const std::vector<int>& answers,
                  const std::string& ended, const std::string& test = "algebra") {
  // Options count from 1. The answers {2, 4, 3} are thus right, wrong, right. The at() call below
  // throws if a test gives more than three answers.
  static constexpr std::array<int, 3> kKeys = {2, 1, 3};
  Attempt a;
  // The name passed in test tells the attempts of one test from those of another. Any name but
  // "algebra" gets the second title.
  a.test = {test, test == "algebra" ? "Алгебра" : "Геометрия", "1.0.0+20270101.080000", std::string(64, 'c')};
  a.pupil_name = name;
  a.pupil_class = pupil_class;
  a.computer = "LAB-04";
  a.user = "ucenik";
  a.started = "2027-01-02T09:00:00+02:00";
  a.ended = ended;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const bool right = answers[i] == kKeys.at(i);
    a.questions.push_back({static_cast<int>(i) + 1, "1234", answers[i], right});
    a.right += right ? 1 : 0;
  }
  a.total = static_cast<int>(answers.size());
  // Integer division drops the fraction: 2 right of 3 give 200 / 3 = 66, and 1 of 3 gives 33. The
  // answers must not be empty, as their count is the divisor.
  a.percent = 100 * a.right / a.total;
  a.program_version = "1.0.0";
  return a;
}

// Binary mode keeps line ends as given, which the byte-for-byte comparison of the teacher's own
// CSV needs. An existing file is overwritten.
void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

// A file that cannot be opened reads as an empty string, so the checks on its first bytes fail
// instead of crashing.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Asks the model itself, not the view, so a row number here means the model's present order. The
// role lets a tip be read in the same way as the shown text.
QString Cell(QAbstractItemModel* model, int row, int column, int role = Qt::DisplayRole) {
  return model->data(model->index(row, column), role).toString();
}

// A class's folder: four pupils of one test under the teacher's key (one
// file altered since), one under a key she does not hold, one file of
// another program and one of another test.
class ResultsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps gtest from running the test's body, so the tests may count on
    // the folder.
    ASSERT_TRUE(scratch_.isValid());
    // One level below the scratch folder, so that tests can save tables beside it without adding
    // files to the folder being read.
    folder_ = fs::path(scratch_.path().toStdString()) / "7-klas";
    fs::create_directory(folder_);
    const Key key = TeacherKey();
    const auto put = [this, &key](const char* file, const Attempt& attempt, std::string_view id) {
      Write(folder_ / file, results::ResultFileText(attempt, key, id));
    };
    // All attempts start at 09:00:00, so the end alone sets the time shown: 09:12:05 becomes
    // "12:05" and 10:02:09 becomes "1:02:09".
    put("ana.marvolin-result", AttemptOf("Ана Иванова", "7а", {2, 1, 3}, "2027-01-02T09:12:05+02:00"), kKeyId);
    put("boris.marvolin-result", AttemptOf("Борис", "7а", {2, 4, 3}, "2027-01-02T10:02:09+02:00"), kKeyId);
    put("vera.marvolin-result", AttemptOf("Вера", "7б", {3, 4, 1}, "2027-01-02T09:20:00+02:00"), kKeyId);
    // Written with the same key bytes but under an id the lookup does not know. The attempt still
    // counts; it is only marked "непроверен".
    put("dara.marvolin-result", AttemptOf("Дара", "7а", {2, 4, 3}, "2027-01-02T09:30:00+02:00"), "fedcba9876543210");
    std::string georgi =
        results::ResultFileText(AttemptOf("Георги", "7б", {3, 4, 3}, "2027-01-02T09:25:00+02:00"), key, kKeyId);
    // The text is changed after ResultFileText has made it, which is what gives the status
    // "променен". If the computer's name were not in the text, find would return npos and replace
    // would throw.
    georgi.replace(georgi.find("LAB-04"), 6, "LAB-05");
    Write(folder_ / "georgi.marvolin-result", georgi);
    // It has the extension of a result but not the content, so it gives no row and ends up in the
    // list of unread files.
    Write(folder_ / "notes.marvolin-result", "Списък за родителската среща\n");
    // The same pupil and answers in a second test: the chooser gets another entry, while algebra's
    // table must not get another row.
    put("other.marvolin-result", AttemptOf("Ана Иванова", "7а", {2, 1, 3}, "2027-01-02T11:00:00+02:00", "geometria"),
        kKeyId);
  }

  std::unique_ptr<ResultsWindow> Open() {
    // The lookup goes by the id alone and returns no key for an unknown one.
    auto window = std::make_unique<ResultsWindow>([](std::string_view id, std::string_view) -> std::optional<Key> {
      return id == kKeyId ? std::optional(TeacherKey()) : std::nullopt;
    });
    // Messages go into told_ instead of a box that would wait for a click. The function keeps a
    // pointer to the fixture, which outlives the window because each test holds the window in a
    // local variable.
    window->SetTell([this](QMessageBox::Icon, const QString& text) { told_.push_back(text); });
    // The unique_ptr owns the window. If closing deleted it as well, it would be deleted twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->OpenPlaces({folder_});
    window->show();
    // The result is not asserted, because the ASSERT macros return without a value and cannot be
    // used in a function that returns one.
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window.get());
    // Found by how the entry's text starts, so the order of the tests in the chooser does not
    // matter.
    const int algebra = window->TestChooser()->findText(QStringLiteral("algebra"), Qt::MatchStartsWith);
    window->ChooseTest(algebra);
    return window;
  }

  // Removes its folder and all that the tests saved in it when the fixture is destroyed.
  QTemporaryDir scratch_;
  fs::path folder_;
  std::vector<QString> told_;
};

// Each pupil's row, as the tool's class table has it: the grade shown with
// its rounding, the status of each file, and sorting by a number column.
TEST_F(ResultsWindowTest, ThePupilsTableHasARowPerAttemptWithItsGradeAndStatus) {
  const std::unique_ptr<ResultsWindow> window = Open();
  // Algebra and geometria. The file that is no result adds no entry.
  ASSERT_EQ(window->TestChooser()->count(), 2);
  EXPECT_TRUE(window->TestChooser()->isEnabled());
  AttemptsModel* model = window->Attempts();
  EXPECT_EQ(model->Table().test.name, "algebra");
  // The unverified and the altered file have rows too; what sets them apart is their status, and
  // for the altered one also the counting.
  ASSERT_EQ(model->rowCount(), 5);
  ASSERT_EQ(model->columnCount(), 13);
  EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Име"));
  EXPECT_EQ(model->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Оценка"));
  // The fields hold the texts of columns 0, 1, 4, 5, 6, 9 and 11, in that order.
  struct Expected {
    const char* name;
    const char* pupil_class;
    const char* percent;
    const char* grade;
    const char* rounded;
    const char* time;
    const char* status;
  };
  // By class, then name.
  const Expected rows[] = {
      {"Ана Иванова", "7а", "100", "6,00", "6", "12:05", "проверен"},
      {"Борис", "7а", "66", "4,67", "5", "1:02:09", "проверен"},
      {"Дара", "7а", "66", "4,67", "5", "30:00", "непроверен"},
      {"Вера", "7б", "0", "2,00", "2", "20:00", "проверен"},
      {"Георги", "7б", "33", "3,33", "3", "25:00", "променен"},
  };
  for (int row = 0; row < 5; ++row) {
    const Expected& e = rows[row];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(Cell(model, row, 0), QString::fromUtf8(e.name));
    EXPECT_EQ(Cell(model, row, 1), QString::fromUtf8(e.pupil_class));
    EXPECT_EQ(Cell(model, row, 4), QString::fromUtf8(e.percent));
    // The grade comes from the share right and not from the percent shown: 2 + 4 * 2/3 gives 4,67,
    // while the cut 66 would give 4,64.
    EXPECT_EQ(Cell(model, row, 5), QString::fromUtf8(e.grade));
    EXPECT_EQ(Cell(model, row, 6), QString::fromUtf8(e.rounded));
    EXPECT_EQ(Cell(model, row, 9), QString::fromUtf8(e.time));
    // Row 4 is Георги's, and the table shows the computer's name as the altered file has it.
    EXPECT_EQ(Cell(model, row, 10), row == 4 ? QStringLiteral("LAB-05") : QStringLiteral("LAB-04"));
    EXPECT_EQ(Cell(model, row, 11), QString::fromUtf8(e.status));
  }
  // Four of the five are counted: the altered file is left out, the unverified one is not.
  EXPECT_EQ(window->Summary()->text(),
            QStringLiteral("algebra (Алгебра), версия 1.0.0+20270101.080000: 5 опита, 4 отчетени"));
  // The altered file says why in its tip.
  EXPECT_NE(Cell(model, 4, 11, Qt::ToolTipRole).indexOf(QStringLiteral("променен")), -1);

  // Sorting by the percent orders by the number, not by its digits.
  window->AttemptsView()->sortByColumn(4, Qt::DescendingOrder);
  // Descending gives 100, 66, 66, 33, 0. Ordered as text, "66" would come before "100" and Ана
  // would not be first. The cells are read from the model, so sorting the view has to move the
  // model's own rows.
  EXPECT_EQ(Cell(model, 0, 0), QStringLiteral("Ана Иванова"));
  EXPECT_EQ(Cell(model, 4, 0), QStringLiteral("Вера"));
  // RowAt follows the sorted order too: row 4 is now Вера, who has no right answer.
  EXPECT_EQ(model->RowAt(4).attempt.right, 0);
  // By duration Борис's 1:02:09 is last. Ordered as text it would come second, right after
  // "12:05".
  window->AttemptsView()->sortByColumn(9, Qt::AscendingOrder);
  EXPECT_EQ(Cell(model, 0, 0), QStringLiteral("Ана Иванова"));
  EXPECT_EQ(Cell(model, 4, 0), QStringLiteral("Борис"));
  // and holds when the grades are worked out again.
  EXPECT_EQ(window->SetThresholds(QStringLiteral("50,60,70,80")), QString());
  EXPECT_EQ(Cell(model, 4, 0), QStringLiteral("Борис"));
}

// The teacher's own scale: the least percent for each grade, no decimals.
TEST_F(ResultsWindowTest, TheGradesFollowTheThresholdsTheTeacherSets) {
  const std::unique_ptr<ResultsWindow> window = Open();
  AttemptsModel* model = window->Attempts();
  // Blanks after the commas are accepted. The numbers are the least percent for 3, 4, 5 and 6, so
  // 66 lies between 65 and 80 and gives 4.
  EXPECT_EQ(window->SetThresholds(QStringLiteral("50, 65, 80, 90")), QString());
  EXPECT_EQ(Cell(model, 0, 5), QStringLiteral("6"));  // Ана, 100 %
  EXPECT_EQ(Cell(model, 1, 5), QStringLiteral("4"));  // Борис, 66 %
  EXPECT_EQ(Cell(model, 4, 5), QStringLiteral("2"));  // Георги, 33 %
  // Working out the grades anew keeps the chosen test.
  EXPECT_EQ(model->Table().test.name, "algebra");

  // The returned text is the error, empty on success. Here 40 after 50 breaks the rising order;
  // the next call gives three numbers where four are needed.
  EXPECT_NE(window->SetThresholds(QStringLiteral("50,40,80,90")), QString());
  EXPECT_NE(window->SetThresholds(QStringLiteral("50,65,80")), QString());
  EXPECT_EQ(Cell(model, 1, 5), QStringLiteral("4"));  // a wrong scale changes nothing
  // An empty text brings back the default scale, with its decimals.
  EXPECT_EQ(window->SetThresholds(QString()), QString());
  EXPECT_EQ(Cell(model, 1, 5), QStringLiteral("4,67"));
}

// Per question over the counted attempts (the altered file left out): the
// share right, each option's count with the key marked, the distractor
// that draws more than the key flagged, and the discrimination.
TEST_F(ResultsWindowTest, TheQuestionsTableCountsEachOptionAndFlagsADistractorThatOutdrawsTheKey) {
  const std::unique_ptr<ResultsWindow> window = Open();
  QuestionsModel* model = window->Questions();
  ASSERT_EQ(model->rowCount(), 3);
  // OptionColumn takes the option's number from 1. The other options' columns follow it, which the
  // sums with first below rely on.
  const int first = QuestionsModel::OptionColumn(1);
  EXPECT_EQ(model->headerData(first, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Отговор 1"));
  // Ана, Борис, Вера and Дара: question 2's key is option 1, chosen once;
  // option 4 three times.
  const std::vector<std::vector<int>> counts = {{0, 3, 1, 0}, {1, 0, 0, 3}, {1, 0, 3, 0}};
  // Георги's answers 3, 4, 3 must not show here: with them, option 3 of question 1 would have 2
  // and not 1.
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row + 1);
    EXPECT_EQ(model->data(model->index(row, 1), kValueRole).toInt(), 4);  // shown to
    for (int option = 0; option < 4; ++option) {
      EXPECT_EQ(model->data(model->index(row, first + option), kValueRole).toInt(), counts[row][option]) << option;
    }
  }
  // Three of the four counted pupils chose the key: 3 / 4 = 75,0.
  EXPECT_EQ(Cell(model, 0, 4), QStringLiteral("75,0"));
  EXPECT_EQ(Cell(model, 1, 4), QStringLiteral("25,0"));
  EXPECT_EQ(Cell(model, 1, first), QStringLiteral("1 (верен)"));
  // Option 4 drew three pupils and the key one, hence the flag. In question 1 the wrong option 3
  // has 1 against the key's 3 and shows only its number.
  EXPECT_EQ(Cell(model, 1, first + 3), QStringLiteral("3 (повече от верния)"));
  EXPECT_EQ(Cell(model, 0, first + 1), QStringLiteral("3 (верен)"));
  EXPECT_EQ(Cell(model, 0, first + 2), QStringLiteral("1"));
  // The last column names the flagged option, here option 4.
  EXPECT_EQ(Cell(model, 1, model->columnCount() - 1), QStringLiteral("4"));
  // Question 1 parts the strong (Ана) from the weak (Вера) fully.
  EXPECT_DOUBLE_EQ(model->data(model->index(0, 5), kValueRole).toDouble(), 1.0);
}

// A screen reader cannot see bars: each chart's description says its figures.
TEST_F(ResultsWindowTest, EachChartSaysItsFiguresInWords) {
  const std::unique_ptr<ResultsWindow> window = Open();
  // Asks through the accessibility interface, as a screen reader does, so the test covers what is
  // really handed to it.
  const auto said = [](QWidget* chart) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(chart);
    return std::pair(accessible->text(QAccessible::Name), accessible->text(QAccessible::Description));
  };
  // Pupils are counted by the rounded grade: Борис and Дара with 4,67 fall under 5, Вера under 2
  // and Ана under 6. Георги's 3 is left out with his altered file, so that grade says 0.
  EXPECT_EQ(said(window->Grades()),
            std::pair(QStringLiteral("Разпределение на оценките"),
                      QStringLiteral("Разпределение на оценките: Слаб (2): 1 ученик; Среден (3): 0 ученици; "
                                     "Добър (4): 0 ученици; Много добър (5): 2 ученици; Отличен (6): 1 ученик.")));
  EXPECT_EQ(said(window->Shares()).second,
            QStringLiteral("Верни отговори по въпроси, %: въпрос 1: 75 % верни; въпрос 2: 25 % верни; "
                           "въпрос 3: 75 % верни."));
  EXPECT_EQ(window->Shares()->Data().bars.size(), 3U);
  // Drawn without a fault at the window's size.
  const QImage drawn = window->Grades()->grab().toImage();
  // Grabbing the widget runs its painting code, so a crash while drawing would show here.
  EXPECT_FALSE(drawn.isNull());
}

// Three files get a line: the one that is no result, Дара's for its unknown key id, and Георги's
// for its changed text. The last two have rows in the table as well.
TEST_F(ResultsWindowTest, AFileThatIsNoResultIsListedWithItsWordsAndTheRestRead) {
  const std::unique_ptr<ResultsWindow> window = Open();
  // The file not read first, then what the files read say of themselves.
  ASSERT_EQ(window->Unread()->count(), 3);
  const QString item = window->Unread()->item(0)->text();
  EXPECT_TRUE(item.contains(QStringLiteral("notes.marvolin-result"))) << item.toStdString();
  EXPECT_TRUE(item.contains(QStringLiteral("не е резултат от тест на Марволин"))) << item.toStdString();
  // The order of these two lines is not relied on; sorting puts dara before georgi.
  QStringList rest = {window->Unread()->item(1)->text(), window->Unread()->item(2)->text()};
  rest.sort();
  EXPECT_TRUE(rest[0].contains(QStringLiteral("dara.marvolin-result"))) << rest[0].toStdString();
  EXPECT_TRUE(rest[0].contains(QStringLiteral("fedcba9876543210"))) << rest[0].toStdString();
  EXPECT_TRUE(rest[1].contains(QStringLiteral("georgi.marvolin-result"))) << rest[1].toStdString();
  EXPECT_TRUE(rest[1].contains(QStringLiteral("променен"))) << rest[1].toStdString();

  // A folder that is gone is said so, in the list, and the rest still read.
  window->OpenPlaces({folder_ / "ana.marvolin-result", folder_ / "8-klas"});
  // Opening places replaces what was read before instead of adding to it, and the list below
  // starts anew as well. A single file and a folder may be given together.
  EXPECT_EQ(window->Attempts()->rowCount(), 1);
  ASSERT_EQ(window->Unread()->count(), 1);
  EXPECT_TRUE(window->Unread()->item(0)->text().endsWith(QStringLiteral("8-klas: Няма такъв файл или папка.")))
      << window->Unread()->item(0)->text().toStdString();

  // An empty choice of files leaves the window saying what to do.
  window->OpenPlaces({});
  EXPECT_EQ(window->Attempts()->rowCount(), 0);
  EXPECT_EQ(window->Unread()->count(), 0);
}

TEST_F(ResultsWindowTest, TheTablesAreSavedAsACsvForExcelAndAsAPdf) {
  const std::unique_ptr<ResultsWindow> window = Open();
  const fs::path csv = folder_.parent_path() / "7-klas.csv";
  EXPECT_EQ(window->SaveCsv(csv), QString());
  const std::string bytes = Read(csv);
  ASSERT_GE(bytes.size(), 3U);
  // The UTF-8 byte order mark, by which Excel recognises the encoding; without it the Cyrillic
  // names may come out garbled.
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(bytes.find("Ана Иванова"), std::string::npos);
  // The grades keep the decimal comma in the file too.
  EXPECT_NE(bytes.find("4,67"), std::string::npos);

  const QString pdf = scratch_.filePath(QStringLiteral("7-klas.pdf"));
  EXPECT_EQ(window->SavePdf(pdf), QString());
  const std::string printed = Read(fs::path(pdf.toStdString()));
  EXPECT_TRUE(printed.starts_with("%PDF")) << printed.substr(0, 16);
  // A file with only the header would pass the check above, so the size shows that pages were
  // written.
  EXPECT_GT(printed.size(), 1000U);

  // A table the window wrote is replaced; the teacher's own file of that name is not.
  EXPECT_EQ(window->SaveCsv(csv), QString());
  const fs::path own = folder_.parent_path() / "marks.csv";
  Write(own, "Ана;6\r\n");
  EXPECT_TRUE(window->SaveCsv(own).contains(QStringLiteral("Съществува и не е таблица с резултати"))) << Read(own);
  // The refusal has left the teacher's bytes untouched.
  EXPECT_EQ(Read(own), "Ана;6\r\n");

  // A folder that cannot hold the file says so and writes nothing.
  const fs::path nowhere = folder_ / "missing" / "t.csv";
  EXPECT_NE(window->SaveCsv(nowhere), QString());
  EXPECT_FALSE(fs::exists(nowhere));
}

// Presses Tab again and again, noting which control has the focus each time, and then compares
// where the controls first appear in that record. The second half checks that the controls that
// can take the focus have a name for a screen reader.
TEST_F(ResultsWindowTest, TabGoesInReadingOrderAndEveryControlHasAName) {
  const std::unique_ptr<ResultsWindow> window = Open();
  std::vector<QWidget*> visited;
  QWidget* first = window->findChildren<QPushButton*>().front();
  first->setFocus();
  // Forty presses have to reach all the controls of in_order. If the focus comes round again, the
  // repeats do no harm, since only the first visit counts.
  for (int i = 0; i < 40; ++i) {
    visited.push_back(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // Gives the place of the first visit, or visited.size() for a control that never had the focus,
  // which the ASSERT_LT below catches.
  const auto at = [&visited](const QWidget* widget) {
    return std::find(visited.begin(), visited.end(), widget) - visited.begin();
  };
  // Takes the name set on the widget or the one the accessibility interface works out, for example
  // from a button's text. When nothing matches it records a failure and returns first, so that the
  // list below holds no null pointer.
  const auto named = [&window, first](const QString& name) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (widget->accessibleName() == name ||
          QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name) == name) {
        return widget;
      }
    }
    ADD_FAILURE() << "no control named " << name.toStdString();
    return first;
  };
  const std::vector<QWidget*> in_order = {first,
                                          window->TestChooser(),
                                          window->findChild<QTabBar*>(),
                                          window->AttemptsView(),
                                          named(QStringLiteral("Име")),
                                          named(QStringLiteral("Клас")),
                                          named(QStringLiteral("Код")),
                                          named(QStringLiteral("Добави")),
                                          named(QStringLiteral("Запиши като CSV…")),
                                          named(QStringLiteral("Запиши като PDF…")),
                                          named(QStringLiteral("Затвори"))};
  // Only neighbours in the list are compared, so other controls may take the focus between them.
  for (std::size_t i = 1; i < in_order.size(); ++i) {
    ASSERT_LT(at(in_order[i]), static_cast<std::ptrdiff_t>(visited.size())) << "never reached: " << i;
    EXPECT_LT(at(in_order[i - 1]), at(in_order[i])) << i;
  }
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    // Left out are widgets hidden inside the window, those that cannot take the focus, and scroll
    // bars and viewports, which are parts of another control.
    if (!widget->isVisibleTo(window.get()) || widget->focusPolicy() == Qt::NoFocus ||
        qobject_cast<QScrollBar*>(widget) != nullptr || widget->inherits("QAbstractScrollAreaViewport")) {
      continue;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
        << widget->metaObject()->className() << " " << widget->objectName().toStdString();
  }
}

// A pupil's code typed in becomes a row of the test's table, its answers in
// the per-question counts; a mistyped group is named, and nothing added.
TEST_F(ResultsWindowTest, AResultCodeBecomesARowAndAMistypedOneSaysWhichGroup) {
  const std::unique_ptr<ResultsWindow> window = Open();
  // The name "x" and the empty class do not turn up later: the row's name and class come from what
  // AddCode is given. The answers 2, 1, 4 are two right of three.
  const std::string code = results::ResultCode(AttemptOf("x", "", {2, 1, 4}, "2027-01-02T09:10:00+02:00"));
  ASSERT_GE(code.size(), 11U);
  // With a hyphen at index 5, the second group starts at index 6. Index 7 lies inside it, and the
  // first ten characters end before index 10.
  ASSERT_EQ(code[5], '-');

  std::string mistyped = code;
  // Puts in X, or Y where X already stands, so the character changes whatever the code is.
  mistyped[7] = mistyped[7] == 'X' ? 'Y' : 'X';
  EXPECT_EQ(window->AddCode(QStringLiteral("Елена"), QStringLiteral("7б"), QString::fromStdString(mistyped)),
            QStringLiteral("Група 2 от кода е сгрешена."));
  EXPECT_EQ(window->CodeMessage()->text(), QStringLiteral("Група 2 от кода е сгрешена."));
  // This role marks the label as a message to be announced, so that the outcome is heard without
  // moving the focus to it.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window->CodeMessage())->role(), QAccessible::Notification);
  EXPECT_NE(window->AddCode(QStringLiteral("Елена"), QStringLiteral("7б"), QString::fromStdString(code.substr(0, 10))),
            QString());
  // A name of blanks only counts as no name, even when the code itself is right.
  EXPECT_EQ(window->AddCode(QStringLiteral("  "), QStringLiteral("7б"), QString::fromStdString(code)),
            QStringLiteral("Напишете името на ученика."));
  // None of the three refused calls has added a row.
  EXPECT_EQ(window->Attempts()->rowCount(), 5);

  // As a teacher types it: lower case, with blanks.
  QString typed = QString::fromStdString(code).toLower();
  typed.replace(QLatin1Char('-'), QLatin1Char(' '));
  EXPECT_EQ(window->AddCode(QStringLiteral("Елена"), QStringLiteral("7б"), typed), QString());
  EXPECT_EQ(window->CodeMessage()->text(), QStringLiteral("Резултатът на Елена е добавен."));
  AttemptsModel* model = window->Attempts();
  ASSERT_EQ(model->rowCount(), 6);
  // The new row is last by the table's order: in class 7б, Елена comes after Вера and Георги.
  EXPECT_EQ(Cell(model, 5, 0), QStringLiteral("Елена"));
  EXPECT_EQ(Cell(model, 5, 1), QStringLiteral("7б"));
  EXPECT_EQ(Cell(model, 5, 2), QStringLiteral("2"));
  EXPECT_EQ(Cell(model, 5, 5), QStringLiteral("4,67"));
  EXPECT_TRUE(Cell(model, 5, 11).startsWith(QStringLiteral("непроверен"))) << Cell(model, 5, 11).toStdString();
  // A code tells the options chosen, not which were right: the questions'
  // table counts the files only, the grades' chart every pupil.
  QuestionsModel* questions = window->Questions();
  EXPECT_EQ(questions->data(questions->index(1, 1), kValueRole).toInt(), 4);
  // Елена chose option 1 in question 2, so counting her code would have raised this to 2.
  EXPECT_EQ(questions->data(questions->index(1, QuestionsModel::OptionColumn(1)), kValueRole).toInt(), 1);
  // Her 4,67 rounds to 5 and joins Борис and Дара.
  EXPECT_NE(window->Grades()->accessibleDescription().indexOf(QStringLiteral("Много добър (5): 3 ученици")), -1)
      << window->Grades()->accessibleDescription().toStdString();
}

// Alt and a letter reach one control: two with the same letter would make
// the key ambiguous.
TEST_F(ResultsWindowTest, EveryMnemonicOfTheWindowIsItsOwn) {
  const std::unique_ptr<ResultsWindow> window = Open();
  // Maps each letter, in lower case, to the text that took it, so that a clash can name both
  // texts.
  std::map<QString, QString> owner;
  const auto take = [&owner](const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    // An ASSERT leaves only this lambda: a text without a letter fails the test, and the remaining
    // texts are still checked.
    ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << text.toStdString() << " has no mnemonic";
    const QString letter = text.mid(at + 1, 1).toLower();
    EXPECT_FALSE(owner.contains(letter)) << "Alt+" << letter.toStdString() << ": " << text.toStdString() << " and "
                                         << owner[letter].toStdString();
    owner[letter] = text;
  };
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    // Only a label with a buddy has a working letter: Alt and the letter moves the focus to the
    // buddy. Other labels are plain text and need none.
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->buddy() != nullptr) {
      take(label->text());
    } else if (auto* button = qobject_cast<QPushButton*>(widget); button != nullptr) {
      take(button->text());
    }
  }
  // The tabs' texts belong to the tab bar and not to widgets of their own, so the loop above does
  // not meet them.
  auto* tabs = window->findChild<QTabBar*>();
  for (int tab = 0; tab < tabs->count(); ++tab) {
    take(tabs->tabText(tab));
  }
  // Guards against passing because too few controls were found.
  EXPECT_GE(owner.size(), 15U);
}

// A pupil's name is text on the page, never markup; the printer gets the
// same page as the PDF.
TEST_F(ResultsWindowTest, ThePrintedPageShowsNamesAsTyped) {
  const std::unique_ptr<ResultsWindow> window = Open();
  // A copy of the table, so the changed name does not reach the window's model.
  results::TestTable table = window->Attempts()->Table();
  // Holds a tag, quotes and an ampersand, each of which has to be escaped to show as typed.
  table.rows[0].attempt.pupil_name = "<img src=\"/etc/passwd\"> Ана & Ко";
  const QString html = TablesHtml(table, window->Questions()->Questions());
  EXPECT_NE(html.indexOf(QStringLiteral("&lt;img src=&quot;/etc/passwd&quot;&gt; Ана &amp; Ко")), -1);
  EXPECT_EQ(html.indexOf(QStringLiteral("<img")), -1);
  EXPECT_NE(html.indexOf(QStringLiteral("4,67")), -1);
  // The questions' table is on the same page as the pupils' one.
  EXPECT_NE(html.indexOf(QStringLiteral("3 (верен)")), -1);
#if defined(MARVOLIN_HAS_PRINTING)
  QPrinter printer(QPrinter::HighResolution);
  // Output goes to a PDF file, so the test needs no printer.
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString file = scratch_.filePath(QStringLiteral("printed.pdf"));
  printer.setOutputFileName(file);
  PrintTables(html, printer);
  EXPECT_TRUE(Read(fs::path(file.toStdString())).starts_with("%PDF"));
#endif
}

// The editor's Test menu opens the window, empty until a folder is chosen.
TEST_F(ResultsWindowTest, TheEditorsTestMenuOpensTheResultsWindow) {
  EditorWindow editor(scratch_.filePath(QStringLiteral("data")));
  QAction* results = nullptr;
  for (QAction* menu : editor.menuBar()->actions()) {
    for (QAction* action : menu->menu()->actions()) {
      // Compared with the mnemonic's ampersand, as the action keeps its text.
      if (action->text() == QStringLiteral("&Резултати…")) {
        results = action;
      }
    }
  }
  ASSERT_NE(results, nullptr);
  results->trigger();
  // Found as a child of the editor, which therefore owns it. isWindow below checks that it is
  // still a window of its own and not a part of the editor.
  auto* window = editor.findChild<ResultsWindow*>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  window->activateWindow();
  // The application has a focus widget only while one of its windows is active, so the check below
  // has to wait for this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(QApplication::focusWidget(), window->findChildren<QPushButton*>().front());
  EXPECT_TRUE(window->isWindow());
  // SetUp's files exist here too, but nothing is read before a place is opened.
  EXPECT_EQ(window->Attempts()->rowCount(), 0);
  window->close();
}

}  // namespace
}  // namespace marvolin::editor
