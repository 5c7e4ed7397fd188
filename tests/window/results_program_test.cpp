// The program's run of a test, as main() starts it, with and without
// results: the name window first or not at all, and nothing written into
// the user's folders by a test made without results.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "support/fixture_bank.h"
#include "window/main_window.h"
#include "window/program.h"
#include "window/pupil_name_window.h"
#include "window/scripted_handover.h"
#include "window/widget_mirror.h"

namespace marvolin::testing {
namespace {

// The user's folders of this process, set before the toolkit starts.
QTemporaryDir* scratch = nullptr;

// Every file and folder under the scratch home, with its size and time.
QStringList ScratchFiles() {
  QStringList files;
  // Hidden and System bring in dot files and broken links too, so that a change among those also
  // shows.
  QDirIterator walk(scratch->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
  while (walk.hasNext()) {
    const QFileInfo file(walk.next());
    // Size and time to the millisecond go into each line, so a file rewritten in place shows as a
    // change and not just a new one.
    files << file.filePath() + " " + QString::number(file.size()) + " " +
                 file.lastModified().toString(Qt::ISODateWithMs);
  }
  // The walk promises no order, while two lists are equal only if their entries match by position.
  files.sort();
  return files;
}

// Finds the first visible top-level window of the given class, or null. Hidden ones are skipped,
// since a dialog that was closed may still exist.
template <typename Widget>
Widget* Shown() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<Widget*>(widget); found != nullptr && found->isVisible()) {
      return found;
    }
  }
  return nullptr;
}

// Steps the pupil takes, each as soon as it can: a step that returns false
// waits for the next look.
class Pupil {
 public:
  // The timer ticks only while an event loop runs, so a Pupil made before RunTest begins its steps
  // inside the loop of RunTest.
  explicit Pupil(std::vector<std::function<bool()>> steps) : steps_(std::move(steps)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // One step at most per tick. It is removed after it has returned true, so a step that finds
      // no window yet is simply called again 10 ms later.
      if (!steps_.empty() && steps_.front()()) {
        steps_.erase(steps_.begin());
      }
    });
    timer_.start(10);
  }
  // RunTest may return with steps left over; the tests check this so that assertions inside a step
  // cannot be missed unnoticed.
  [[nodiscard]] bool Done() const { return steps_.empty(); }

 private:
  std::vector<std::function<bool()>> steps_;
  // Declared after the steps, so it is destroyed first and no tick can reach a list that is gone.
  QTimer timer_;
};

// Sends presses without releases: a line edit inserts its text on the press.
void Type(QWidget* field, const QString& text) {
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(field, &press);
  }
}

// Returns true at once, so as a step it takes one look and does not hold up the steps behind it. A
// sighting already noted in seen is kept.
bool NoNameWindowEver(bool& seen) {
  seen = seen || Shown<PupilNameWindow>() != nullptr;
  return true;
}

TEST(ResultsProgram, ATestWithoutResultsAsksNoNameAndWritesNothing) {
  FixtureBank bank(NumberedBank(3));
  // Taken right before the run, so a difference afterwards comes from the run itself.
  const QStringList before = ScratchFiles();
  bool name_window = false;
  bool evaluated = false;
  Pupil pupil({
      [&] { return NoNameWindowEver(name_window); },
      [&] {
        auto* window = Shown<MainWindow>();
        if (window == nullptr) {
          return false;
        }
        window->Command2(0)->click();
        // Read before close(), while the window still exists. A run without results has no code
        // label at all, hence the null.
        evaluated = !window->Command2(0)->isEnabled() && window->ResultCode() == nullptr;
        window->close();
        return true;
      },
  });
  // Blocks until the step above closes the window, so the locals captured by reference outlive
  // their use.
  EXPECT_EQ(RunTest(bank.Source()), 0);
  EXPECT_TRUE(pupil.Done());
  EXPECT_FALSE(name_window);
  EXPECT_TRUE(evaluated);
  EXPECT_EQ(ScratchFiles(), before);
}

TEST(ResultsProgram, ATestWithResultsAsksTheNameFirstAndHandsTheResult) {
  FixtureBank bank(NumberedBank(3));
  ScriptedHandover handover;
  const ResultsRun results{{"geometria", "Тест", "1.0.0+1", std::string(64, 'd')}, "/srv/results", &handover};
  // Starts at -1 to tell a step that was never reached from a run that made no flush.
  int flushes_at_start = -1;
  QString code;
  Pupil pupil({
      [&] {
        auto* names = Shown<PupilNameWindow>();
        if (names == nullptr) {
          return false;
        }
        // The test's window waits for the name.
        EXPECT_EQ(Shown<MainWindow>(), nullptr);
        Type(names->NameField(), QStringLiteral("Мария Иванова"));
        names->StartButton()->click();
        return true;
      },
      [&] {
        auto* window = Shown<MainWindow>();
        if (window == nullptr) {
          return false;
        }
        // Read before evaluation, so the count covers just what happened up to the start of the
        // test.
        flushes_at_start = handover.flushes;
        window->Command2(0)->click();
        code = window->ResultCode()->text();
        window->close();
        return true;
      },
  });
  EXPECT_EQ(RunTest(bank.Source(), &results), 0);
  EXPECT_TRUE(pupil.Done());
  // The outbox went first, before the test began.
  EXPECT_EQ(flushes_at_start, 1);
  // An assert, because the lines below read the first entry.
  ASSERT_EQ(handover.folder.size(), 1U);
  EXPECT_EQ(handover.folder[0].pupil_name, "Мария Иванова");
  EXPECT_EQ(handover.folder[0].test.name, "geometria");
  // The version given was "1.0.0+1"; the part from the plus sign on is left out of the result.
  EXPECT_EQ(handover.folder[0].program_version, "1.0.0");
  EXPECT_EQ(code, QStringLiteral("Код на резултата: K7M2P-XW9QR-0"));
}

TEST(ResultsProgram, ClosingTheNameWindowEndsWithoutATest) {
  FixtureBank bank(NumberedBank(3));
  ScriptedHandover handover;
  const ResultsRun results{{"geometria", "Тест", "1.0.0+1", std::string(64, 'd')}, "/srv/results", &handover};
  Pupil pupil({[&] {
    auto* names = Shown<PupilNameWindow>();
    if (names != nullptr) {
      names->close();
    }
    // False while the dialog is not up yet, which makes the pupil look again.
    return names != nullptr;
  }});
  EXPECT_EQ(RunTest(bank.Source(), &results), 0);
  EXPECT_TRUE(pupil.Done());
  // Nothing is flushed until a name has been given, so leaving the dialog touches neither the
  // outbox nor the results.
  EXPECT_EQ(handover.flushes, 0);
  EXPECT_TRUE(handover.handed.empty());
}

TEST(ResultsFolderPath, TakesARelativeFolderFromTheProgramsOwn) {
  const QString own = QCoreApplication::applicationDirPath();
  // A relative folder is joined to the program's own directory and not to the current one, so the
  // place does not depend on where the program was started.
  EXPECT_EQ(ResultsFolderPath("Резултати/7а"),
            QDir::toNativeSeparators(own + QStringLiteral("/Резултати/7а")).toStdString());
  // The step up is resolved and does not stay in the path as "..".
  EXPECT_EQ(ResultsFolderPath("../rezultati"),
            QDir::toNativeSeparators(QDir::cleanPath(own + QStringLiteral("/../rezultati"))).toStdString());
  EXPECT_EQ(ResultsFolderPath("/srv/results/7a"), "/srv/results/7a");
}

}  // namespace
}  // namespace marvolin::testing

// Has its own main because the user's folders must be redirected before the toolkit starts; the
// tests then share the one application made here.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Declared before the application and so destroyed after it: the folders outlast whatever the
  // toolkit writes on its way out. Deleting them is left to the destructor.
  QTemporaryDir home;
  marvolin::testing::scratch = &home;
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
    const QString folder = home.filePath(QString::fromLatin1(name));
    QDir().mkpath(folder);
    qputenv(name, folder.toUtf8());
  }
  // For code that goes by the home directory and not by the XDG variables.
  qputenv("HOME", home.path().toUtf8());
  const auto app = marvolin::StartApplication("marvolin-results-test");
  {
    // The fonts are found once, before anything is watched.
    QLabel warm;
    warm.setFont(marvolin::WindowFont());
    warm.setText(QStringLiteral("Марволин"));
    warm.show();
    // show() only queues the painting; the events must run for the text to be drawn and its fonts
    // loaded.
    QApplication::processEvents();
  }
  return RUN_ALL_TESTS();
}
