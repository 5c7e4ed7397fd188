// Time from a user event to the window fully repainted: a scripted run of
// clicks on the option buttons and on "Напред" and "Назад", each followed by a
// synchronous repaint of the whole window. A bare window's repaint, and the
// program's window repainted with nothing changed, are printed beside it.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "bank/bank_source.h"
#include "test_window/bolk_prazno.h"
#include "test_window/random_source.h"
#include "window/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

void Settle(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, ms);
  }
}

double TimeMs(const std::function<void()>& step) {
  const auto start = Clock::now();
  step();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Print(const char* name, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const auto at = [&ms](double share) {
    return ms[static_cast<std::size_t>(share * static_cast<double>(ms.size() - 1))];
  };
  std::printf("%-16s median %.3f ms  p90 %.3f ms  over %zu\n", name, at(0.5), at(0.9), ms.size());
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  constexpr int kPasses = 5;

  QMainWindow bare;
  auto* client = new QWidget(&bare);
  client->setFixedSize(727, 463);
  bare.setCentralWidget(client);
  bare.show();

  marvolin::ClockRandom random;
  marvolin::BOLK_Prazno form(marvolin::BuiltInBank(), random);
  marvolin::MainWindow window(form);
  window.show();
  // Up to the first frame and the first figure decoded after it.
  Settle(200);

  std::vector<double> bare_ms;
  std::vector<double> still_ms;
  for (int i = 0; i < 40 * kPasses; ++i) {
    bare_ms.push_back(TimeMs([&bare] { bare.repaint(); }));
    still_ms.push_back(TimeMs([&window] { window.repaint(); }));
  }

  std::vector<double> event_ms;
  std::vector<double> option_ms;
  std::vector<double> page_ms;
  const auto press = [&](QAbstractButton* button, std::vector<double>& kind) {
    const double ms = TimeMs([&window, button] {
      button->click();
      window.repaint();
    });
    kind.push_back(ms);
    event_ms.push_back(ms);
  };
  const int rows = form.State().QuestionCount;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int r = 0; r < rows; ++r) {
      press(window.Option1((r + pass) % 4), option_ms);
      press(window.Command1(0), page_ms);
    }
    for (int r = 0; r < rows; ++r) {
      press(window.Command1(1), page_ms);
      press(window.Option1((r + pass + 1) % 4), option_ms);
    }
  }

  Print("bare window", bare_ms);
  Print("unchanged window", still_ms);
  Print("event to repaint", event_ms);
  Print("  option click", option_ms);
  Print("  page", page_ms);
  return 0;
}
