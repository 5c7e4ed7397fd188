#pragma once

#include <QApplication>
#include <memory>
#include <vector>

#include "bank/bank_source.h"
#include "run/bolk_prazno.h"
#include "run/random_source.h"
#include "window/main_window.h"

namespace marvolin::testing {

// A shown main window over a bank, with steered draws.
class ShownWindow {
 public:
  ShownWindow(const BankSource& source, std::vector<float> draws)
      : draws_(std::move(draws)), form_(source, draws_), window_(std::make_unique<MainWindow>(form_)) {
    window_->show();
    window_->activateWindow();
    QApplication::processEvents();
  }
  MainWindow& window() { return *window_; }
  BOLK_Prazno& form() { return form_; }

 private:
  FixedDraws draws_;
  BOLK_Prazno form_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace marvolin::testing
