// The test window of a test that collects results: the result handed over
// at the evaluation, a folder that fails, the code on screen and in the
// screen reader's words.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "compiler/temp_folder.h"
#include "results/result_file.h"
#include "support/fixture_bank.h"
#include "support/test_random.h"
#include "test_results/failing_folders.h"
#include "test_results/folder_handover.h"
#include "test_results/pupil_results.h"
#include "window/main_window.h"
#include "window/scripted_handover.h"
#include "window/widget_mirror.h"
#include "window_model/design.h"

namespace marvolin::testing {
namespace {

class FixedClock final : public Clock {
 public:
  // The time never moves, so an attempt starts and ends at the same moment. 1798873200 is 07:00
  // UTC on 2 January 2027, and the offset of 120 minutes makes it the "2027-01-02T09:00:00+02:00"
  // that the tests expect.
  LocalTime Now() override { return {1798873200, 120}; }
};

class FixedNames final : public NameSource {
 public:
  SystemNames Names() override { return {"lab-07", "uchenik"}; }
};

// A shown window over three questions and question 1's copy, for Мария of 7а.
class ResultsWindow {
 public:
  // The handover is the caller's and is taken by reference, so it has to outlive this object. By
  // the time the constructor returns, the handover's outbox has been flushed once; faults scripted
  // afterwards are therefore left for the evaluation.
  explicit ResultsWindow(ResultHandover& handover)
      : bank_(NumberedBank(3)),
        draws_({DrawForStride(4, 3), 0.013F, 0.5F, 0.77F, 0.21F}),
        form_(bank_.Source(), draws_),
        window_(form_),
        results_(Facts(), clock_, names_, handover) {
    results_.Begin({"Мария", "7а"});
    window_.CollectResults(results_, "/srv/results/7a");
    window_.show();
    window_.activateWindow();
    // Waits for the window to be exposed, as the tests go on to check visibility and geometry. A
    // timeout is not reported here.
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&window_);
  }
  MainWindow& window() { return window_; }

 private:
  // Static, because it is called from the constructor's initializer list and needs no member.
  static AttemptFacts Facts() {
    AttemptFacts facts;
    facts.test = {"geometria", "Тест", "1.0.0+1", std::string(64, 'c')};
    facts.program_version = "1.0.0";
    return facts;
  }
  // Members are built in the order declared here, whatever the initializer list says. The form
  // takes the bank's source and the draws, the window takes the form, and results_ takes the clock
  // and the names, so each has to stand below what it is given.
  FixtureBank bank_;
  FixedDraws draws_;
  BOLK_Prazno form_;
  MainWindow window_;
  FixedClock clock_;
  FixedNames names_;
  PupilResults results_;
};

// The window over a scripted handover.
class ScriptedWindow {
 public:
  // Declared before the window, whose initializer takes it by reference; it is also destroyed
  // after the window. Tests set its faults once both exist, so the flush at the start finds none
  // and succeeds.
  ScriptedHandover handover;
  ResultsWindow shown{handover};
  MainWindow& window() { return shown.window(); }
};

// Answers each message box that opens with the button captioned as told,
// in turn, and keeps what each said.
class BoxAnswers {
 public:
  // Has to exist before the click that opens a box, since that click does not return until the
  // boxes are answered. Give one caption for each box expected, in the order they open.
  explicit BoxAnswers(std::vector<QString> buttons) : buttons_(std::move(buttons)) {
    // Each box waits in an event loop of its own, where this looks for it.
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(10);
  }
  // Filled in step with offered: entry i of both belongs to the i-th box answered.
  std::vector<QString> said;
  std::vector<QStringList> offered;

 private:
  void Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A tick without a visible message box uses up no caption; the next tick, 10 ms later, looks
    // again.
    if (box == nullptr || !box->isVisible() || buttons_.empty()) {
      return;
    }
    // Title, text and informative text are joined by line breaks, so a test can check the title
    // alone with startsWith and a "\n" at its end.
    said.push_back(box->windowTitle() + "\n" + box->text() + "\n" + box->informativeText());
    QStringList captions;
    QAbstractButton* chosen = nullptr;
    // Keeps all the captions in the box's own order, and picks the button whose text equals the
    // awaited caption exactly.
    for (QAbstractButton* button : box->buttons()) {
      captions << button->text();
      if (button->text() == buttons_.front()) {
        chosen = button;
      }
    }
    offered.push_back(captions);
    // The caption is dropped before the click, so whatever runs after it already finds the next
    // box's caption in front.
    buttons_.erase(buttons_.begin());
    if (buttons_.empty()) {
      timer_.stop();
    }
    // On a missing caption this records a failure and returns from Answer, so the null pointer is
    // never clicked. ASSERT macros need a function returning void, as this one does.
    ASSERT_NE(chosen, nullptr);
    chosen->click();
  }
  std::vector<QString> buttons_;
  QTimer timer_;
};

const QString kTryAgain = QStringLiteral("Опитай отново");
const QString kLater = QStringLiteral("Остави за по-късно");

TEST(ResultsWindow, TheResultIsHandedAtTheEvaluationAndItsCodeShownAndSaidAfterTheScore) {
  ScriptedWindow w;
  // The one flush comes from setting up the window, before anything was handed over.
  EXPECT_EQ(w.handover.flushes, 1);
  ASSERT_NE(w.window().ResultCode(), nullptr);
  EXPECT_FALSE(w.window().ResultCode()->isVisible());
  EXPECT_TRUE(w.handover.handed.empty());
  // Nothing has been answered, so the score is 0 of 4: three questions and the copy of question 1.
  w.window().Command2(0)->click();
  ASSERT_EQ(w.handover.folder.size(), 1U);
  const results::Attempt& attempt = w.handover.folder[0];
  EXPECT_EQ(attempt.pupil_name, "Мария");
  EXPECT_EQ(attempt.pupil_class, "7а");
  EXPECT_EQ(attempt.total, 4);
  EXPECT_EQ(attempt.questions.size(), 4U);
  EXPECT_EQ(attempt.started, "2027-01-02T09:00:00+02:00");
  EXPECT_TRUE(w.window().ResultCode()->isVisible());
  // The last part is ScriptedHandover's count of right answers, here 0.
  EXPECT_EQ(w.window().ResultCode()->text(), QStringLiteral("Код на резултата: K7M2P-XW9QR-0"));
  // For the screen reader the code is spelled out: its characters stand apart and a comma replaces
  // each hyphen. Only the start is compared, as more text follows the code.
  EXPECT_TRUE(
      QAccessible::queryAccessibleInterface(w.window().Text2(0))
          ->text(QAccessible::Name)
          .startsWith(QStringLiteral("Резултат: 0 от 4, 0 процента. Код на резултата: K 7 M 2 P, X W 9 Q R, 0. ")));
  // Below the design, which keeps its size and places.
  const Controls design = DesignControls();
  // QRect's bottom() is top + height - 1, the last row inside the rectangle, so this accepts a
  // label that starts on the design's last row or lower.
  EXPECT_GE(w.window().ResultCode()->geometry().top(),
            ToPixels({0, 0, design.client_width, design.client_height}).bottom());
  EXPECT_LE(w.window().ResultCode()->geometry().bottom(), w.window().centralWidget()->height());
}

TEST(ResultsWindow, AFolderThatFailsIsTriedAgainAsThePupilAsks) {
  ScriptedWindow w;
  // One outcome for each write: Hand takes kReadOnly and puts the result in the outbox, the first
  // retry's flush takes kFull, and the second retry's flush takes kNone and moves the result to
  // the folder.
  w.handover.faults = {HandoverFault::kReadOnly, HandoverFault::kFull, HandoverFault::kNone};
  BoxAnswers answers({kTryAgain, kTryAgain});
  w.window().Command2(0)->click();
  ASSERT_EQ(answers.said.size(), 2U);
  EXPECT_TRUE(answers.said[0].contains(QStringLiteral("Папката за резултатите е само за четене.")));
  EXPECT_TRUE(answers.said[0].contains(QStringLiteral("Папка: /srv/results/7a")));
  EXPECT_TRUE(answers.said[0].contains(QStringLiteral("Резултатът е запазен на този компютър.")));
  EXPECT_TRUE(answers.said[1].contains(QStringLiteral("Дискът на папката за резултатите е пълен.")));
  EXPECT_EQ(answers.offered[0], (QStringList{kTryAgain, kLater}));
  // One flush at the start and one for each of the two retries. A retry flushes the outbox and
  // does not hand the result over again, which is why the folder ends with one copy.
  EXPECT_EQ(w.handover.flushes, 3);
  EXPECT_EQ(w.handover.folder.size(), 1U);
  EXPECT_TRUE(w.handover.outbox.empty());
  EXPECT_TRUE(w.window().ResultCode()->isVisible());
}

TEST(ResultsWindow, AResultLeftForLaterStaysInTheOutboxAndTheCodeIsShown) {
  ScriptedWindow w;
  w.handover.faults = {HandoverFault::kUnreachable};
  BoxAnswers answers({kLater});
  w.window().Command2(0)->click();
  ASSERT_EQ(answers.said.size(), 1U);
  EXPECT_TRUE(answers.said[0].startsWith(QStringLiteral("Резултатът не е записан\n")));
  EXPECT_TRUE(answers.said[0].contains(QStringLiteral("Папката за резултатите не може да бъде достигната.")));
  // Still only the flush from the start: leaving the result for later causes no further write.
  EXPECT_EQ(w.handover.flushes, 1);
  EXPECT_TRUE(w.handover.folder.empty());
  EXPECT_EQ(w.handover.outbox.size(), 1U);
  EXPECT_EQ(w.window().ResultCode()->text(), QStringLiteral("Код на резултата: K7M2P-XW9QR-0"));
  // The review goes on as without results.
  EXPECT_FALSE(w.window().Command2(0)->isEnabled());
  EXPECT_TRUE(w.window().Label1(1)->text().startsWith(QStringLiteral("Резултат: 0/4")));
}

// A results folder beside a program's folder and an outbox, in a scratch folder.
struct Folders {
  // Comes first because the paths below are built from it. The outbox lies outside the program's
  // folder, so FilesIn never counts a file of one as a file of the other.
  fixtures::TempFolder root;
  std::filesystem::path program = root.path() / "program";
  std::filesystem::path results = program / "Резултати";
  std::filesystem::path outbox = root.path() / "outbox";
  // Creates the program's folder too, as the parent of the results folder, but not the outbox.
  Folders() { std::filesystem::create_directories(results); }
};

// Looks into subfolders as well. A folder that does not exist gives an empty list, which the tests
// rely on for the outbox. The iteration order is unspecified, so callers take files[0] only after
// checking that there is one file.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  if (std::filesystem::exists(folder)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) {
        files.push_back(entry.path());
      }
    }
  }
  return files;
}

// Opened as binary so that the bytes reach the reader unchanged. The key lookup ignores both its
// arguments and gives the key of the settings passed in, which therefore has to be the one the
// file was written with.
results::ReadFile ReadBack(const std::filesystem::path& file, const ResultsSettings& settings) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return results::ReadResultFileText(bytes, "result", [&](std::string_view, std::string_view) { return settings.key; });
}

// Each call builds equal settings, so the handover that writes and ReadBack share a key without
// sharing an object. The folder name has to match the last part of Folders::results, where the
// tests look for the file.
ResultsSettings FolderSettings() {
  ResultsSettings settings{"Резултати", {}, "0123456789abcdef"};
  settings.key.fill(0x5a);
  return settings;
}

// Ends in the percentage, unlike ScriptedHandover's code, which ends in the number of right
// answers. An unanswered run gives "K7M2P-0".
std::string CodeOf(const results::Attempt& attempt) { return "K7M2P-" + std::to_string(attempt.percent); }

TEST(ResultsWindow, TheEvaluationWritesTheRunsResultFileIntoTheFolder) {
  Folders folders;
  FixedClock clock;
  FolderHandover handover(FolderSettings(), folders.program, folders.outbox, clock, CodeOf);
  ResultsWindow w(handover);
  // Starting the attempt writes no file; the click below does.
  EXPECT_TRUE(FilesIn(folders.results).empty());
  w.window().Command2(0)->click();
  const std::vector<std::filesystem::path> files = FilesIn(folders.results);
  ASSERT_EQ(files.size(), 1U);
  const results::ReadFile read = ReadBack(files[0], FolderSettings());
  EXPECT_EQ(read.authenticity, results::Authenticity::kChecked);
  ASSERT_TRUE(read.attempt.has_value());
  const results::Attempt& attempt = *read.attempt;
  EXPECT_EQ(attempt.pupil_name, "Мария");
  EXPECT_EQ(attempt.pupil_class, "7а");
  EXPECT_EQ(attempt.computer, "lab-07");
  EXPECT_EQ(attempt.user, "uchenik");
  EXPECT_EQ(attempt.test.name, "geometria");
  EXPECT_EQ(attempt.started, "2027-01-02T09:00:00+02:00");
  EXPECT_EQ(attempt.ended, "2027-01-02T09:00:00+02:00");
  EXPECT_EQ(attempt.total, 4);
  EXPECT_EQ(attempt.guessing, results::Guessing::kPartial);
  // The questions in the order the window showed them.
  const std::vector<results::ShownQuestion> shown = {
      {1, "4123", 0, false}, {3, "1324", 0, false}, {2, "4213", 0, false}, {1, "3142", 0, false}};
  // Order counts in this comparison. Question 1 comes first and, as its copy, last, and the two
  // entries differ in their digits ("4123" and "3142"), so swapping them would fail the test.
  EXPECT_EQ(attempt.questions, shown);
  EXPECT_TRUE(FilesIn(folders.outbox).empty());
  EXPECT_EQ(w.window().ResultCode()->text(), QStringLiteral("Код на резултата: K7M2P-0"));
}

TEST(ResultsWindow, AnUnwritableFolderOffersToTryAgainAndTheOutboxKeepsTheResult) {
  Folders folders;
  FixedClock clock;
  FailingFolders files;
  // Only the results folder fails; the outbox can still be written, and the result is kept there.
  files.failing = {folders.results};
  files.error = {results::FileFault::kNoPermission, 13};
  FolderHandover handover(FolderSettings(), folders.program, folders.outbox, clock, CodeOf, files);
  ResultsWindow w(handover);
  // The first write and the one retry both fail, which makes two boxes with the same reason; the
  // second is left for later.
  BoxAnswers answers({kTryAgain, kLater});
  w.window().Command2(0)->click();
  ASSERT_EQ(answers.said.size(), 2U);
  EXPECT_TRUE(answers.said[0].contains(QStringLiteral("Папката за резултатите е само за четене.")));
  EXPECT_TRUE(answers.said[1].contains(QStringLiteral("Папката за резултатите е само за четене.")));
  EXPECT_TRUE(FilesIn(folders.results).empty());
  const std::vector<std::filesystem::path> kept = FilesIn(folders.outbox);
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_EQ(ReadBack(kept[0], FolderSettings()).attempt->pupil_name, "Мария");
  EXPECT_EQ(w.window().ResultCode()->text(), QStringLiteral("Код на резултата: K7M2P-0"));
  // The next start of a test for the folder, once it can be written, moves it there.
  files.failing.clear();
  // A second handover shares only the folders and settings with the first, so the flush has to
  // find the result on disk in the outbox.
  FolderHandover next(FolderSettings(), folders.program, folders.outbox, clock, CodeOf, files);
  EXPECT_EQ(next.FlushOutbox(), HandoverFault::kNone);
  EXPECT_EQ(FilesIn(folders.results).size(), 1U);
  EXPECT_TRUE(FilesIn(folders.outbox).empty());
}

// The counterpart of the tests above: CollectResults is never called, so there is no code label at
// all, rather than a hidden one, and the central widget is exactly as large as the design.
TEST(ResultsWindow, WithoutResultsTheWindowKeepsItsDesign) {
  FixtureBank bank(NumberedBank(3));
  FixedDraws draws({DrawForStride(4, 3), 0.013F});
  BOLK_Prazno form(bank.Source(), draws);
  MainWindow window(form);
  window.show();
  EXPECT_EQ(window.ResultCode(), nullptr);
  const Controls design = DesignControls();
  EXPECT_EQ(window.centralWidget()->size(), ToPixels({0, 0, design.client_width, design.client_height}).size());
  window.Command2(0)->click();
  // Compared whole, so a sentence about a code anywhere in the name would fail; with results it
  // stands right after the score.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window.Text2(0))->text(QAccessible::Name),
            QStringLiteral("Резултат: 0 от 4, 0 процента. Проверка за налучкване: Частично! Въпрос 1 от 4"));
}

}  // namespace
}  // namespace marvolin::testing
