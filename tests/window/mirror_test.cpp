/*
 * Drives a shown main window with clicks and menu triggers and compares its widgets with the
 * form's view of its controls. ExpectMirrored does the comparing, and the first test calls it
 * along a run from start to review. The other two tests look at what an update must leave alone:
 * the scroll position of an unchanged text and a figure already decoded. Each test builds its own
 * ShownWindow, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <map>
#include <string>

#include "bank/bank_source.h"
#include "window/widget_mirror.h"
#include "window_fixture.h"

namespace marvolin::testing {
namespace {

// QPlainTextEdit gives its lines back with "\n" alone, so the model's "\r\n" is folded before the
// two are compared.
QString Shown(const std::string& text) { return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QColor Background(const QWidget* widget) { return widget->palette().color(widget->backgroundRole()); }

QColor Colour(Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

// Every widget against its model, after an event.
void ExpectMirrored(ShownWindow& shown, const std::string& after) {
  MainWindow& w = shown.window();
  const Controls& c = shown.form().View();
  for (int i = 0; i < 7; ++i) {
    // isHidden tells the widget's own flag; isVisible would also depend on its parents being
    // shown.
    EXPECT_EQ(w.Text2(i)->isHidden(), !c.Text2[i].visible) << after << ": Text2(" << i << ")";
    // A hidden box is not held to the model's text.
    if (c.Text2[i].visible) {
      EXPECT_EQ(w.Text2(i)->toPlainText(), Shown(c.Text2[i].text)) << after << ": Text2(" << i << ")";
    }
  }
  EXPECT_EQ(w.Text1(0)->toPlainText(), Shown(c.Text1[0].text)) << after;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w.Label1(i)->text(), ToQString(c.Label1[i].caption)) << after << ": Label1(" << i << ")";
    EXPECT_EQ(w.Label1(i)->isHidden(), !c.Label1[i].visible) << after << ": Label1(" << i << ")";
  }
  for (int s = 0; s < 5; ++s) {
    const OptionButton& model = c.Option1[s];
    EXPECT_EQ(w.Option1(s)->isChecked(), model.selected) << after << ": Option1(" << s << ")";
    EXPECT_EQ(w.Option1(s)->isHidden(), !model.visible) << after << ": Option1(" << s << ")";
    EXPECT_EQ(w.Option1(s)->isEnabled(), model.enabled) << after << ": Option1(" << s << ")";
    EXPECT_EQ(Background(w.Option1(s)), Colour(model.colour)) << after << ": Option1(" << s << ")";
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(w.Command1(i)->isHidden(), !c.Command1[i].visible) << after << ": Command1(" << i << ")";
    EXPECT_EQ(w.Shape1(i)->geometry(), ToPixels(c.Shape1[i].bounds)) << after << ": Shape1(" << i << ")";
    EXPECT_EQ(w.Shape2(i)->geometry(), ToPixels(c.Shape2[i].bounds)) << after << ": Shape2(" << i << ")";
  }
  EXPECT_EQ(w.Command2(0)->isEnabled(), c.Command2[0].enabled) << after;
  EXPECT_EQ(Background(w.Picture1()), Colour(c.Picture1.colour)) << after;
  EXPECT_EQ(w.Picture2()->pixmap().isNull(), c.Picture2.image.empty()) << after;
}

TEST(Mirror, TheWidgetsFollowTheModelThroughAWholeRun) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  const int n = shown.form().State().QuestionCount;
  ExpectMirrored(shown, "start");
  for (int r = 0; r < n; ++r) {
    // A radio button takes clicks only on its indicator and label, so the click goes near the left
    // edge, not to the centre that QTest uses by default.
    QTest::mouseClick(w.Option1(r % 4), Qt::LeftButton, {}, QPoint(8, 8));
    ExpectMirrored(shown, "option on row " + std::to_string(r));
    QTest::mouseClick(w.Command1(0), Qt::LeftButton);
    ExpectMirrored(shown, "forward from row " + std::to_string(r));
  }
  for (int r = n - 1; r > 0; r -= 3) {
    QTest::mouseClick(w.Option1((r + 1) % 4), Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(w.Command1(1), Qt::LeftButton);
    ExpectMirrored(shown, "back from row " + std::to_string(r));
  }
  w.Autor()->trigger();
  ExpectMirrored(shown, "Author");
  QTest::mouseClick(w.Command2(0), Qt::LeftButton);
  ExpectMirrored(shown, "evaluation");
  w.Autor()->trigger();
  ExpectMirrored(shown, "Author in review");
}

TEST(Mirror, AnUnchangedTextBoxKeepsItsScrollPosition) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  QScrollBar* bar = w.Text1(0)->verticalScrollBar();
  // setValue stops at the maximum, so the text must be long enough to scroll past 2 or the last
  // check could not hold.
  ASSERT_GT(bar->maximum(), 2);
  bar->setValue(2);
  QTest::mouseClick(w.Option1(1), Qt::LeftButton, {}, QPoint(8, 8));
  // Forward and back again updates the window twice. Setting the text anew, even to the same text,
  // would send the bar back to the top.
  QTest::mouseClick(w.Command1(0), Qt::LeftButton);
  QTest::mouseClick(w.Command1(1), Qt::LeftButton);
  EXPECT_EQ(bar->value(), 2);
}

TEST(Mirror, EachFigureIsDecodedOnce) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  // A reference, so CurrentRow is read afresh after each click.
  const RunState& state = shown.form().State();
  // The cache key names one decoded picture: a second decode makes a new one.
  std::map<int, qint64> first_seen;
  for (int pass = 0; pass < 2; ++pass) {
    for (int step = 0; step < state.QuestionCount; ++step) {
      const int r = state.CurrentRow;
      const int q = static_cast<int>(state.List2[kQuestionOrder].Value(r));
      // The guessing check's extra question shows question 1's figure.
      const int figure = q == state.QuestionCount - 1 ? 0 : q;
      const QPixmap pixmap = w.Picture2()->pixmap();
      if (!pixmap.isNull()) {
        // emplace leaves an existing entry alone: fresh is true at the first sight of a figure,
        // and later sights are compared with the key stored then.
        const auto [seen, fresh] = first_seen.emplace(figure, pixmap.cacheKey());
        EXPECT_TRUE(fresh || seen->second == pixmap.cacheKey()) << "row " << r << ", pass " << pass;
      }
      QTest::mouseClick(w.Command1(pass == 0 ? 0 : 1), Qt::LeftButton);
    }
  }
  // Also keeps the test from passing when no picture came up at all.
  EXPECT_EQ(first_seen.size(), 19U);  // question 4 has none
}

}  // namespace
}  // namespace marvolin::testing
