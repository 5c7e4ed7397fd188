// The table of the signs the pupils' window's font has, against the font
// itself as Qt reads it: a new release of fonts-liberation2 that adds or
// drops glyphs fails here until shipped_tools/window_font_ranges.py is run
// again.
#include "text/window_font.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

namespace marvolin {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf";

TEST(WindowFontTest, TheTableHasEveryGlyphOfTheFontAndNoOther) {
  ASSERT_TRUE(std::filesystem::exists(kFont)) << kFont << ": install fonts-liberation2";
  const QRawFont font(QString::fromUtf8(kFont), 12);
  ASSERT_TRUE(font.isValid());
  std::vector<std::string> differ;
  int covered = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    // Surrogates are no characters, and Qt lays out a tab itself, glyph or
    // none; the window shows neither.
    if ((c >= 0xD800 && c <= 0xDFFF) || c == '\t') {
      continue;
    }
    const bool has = font.supportsCharacter(static_cast<uint>(c));
    covered += has ? 1 : 0;
    if (WindowFontHasGlyph(c) != has && differ.size() < 20) {
      differ.push_back(QString::number(static_cast<uint>(c), 16).toStdString());
    }
  }
  EXPECT_GT(covered, 2000);
  EXPECT_TRUE(differ.empty()) << "code points the table and the font disagree on: " << ::testing::PrintToString(differ);
}

// Where no Times New Roman is installed, as on the pupils' Debian computers,
// the window's families come to Liberation Serif, the font of the table.
TEST(WindowFontTest, TheWindowsFamiliesComeToLiberationSerif) {
  if (QFontDatabase::families().contains(QStringLiteral("Times New Roman"))) {
    GTEST_SKIP() << "this computer has Times New Roman, which the window takes first";
  }
  QFont font;
  font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Serif"));
}

TEST(WindowFontTest, TheSignsATextHoldsThatTheFontLacksEachOnce) {
  struct Case {
    const char* text;
    const char* outside;
  };
  const std::vector<Case> cases = {
      {"c² = a² + b², √2 ≈ 1,41, 30°, „а“ – б", ""},
      {"∠A = ∠B", "∠"},
      {"∠A, ∡B, ∠C, 😀", "∠∡😀"},
      {"мека\u00ADта", ""},  // a soft hyphen is no sign
      {"a\u200Db\uFE0F\u2060", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NotInWindowFont(c.text), c.outside) << c.text;
  }
}

}  // namespace
}  // namespace marvolin

int main(int argc, char** argv) {
  // The font database needs a platform; no window is shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
