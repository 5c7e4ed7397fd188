#pragma once

#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "bank/bank_source.h"
#include "support/test_random.h"
#include "test_window/bolk_prazno.h"
#include "window/main_window.h"

namespace marvolin::testing {

// A shown main window over a bank, with steered draws.
class ShownWindow {
 public:
  ShownWindow(const BankSource& source, std::vector<float> draws)
      : draws_(std::move(draws)), form_(source, draws_), window_(std::make_unique<MainWindow>(form_)) {
    window_->show();
    window_->activateWindow();
    // Up to the first frame and the figure decoded just after it.
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window_.get());
    QTest::qWait(1);
  }
  MainWindow& window() { return *window_; }
  BOLK_Prazno& form() { return form_; }

 private:
  FixedDraws draws_;
  BOLK_Prazno form_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace marvolin::testing
