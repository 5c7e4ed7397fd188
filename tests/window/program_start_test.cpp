// Started by ctest with the toolkit's own options on the command line (see
// tests/CMakeLists.txt): a style sheet, another style, right-to-left, a window
// title and another platform. The environment's QT_QPA_PLATFORM still holds:
// the environment is not the command line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bank/bank_source.h"
#include "support/test_random.h"
#include "test_window/bolk_prazno.h"
#include "window/main_window.h"
#include "window/program.h"
#include "window/widget_mirror.h"
#include "window_model/design.h"

namespace marvolin {
namespace {

std::vector<std::string> OwnCommandLine() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string all{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::string> words;
  std::string word;
  for (char ch : all) {
    if (ch == '\0') {
      words.push_back(word);
      word.clear();
    } else {
      word.push_back(ch);
    }
  }
  return words;
}

TEST(ProgramStart, TheToolkitHearsNothingOfTheCommandLine) {
  const std::vector<std::string> own = OwnCommandLine();
  ASSERT_NE(std::find(own.begin(), own.end(), "-stylesheet"), own.end()) << "started without the options";
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // The name a test's program is built with is all the toolkit is told.
  const auto app = StartApplication("marvolin-algebra.7");
  EXPECT_EQ(QCoreApplication::arguments(), QStringList{QStringLiteral("marvolin-algebra.7")});
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("marvolin-algebra.7"));
  EXPECT_TRUE(app->styleSheet().isEmpty());
  EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));

  FixedDraws draws({0.0F});
  BOLK_Prazno form(BuiltInBank(), draws);
  MainWindow window(form);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QString caption = ToQString(DesignControls().caption);
  EXPECT_EQ(window.windowTitle(), caption);
  EXPECT_EQ(window.windowHandle()->title(), caption);

  // The sheet would paint every widget in (1, 2, 3); the design's colours stand.
  const QImage frame = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int sheet_pixels = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      sheet_pixels += frame.pixel(x, y) == qRgb(1, 2, 3) ? 1 : 0;
    }
  }
  EXPECT_EQ(sheet_pixels, 0);
  const QPoint free_spot = window.centralWidget()->mapTo(&window, QPoint(2, 2));
  EXPECT_EQ(frame.pixelColor(free_spot), QColor(192, 192, 255));
}

}  // namespace
}  // namespace marvolin
