// Time from the start of main to the first frame painted, for a bare Qt
// window of the same size (a menu and one label) and for the program's window.
// Run each in its own process: `first_frame bare` or `first_frame marvolin`.
// The third word printed is the system's monotonic clock at that frame, in
// nanoseconds, so that a caller can time the whole process from its start.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "bank/bank_source.h"
#include "test_window/bolk_prazno.h"
#include "test_window/random_source.h"
#include "window/main_window.h"
#include "window/program.h"

namespace {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QElapsedTimer& clock) : clock_(clock) {}
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint && elapsed_ns_ < 0) {
      elapsed_ns_ = clock_.nsecsElapsed();
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      stamp_ns_ = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }
  [[nodiscard]] qint64 Elapsed() const { return elapsed_ns_; }
  [[nodiscard]] long long Stamp() const { return stamp_ns_; }

 private:
  QElapsedTimer& clock_;
  qint64 elapsed_ns_ = -1;
  long long stamp_ns_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer clock;
  clock.start();
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  // The program's own start, its icon included; the bare window the same style.
  std::unique_ptr<QApplication> app;
  if (bare) {
    app = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  } else {
    app = marvolin::StartApplication("marvolin");
  }
  FirstPaint probe(clock);

  marvolin::ClockRandom random;
  std::unique_ptr<marvolin::BOLK_Prazno> form;
  std::unique_ptr<QMainWindow> window;
  if (bare) {
    window = std::make_unique<QMainWindow>();
    window->menuBar()->addAction(QStringLiteral("Изход"));
    auto* client = new QWidget(window.get());
    client->setFixedSize(727, 463);
    auto* label = new QLabel(QStringLiteral("БОЛК - Марволин"), client);
    label->move(200, 8);
    window->setCentralWidget(client);
  } else {
    form = std::make_unique<marvolin::BOLK_Prazno>(marvolin::BuiltInBank(), random);
    window = std::make_unique<marvolin::MainWindow>(*form);
  }
  window->centralWidget()->installEventFilter(&probe);
  window->show();
  QApplication::exec();
  std::printf("%s %.3f %lld\n", bare ? "bare" : "marvolin", static_cast<double>(probe.Elapsed()) / 1e6, probe.Stamp());
  return 0;
}
