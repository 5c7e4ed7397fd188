/*
 * Checks how the window looks when it opens: places, sizes, colours, captions, the menu and which
 * controls are visible. Most tests open the built-in bank and read the widgets straight away,
 * while the title test builds a bank of its own to get a caption full of markup. Geometry is
 * compared in whole pixels, so a change in the conversion from design units or in the size of the
 * window shows up here.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "bank/bank_source.h"
#include "build_settings.h"
#include "support/fixture_bank.h"
#include "window/widget_mirror.h"
#include "window_fixture.h"

namespace marvolin::testing {
namespace {

// The role differs between kinds of widget, so each is asked for its own instead of a fixed
// palette entry.
QColor Background(const QWidget* widget) { return widget->palette().color(widget->backgroundRole()); }

TEST(Layout, ControlsStandAtTheirDesignPlaces) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  // The pixels are left, top, width and height, counted from the widget's parent: the option
  // buttons are measured from the corner of the frame, the others from that of the widget they
  // stand in. Hidden controls such as Text2(5) have a geometry too and can be checked without
  // being shown.
  struct Case {
    const char* name;
    QWidget* widget;
    QRect pixels;
  };
  for (const Case& c :
       {Case{"Command1(0)", w.Command1(0), {16, 8, 105, 19}}, Case{"Command1(1)", w.Command1(1), {600, 8, 105, 19}},
        Case{"Text2(0)", w.Text2(0), {8, 32, 709, 51}}, Case{"Text2(5)", w.Text2(5), {688, 88, 36, 67}},
        Case{"Option1(0) in the frame", w.Option1(0), {24, 8, 120, 19}},
        Case{"Option1(4) in the frame", w.Option1(4), {664, 8, 40, 19}},
        Case{"Picture2", w.Picture2(), {8, 320, 225, 137}}, Case{"Text1(0)", w.Text1(0), {240, 320, 481, 137}},
        Case{"Label1(1)", w.Label1(1), {504, 293, 209, 19}}}) {
    EXPECT_EQ(c.widget->geometry(), c.pixels) << c.name;
  }
  EXPECT_EQ(w.centralWidget()->size(), QSize(727, 463));
  EXPECT_EQ(Background(w.Command1(0)), QColor(255, 128, 0));
  EXPECT_EQ(Background(w.Command2(0)), QColor(128, 128, 255));
  EXPECT_EQ(Background(w.Label1(2)), QColor(255, 192, 128));
  EXPECT_EQ(Background(w.Frame1()), QColor(128, 128, 255));
  EXPECT_EQ(Background(w.Option1(0)), QColor(0, 255, 0));
  EXPECT_EQ(Background(w.centralWidget()), QColor(192, 192, 255));
  EXPECT_EQ(w.windowTitle(), ToQString(kMakerAddress) + QStringLiteral("    БОЛК - Марволин"));
  EXPECT_EQ(w.Label1(0)->text(), QStringLiteral("БОЛК по Геометрия - правоъгълен триъгълник"));
  EXPECT_TRUE(w.Label1(0)->alignment() & Qt::AlignHCenter);
  EXPECT_EQ(w.font().pointSize(), 12);
  // The first family is the one asked for, whether or not the machine has it. value(0) gives an
  // empty string for an empty list, so the check fails instead of reading out of range.
  EXPECT_EQ(w.font().families().value(0), QStringLiteral("Times New Roman"));
}

// A label that took the title for rich text would draw "<b>" as bold and
// swallow the tags; the examinee must see the title as the teacher typed it.
TEST(Layout, TheTitleIsShownAsTypedEvenWhenItLooksLikeMarkup) {
  const std::string title = "<b>Тест</b> &amp; <i>проба</i>";
  BankDocument document = NumberedBank(4);
  document.settings = Settings({}, title);
  // The title has to be in the document before the bank is built from it. The bank is declared
  // before the window and therefore outlives it.
  const FixtureBank bank(document);
  ShownWindow shown(bank.Source(), {0.0F});
  QLabel* label = shown.window().Label1(0);
  // text() returns the string as it was set in either format, so this check alone would not notice
  // rich text; the size comparison below does.
  EXPECT_EQ(label->text(), QString::fromStdString(title));
  // A reference label with the same font, forced to plain text. Rich text would leave out the tags
  // and turn "&amp;" into one character, giving a different size hint.
  QLabel plain;
  plain.setFont(label->font());
  plain.setText(QString::fromStdString(title));
  plain.setTextFormat(Qt::PlainText);
  EXPECT_EQ(label->sizeHint(), plain.sizeHint()) << "the title was laid out as rich text";
}

TEST(Layout, TheWindowKeepsItsSize) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  const QSize size = shown.window().size();
  // Asks for a larger window and lets pending events run, so that a late resize would be seen.
  // Equal minimum and maximum sizes are what hold the window.
  shown.window().resize(size + QSize(200, 100));
  QApplication::processEvents();
  EXPECT_EQ(shown.window().size(), size);
  EXPECT_EQ(shown.window().minimumSize(), shown.window().maximumSize());
}

TEST(Layout, MenuBarHoldsExitThenAuthor) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  const QList<QAction*> actions = shown.window().menuBar()->actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions[0]->text(), QStringLiteral("Изход"));
  EXPECT_EQ(actions[1]->text(), QStringLiteral("Автор"));
  // The entry has no submenu, so choosing it in the bar is the command itself.
  EXPECT_EQ(actions[0]->menu(), nullptr);
}

TEST(Layout, StartsOnTheFirstRowOfTheShippedTest) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  // The first question has four options: slots A to D are visible with their texts, and the fifth
  // button and its box are hidden.
  for (int s = 0; s < 4; ++s) {
    EXPECT_TRUE(w.Option1(s)->isVisible() && w.Text2(s + 1)->isVisible()) << "slot " << s;
    EXPECT_FALSE(w.Option1(s)->isChecked());
  }
  EXPECT_FALSE(w.Option1(4)->isVisible());
  EXPECT_FALSE(w.Text2(5)->isVisible());
  EXPECT_FALSE(w.Text2(6)->isVisible());
  EXPECT_FALSE(w.Command2(1)->isVisible());
  EXPECT_FALSE(w.Label1(3)->isVisible());
  EXPECT_EQ(w.Label1(2)->text(), QStringLiteral("Въведени отговори: 0/21"));
  // Red stands for a row without an answer; marking an option turns the strip green.
  EXPECT_EQ(Background(w.Picture1()), QColor(255, 0, 0));
  EXPECT_TRUE(w.Text1(0)->toPlainText().startsWith(QStringLiteral("Това е  Марволин")));
  EXPECT_TRUE(w.Text1(0)->hasFocus());
  EXPECT_EQ(w.Text2(0)->accessibleName(), QStringLiteral("Въпрос 1 от 21"));
  EXPECT_EQ(w.Text2(3)->accessibleName(), QStringLiteral("Отговор C"));
}

TEST(Layout, ShapesKeepTheirFractionalEdgesTouching) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  for (int press = 0; press < 7; ++press) {
    QTest::mouseClick(w.Command1(0), Qt::LeftButton);
  }
  // QRect::right() is the last pixel inside the shape, so right() + 1 is the first one after it.
  // Equality with the neighbour's left edge means neither a gap nor an overlap, even where the
  // design position falls between two pixels.
  EXPECT_EQ(w.Shape1(0)->geometry().right() + 1, w.Shape1(1)->geometry().left());
  // At 15 twips to a pixel, 10525 twips are 701.67 pixels, rounded to 702.
  EXPECT_EQ(w.Shape1(1)->geometry().right() + 1, 702);  // 10525 twips
  EXPECT_EQ(w.Shape1(0)->geometry().left(), 16);
}

}  // namespace
}  // namespace marvolin::testing
