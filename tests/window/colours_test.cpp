/*
 * Checks that colours set in the window's palettes are also the ones drawn, and that captions on
 * disabled buttons keep enough contrast. Each test opens the window on the built-in bank, brings
 * it to the wanted state with mouse clicks, reads the palette and then looks at the pixels of a
 * grabbed image, since a style may paint something other than the palette says. Luminance and
 * Contrast turn both kinds of colour into a ratio that can be compared with a threshold.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>

#include "bank/bank_source.h"
#include "window_fixture.h"

namespace marvolin::testing {
namespace {

// Relative luminance and contrast ratio as WCAG 2 defines them.
double Luminance(const QColor& colour) {
  // Scales a channel from 0..255 to 0..1 and undoes its gamma encoding. The three weights add up
  // to 1, so black gives 0, white gives 1 and pure red 0.2126.
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // Taking the larger value first makes the order of the arguments irrelevant, and 0.05 keeps the
  // divisor above zero. Black on white gives 1.05 / 0.05 = 21, and two equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Colours, APictureBoxWithoutAFigureShowsTheTextBoxesBackground) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  const RunState& state = shown.form().State();
  while (state.List2[kQuestionOrder].Value(state.CurrentRow) != 3) {  // question 4 has no figure
    // Ends the test on the last row, where another press has no next row to show and the loop
    // would not finish.
    ASSERT_LT(state.CurrentRow, state.QuestionCount - 1);
    QTest::mouseClick(w.Command1(0), Qt::LeftButton);
  }
  ASSERT_TRUE(w.Picture2()->pixmap().isNull());
  const QColor text_box = w.Text1(0)->viewport()->palette().color(w.Text1(0)->viewport()->backgroundRole());
  const QImage picture = w.Picture2()->grab().toImage();
  const QImage box = w.Text1(0)->viewport()->grab().toImage();
  EXPECT_EQ(picture.pixelColor(picture.rect().center()), text_box);
  EXPECT_EQ(box.pixelColor(box.width() - 4, box.height() - 4), text_box);  // below the last line
  // This is the light blue of the window behind the controls, which would show through if the
  // picture box did not paint its own background.
  EXPECT_NE(picture.pixelColor(picture.rect().center()), QColor(192, 192, 255));
}

TEST(Colours, DisabledOptionCaptionsCanBeReadOnEveryReviewColour) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  // Row 0 answered wrongly: red chosen, green correct, light blue for the rest.
  const int key = shown.form().State().List2[kKeySlot].Row(0)[0] - '0';
  QTest::mouseClick(w.Option1((key + 1) % 4), Qt::LeftButton, {}, QPoint(8, 8));
  QTest::mouseClick(w.Command2(0), Qt::LeftButton);

  // A set, because two of the four slots share the light blue; four backgrounds must collapse to
  // three colours.
  std::set<QRgb> backgrounds;
  for (int s = 0; s < 4; ++s) {
    QRadioButton* button = w.Option1(s);
    ASSERT_FALSE(button->isEnabled()) << "slot " << s;
    const QPalette& palette = button->palette();
    const QColor background = palette.color(QPalette::Disabled, button->backgroundRole());
    const QColor caption = palette.color(QPalette::Disabled, button->foregroundRole());
    backgrounds.insert(background.rgb());
    // For scale: on pure red a black caption reaches 0.2626 / 0.05 = 5.25 and passes, while a
    // white one stays at about 4.0 and fails.
    EXPECT_GE(Contrast(caption, background), 4.5)
        << "slot " << s << ": " << caption.name().toStdString() << " on " << background.name().toStdString();

    // And the caption is drawn in that colour: its darkest pixel reads as well.
    QStyleOptionButton option;
    option.initFrom(button);
    // The search is limited to the caption's area, because a dark outline of the round indicator
    // could otherwise pass for a readable caption.
    const QRect text_area = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    const QImage image = button->grab().toImage();
    // Smoothed glyph edges are blends, so the darkest pixel stands for the caption's colour.
    // Starting from the background means that a caption not drawn at all gives a ratio of 1 and
    // fails.
    QColor darkest = background;
    for (int y = text_area.top(); y <= text_area.bottom(); ++y) {
      // The style's rectangle may reach past the grabbed image, where pixelColor has no valid
      // colour to return.
      for (int x = text_area.left(); x <= std::min(text_area.right(), image.width() - 1); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        darkest = Luminance(pixel) < Luminance(darkest) ? pixel : darkest;
      }
    }
    EXPECT_GE(Contrast(darkest, background), 4.5) << "slot " << s << ": drawn " << darkest.name().toStdString();
  }
  EXPECT_EQ(backgrounds, (std::set<QRgb>{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(192, 192, 255)}));
}

// After the evaluation "Оценяване" is disabled for good; its caption is
// greyed, but in a grey that can still be read on the button, as on Windows.
TEST(Colours, ADisabledButtonsCaptionStaysReadable) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  // An evaluation without any answers is enough to disable the button.
  QTest::mouseClick(w.Command2(0), Qt::LeftButton);
  QPushButton* button = w.Command2(0);
  ASSERT_FALSE(button->isEnabled());
  const QPalette& palette = button->palette();
  const QColor background = palette.color(QPalette::Disabled, QPalette::Button);
  const QColor caption = palette.color(QPalette::Disabled, QPalette::ButtonText);
  EXPECT_NE(caption, palette.color(QPalette::Active, QPalette::ButtonText)) << "a disabled caption looks disabled";
  EXPECT_GE(Contrast(caption, background), 3.0)
      << caption.name().toStdString() << " on " << background.name().toStdString();
  // The darkest pixel of the caption, as drawn, reads as well.
  const QImage image = button->grab().toImage();
  QColor darkest = background;
  for (int y = 0; y < image.height(); ++y) {
    // Leaves out four columns at either side, so that the button's left and right edges are not
    // taken for the caption.
    for (int x = 4; x < image.width() - 4; ++x) {
      const QColor pixel = image.pixelColor(x, y);
      darkest = Luminance(pixel) < Luminance(darkest) ? pixel : darkest;
    }
  }
  EXPECT_GE(Contrast(darkest, background), 3.0) << "drawn " << darkest.name().toStdString();
}

}  // namespace
}  // namespace marvolin::testing
