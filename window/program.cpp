/*
 * Takes a question bank from program start to exit code, with or without collecting results.
 * RunProgram checks for a display, starts the toolkit and, for an edition with results, builds the
 * handover; it keeps these on its own stack so that they last while RunTest runs. RunTest makes
 * widgets at once, so it needs the application to exist already. It asks for the pupil first when
 * results are wanted, then ties form and window together and stays in the event loop.
 * ReportDamagedProgram is a separate way in that needs no bank.
 */
#include "window/program.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "bank/bolk_danni.h"
#include "build_settings.h"
#include "results/outbox.h"
#include "results/result_code.h"
#include "test_results/folder_handover.h"
#include "test_results/local_clock.h"
#include "test_results/pupil_results.h"
#include "test_results/system_names.h"
#include "test_window/bolk_prazno.h"
#include "test_window/random_source.h"
#include "window/main_window.h"
#include "window/pupil_name_window.h"
#include "window/widget_mirror.h"
#include "window_model/window_texts.h"

namespace marvolin {
namespace {

// Asked before QApplication is made, because Qt aborts the process when it can connect to no
// platform. An empty variable counts as unset, and a value is not tried out: DISPLAY=":0" passes
// even if nothing answers there.
bool HasDisplay() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
  return set(platform) || set(x11) || set(wayland);
#else
  return true;
#endif
}

// A string_view need not end in a null character, so the precision in "%.*s" bounds what is
// printed.
void ReportNoDisplay(std::string_view program_name) {
  std::fprintf(stderr, "%.*s: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
               static_cast<int>(program_name.size()), program_name.data());
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(std::string_view program_name) {
  // QApplication keeps a reference to these for its whole life.
  static std::string name;
  static int argc = 1;
  static char* argv[] = {nullptr, nullptr};
  // Assigning may move the string's buffer, so argv[0] is taken only afterwards, and the name must
  // not change again while the application lives.
  name = program_name;
  argv[0] = name.data();
  auto app = std::make_unique<QApplication>(argc, argv);
  // X11 takes the window's class from argv[0]; Wayland takes the app id from this.
  QGuiApplication::setDesktopFileName(QString::fromStdString(name));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QIcon icon;  // loaded lazily, when the window manager asks for it
  icon.addFile(QStringLiteral(":/icons/marvolin-16.png"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/icons/marvolin-32.png"), QSize(32, 32));
  QApplication::setWindowIcon(icon);
  return app;
}

// Needs the application object, which knows the program's folder. From /media/stick, "marks" gives
// /media/stick/marks and "../marks" gives /media/marks. The cleaning works on the text alone, so
// the folder need not exist.
std::string ResultsFolderPath(std::string_view folder) {
  const QString path = QDir::fromNativeSeparators(ToQString(folder));
  if (QDir::isAbsolutePath(path)) {
    return QDir::toNativeSeparators(QDir::cleanPath(path)).toStdString();
  }
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(path);
  return QDir::toNativeSeparators(QDir::cleanPath(beside)).toStdString();
}

// A `results` that is given must have its handover set, since it is dereferenced below. Returns 0
// when the name window is rejected, otherwise the event loop's exit code.
int RunTest(const BankSource& bank, const ResultsRun* results) {
  PupilEntry pupil;
  if (results != nullptr) {
    PupilNameWindow names(bank.settings[SettingsIndex(SettingsRow::kTitle)]);
    if (names.exec() != QDialog::Accepted) {
      return 0;
    }
    pupil = names.Entry();
  }
  ClockRandom random;
  // The window keeps a reference to the form, so the form is declared first and destroyed after
  // it.
  BOLK_Prazno form(bank, random);
  MainWindow window(form);
  SystemClock clock;
  SystemNameSource computer;
  std::optional<PupilResults> pupil_results;
  if (results != nullptr) {
    AttemptFacts facts;
    facts.test = results->test;
    facts.program_version = std::string(kProgramVersion);
    pupil_results.emplace(std::move(facts), clock, computer, *results->handover);
    pupil_results->Begin(pupil);
    window.CollectResults(*pupil_results, results->folder);
  }
  window.show();
  if (results != nullptr) {
    // The pupil's keys went to the name window a moment ago: they come here now.
    window.activateWindow();
  }
  return QApplication::exec();
}

int RunProgram(const BankSource& bank, std::string_view program_name, const TestEdition& edition,
               std::string_view bank_digest) {
  if (!HasDisplay()) {
    ReportNoDisplay(program_name);
    return 1;
  }
  const std::unique_ptr<QApplication> app = StartApplication(program_name);
  if (!edition.results) {
    return RunTest(bank);
  }
  SystemClock clock;
  const std::string own_folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
  FolderHandover handover(*edition.results, results::PathFromUtf8(own_folder), results::DefaultOutboxBase(), clock,
                          [](const results::Attempt& attempt) { return results::ResultCode(attempt); });
  // The fields are filled by position: name, title, version, digest. The folder path made here is
  // the wording for the pupil; the handover got its settings and the program's own folder
  // separately.
  const ResultsRun run{{edition.name, std::string(bank.settings[SettingsIndex(SettingsRow::kTitle)]), edition.version,
                        std::string(bank_digest)},
                       ResultsFolderPath(edition.results->folder),
                       &handover};
  return RunTest(bank, &run);
}

// Writes to stderr first, so the message gets out even where no box can be shown.
int ReportDamagedProgram(std::string_view program_name) {
  std::fprintf(stderr, "%.*s: the program's file is damaged: copy it again\n", static_cast<int>(program_name.size()),
               program_name.data());
  if (!HasDisplay()) {
    ReportNoDisplay(program_name);
    return 1;
  }
  const std::unique_ptr<QApplication> app = StartApplication(program_name);
  QMessageBox box(
      QMessageBox::Critical, QString::fromUtf8(texts::kDamagedProgramTitle.data(), texts::kDamagedProgramTitle.size()),
      QString::fromUtf8(texts::kDamagedProgramMessage.data(), texts::kDamagedProgramMessage.size()), QMessageBox::Ok);
  box.exec();
  return 1;
}

}  // namespace marvolin
