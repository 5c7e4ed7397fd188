// Time for the editor's results window to read, check and analyse a folder
// of sealed result files and show its tables: `results_window_reading [FILES]`
// (1,000 by default) prints the median of five readings in milliseconds.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/results_models.h"
#include "editor/results_window.h"
#include "results/result_file.h"

namespace {

namespace fs = std::filesystem;
using marvolin::results::Attempt;
using marvolin::results::Key;

constexpr int kQuestions = 20;

// Every byte is 42. The same key seals the files in main and is given back by the window's lookup,
// so the two must stay the same.
Key BenchKey() {
  Key key{};
  std::fill(key.begin(), key.end(), static_cast<unsigned char>(42));
  return key;
}

// Pupil `i` answers question q with option (i + q) % 4 + 1; option 1 is right.
Attempt PupilAttempt(int i) {
  Attempt a;
  a.test = {"bench", "Бенчмарк", "1.0.0+20270101.080000", std::string(64, 'd')};
  a.pupil_name = "Ученик " + std::to_string(i);
  a.pupil_class = "7" + std::string(i % 2 == 0 ? "а" : "б");
  a.computer = "LAB-" + std::to_string(i % 30);
  a.user = "ucenik";
  a.started = "2027-01-02T09:00:00+02:00";
  a.ended = "2027-01-02T09:21:30+02:00";
  for (int q = 1; q <= kQuestions; ++q) {
    // Pupil 0 picks option 1 on question 4, since (0 + 4) % 4 + 1 = 1. Twenty questions make five
    // full rounds of four, so every pupil has 5 right and 25 percent.
    const int chosen = (i + q) % 4 + 1;
    a.questions.push_back({q, "1234", chosen, chosen == 1});
    a.right += chosen == 1 ? 1 : 0;
  }
  a.total = kQuestions;
  a.percent = 100 * a.right / a.total;
  a.program_version = "1.0.0";
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before QApplication is built, as Qt picks its platform then. A value set by the
  // caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  // atoi gives 0 for a word that is no number, and max turns that, or a negative count, into one
  // file.
  const int files = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  QTemporaryDir scratch;
  const fs::path folder(scratch.path().toStdString());
  for (int i = 0; i < files; ++i) {
    std::ofstream(folder / ("pupil-" + std::to_string(i) + ".marvolin-result"), std::ios::binary)
        << marvolin::results::ResultFileText(PupilAttempt(i), BenchKey(), "0123456789abcdef");
  }
  // The lookup ignores the id and the name, for a single key seals all the files.
  marvolin::editor::ResultsWindow window(
      [](std::string_view, std::string_view) -> std::optional<Key> { return BenchKey(); });
  std::vector<double> times;
  for (int run = 0; run < 5; ++run) {
    QElapsedTimer clock;
    clock.start();
    // The same window opens the same folder each time, so the later readings also replace the
    // tables already shown.
    window.OpenPlaces({folder});
    times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  std::printf("%d files, %d rows: median %.1f ms over %zu readings\n", files, window.Attempts()->rowCount(),
              times[times.size() / 2], times.size());
  // The exit status tells whether the last reading gave one row for each file; the time has no
  // part in it.
  return window.Attempts()->rowCount() == files ? 0 : 1;
}
