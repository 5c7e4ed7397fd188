// Time from the start of main to the first frame painted, for a bare Qt
// window of the same size and for the program's window. Run each in its own
// process: `first_frame bare` or `first_frame marvolin`.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "bank/bank_source.h"
#include "run/bolk_prazno.h"
#include "run/random_source.h"
#include "window/main_window.h"

namespace {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QElapsedTimer& clock) : clock_(clock) {}
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint && elapsed_ns_ < 0) {
      elapsed_ns_ = clock_.nsecsElapsed();
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }
  [[nodiscard]] qint64 Elapsed() const { return elapsed_ns_; }

 private:
  QElapsedTimer& clock_;
  qint64 elapsed_ns_ = -1;
};

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer clock;
  clock.start();
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  FirstPaint probe(clock);

  marvolin::ClockRandom random;
  std::unique_ptr<marvolin::BOLK_Prazno> form;
  std::unique_ptr<QMainWindow> window;
  if (bare) {
    window = std::make_unique<QMainWindow>();
    auto* client = new QWidget(window.get());
    client->setFixedSize(727, 463);
    window->setCentralWidget(client);
  } else {
    form = std::make_unique<marvolin::BOLK_Prazno>(marvolin::BuiltInBank(), random);
    window = std::make_unique<marvolin::MainWindow>(*form);
  }
  window->centralWidget()->installEventFilter(&probe);
  window->show();
  QApplication::exec();
  std::printf("%s %.3f ms\n", bare ? "bare" : "marvolin", static_cast<double>(probe.Elapsed()) / 1e6);
  return 0;
}
