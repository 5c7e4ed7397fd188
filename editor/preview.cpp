#include "editor/preview.h"

#include <QApplication>
#include <QFont>
#include <QObject>
#include <memory>

#include "bank/bank_layout.h"
#include "test_window/bolk_prazno.h"
#include "test_window/random_source.h"
#include "window/main_window.h"

namespace marvolin::editor {
namespace {

// What the window runs over; it outlives the window, which refers to it.
struct PreviewRun : QObject {
  explicit PreviewRun(const BankDocument& bank) : layout(LayOut(bank)), view(layout), form(view.Source(), random) {}
  BankLayout layout;
  BankSourceView view;
  ClockRandom random;
  BOLK_Prazno form;
};

}  // namespace

QWidget* OpenPreview(const BankDocument& bank, QWidget* parent) {
  auto* run = new PreviewRun(bank);
  // The test window makes its font the program's; the editor keeps the
  // system's, which the teacher may have made larger.
  const QFont editor_font = QApplication::font();
  auto* window = new MainWindow(run->form, parent);
  QApplication::setFont(editor_font);
  window->KeepProgramOnExit();
  window->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(window, &QObject::destroyed, run, &QObject::deleteLater);
  window->show();
  return window;
}

}  // namespace marvolin::editor
