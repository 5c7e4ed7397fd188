/*
 * Drives the test window with simulated mouse clicks, key presses and accessibility actions, and
 * checks what the widgets show against the run state behind the form. Every test opens its own
 * ShownWindow on the built-in bank with the same draw list, so no test leans on what another left
 * behind. Where a right answer is needed, KeySlot goes from the current row through the question
 * order and the bank to the option on view. Exit and close are checked by the bank being gone.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "bank/bank_source.h"
#include "build_settings.h"
#include "window/widget_mirror.h"
#include "window_fixture.h"

namespace marvolin::testing {
namespace {

// Reads the colour the widget's palette holds for its background role, not a painted pixel, so it
// tells what was set on the widget.
QColor Background(const QWidget* widget) { return widget->palette().color(widget->backgroundRole()); }

// The point lies 8 pixels from the left edge at half height: a radio button takes a click only on
// its indicator and label, and the middle of a wide button can miss both.
void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2)); }

// Slot showing the correct option of the current row, read from the bank.
int KeySlot(ShownWindow& shown) {
  const RunState& state = shown.form().State();
  // The order list turns the row on view into a zero-based question index, which is also the row
  // of that question's key text.
  const int q = static_cast<int>(state.List2[kQuestionOrder].Value(state.CurrentRow));
  const std::string& key = shown.form().Bank()->List1(0).Row(q);
  for (int s = 0; s < 5; ++s) {
    // Text2[0] is the question box, so the text of option s stands in Text2[s + 1]. A hidden slot
    // is passed over even if its text matches.
    if (shown.form().View().Option1[s].visible && shown.form().View().Text2[s + 1].text == key) {
      return s;
    }
  }
  // No visible option carries the key; callers must check for this before using the result as a
  // slot.
  return -1;
}

TEST(Interaction, AClickOnAnOptionMarksTheRow) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  Click(w.Option1(1));
  EXPECT_EQ(shown.form().OptionClicks(), 1U);
  EXPECT_TRUE(w.Option1(1)->isChecked());
  EXPECT_EQ(Background(w.Picture1()), QColor(0, 255, 0));
  EXPECT_EQ(w.Label1(2)->text(), QStringLiteral("Въведени отговори: 1/21"));

  // A second choice in the same row moves the mark from slot 1 to slot 3. The row is already
  // counted, so the total stays at 1/21.
  Click(w.Option1(3));
  EXPECT_TRUE(w.Option1(3)->isChecked());
  EXPECT_FALSE(w.Option1(1)->isChecked());
  // The mark is kept as the zero-based slot in text form: "3" is the fourth button.
  EXPECT_EQ(shown.form().State().List2[kMarkedSlot].Row(0), "3");
  EXPECT_EQ(w.Label1(2)->text(), QStringLiteral("Въведени отговори: 1/21"));
}

TEST(Interaction, ASelectionFromCodeRunsTheHandlerOnce) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  Click(w.Option1(2));
  // The next row has no answer yet, so slot 2 must lose its mark there; going back has to put it
  // on again from the state.
  Click(w.Command1(0));
  EXPECT_FALSE(w.Option1(2)->isChecked());
  Click(w.Command1(1));
  EXPECT_EQ(shown.form().OptionClicks(), 2U);  // the click and the restore
  EXPECT_TRUE(w.Option1(2)->isChecked());
  EXPECT_EQ(Background(w.Picture1()), QColor(0, 255, 0));
  // The restore runs the click handler a second time but must not count the row twice.
  EXPECT_EQ(shown.form().State().AnsweredCount, 1);
}

TEST(Interaction, TabFollowsTheDesignOrder) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  // The option buttons are one group: Tab enters it once, the arrows move in it.
  const std::vector<QWidget*> expected = {w.Text1(0),    w.Text2(0),    w.Text2(1),   w.Text2(2),
                                          w.Text2(3),    w.Text2(4),    w.Option1(0), w.Command1(0),
                                          w.Command1(1), w.Command2(0), w.Text1(0)};
  // The expected list is a walk starting at this box, so it means nothing if the focus begins
  // elsewhere.
  ASSERT_TRUE(w.Text1(0)->hasFocus());
  std::vector<QWidget*> visited = {QApplication::focusWidget()};
  // Ten presses for eleven entries: the last entry is the first box again, which shows that the
  // order closes into a ring.
  for (std::size_t i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, expected);

  // Back from Text1(0) over Command2(0), Command1(1) and Command1(0), the fourth step lands on the
  // option group.
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  }
  ASSERT_EQ(QApplication::focusWidget(), w.Option1(0));
  QTest::keyClick(w.Option1(0), Qt::Key_Space);
  EXPECT_TRUE(w.Option1(0)->isChecked());
  QTest::keyClick(w.Option1(0), Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), w.Option1(1));
  EXPECT_TRUE(w.Option1(1)->isChecked());
  EXPECT_EQ(shown.form().State().List2[kMarkedSlot].Row(0), "1");
  // Space and the arrow each ran the handler once; taking the focus by Tab ran it not at all.
  EXPECT_EQ(shown.form().OptionClicks(), 2U);
}

TEST(Interaction, KeysStandForClicks) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  // Digit d stands for slot d - 1, so 3 marks slot 2.
  QTest::keyClick(w.Text1(0), Qt::Key_3);
  EXPECT_TRUE(w.Option1(2)->isChecked());
  EXPECT_EQ(w.Label1(2)->text(), QStringLiteral("Въведени отговори: 1/21"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);  // slot E is hidden
  EXPECT_EQ(shown.form().OptionClicks(), 1U);
  EXPECT_TRUE(w.Option1(2)->isChecked());

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
  EXPECT_EQ(shown.form().State().CurrentRow, 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
  EXPECT_EQ(shown.form().State().CurrentRow, 0);
  EXPECT_TRUE(w.Option1(2)->isChecked());
  // Digits from the keypad carry a modifier and must count as plain digits.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::KeypadModifier);
  EXPECT_TRUE(w.Option1(0)->isChecked());
}

TEST(Interaction, AfterEvaluationNothingChangesAnAnswer) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  Click(w.Option1(0));
  Click(w.Command2(0));
  // A copy, because State() gives access to the live state, and comparing that with itself would
  // prove nothing.
  const RunState before = shown.form().State();
  const auto clicks = shown.form().OptionClicks();
  // Slots 0 to 3 are the visible ones; each is tried by mouse and by its digit, Key_1 + s.
  for (int s = 0; s < 4; ++s) {
    EXPECT_FALSE(w.Option1(s)->isEnabled());
    Click(w.Option1(s));
    QTest::keyClick(w.Text1(0), static_cast<Qt::Key>(Qt::Key_1 + s));
  }
  QTest::keyClick(w.Option1(1), Qt::Key_Space);
  QTest::keyClick(w.Text1(0), Qt::Key_PageDown);  // review paging is off
  EXPECT_EQ(shown.form().OptionClicks(), clicks);
  EXPECT_EQ(shown.form().State().List2, before.List2);
  EXPECT_EQ(shown.form().State().CurrentRow, 0);
  EXPECT_TRUE(w.Option1(0)->isChecked());
  // Of the ten stops in the ring before evaluation, the option group, Command1(0) and Command2(0)
  // drop out. Eight presses therefore go round the remaining seven at least once.
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(qobject_cast<QRadioButton*>(QApplication::focusWidget())) << "tab " << i;
  }
  // The button is disabled by now; a second evaluation must not add another result to the label.
  Click(w.Command2(0));
  EXPECT_EQ(w.Label1(1)->text().count(QStringLiteral("Резултат")), 1);
}

TEST(Interaction, AWholeRunThroughTheWindow) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  const int n = shown.form().State().QuestionCount;
  ASSERT_EQ(n, 21);
  for (int r = 0; r < n; ++r) {
    // Row 0 is answered wrongly, every other row rightly.
    const int key = KeySlot(shown);
    ASSERT_GE(key, 0) << "row " << r;
    // The remainder keeps the wrong choice within four slots: key 1 gives 2, key 3 gives 0.
    Click(w.Option1(r == 0 ? (key + 1) % 4 : key));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
  }
  EXPECT_EQ(w.Label1(2)->text(), QStringLiteral("Въведени отговори: 21/21"));
  // The key slot is stored as text with a single digit, so its first character less '0' is the
  // slot number.
  const int key0 = shown.form().State().List2[kKeySlot].Row(0)[0] - '0';
  const int wrong0 = (key0 + 1) % 4;

  // The run stands on its last row here. Evaluation brings row 0 back on view, which is why the
  // checks below use the key and the mark of row 0.
  Click(w.Command2(0));
  // 20/21 is 95.2 percent, shown as a whole number.
  EXPECT_EQ(w.Label1(1)->text(), QStringLiteral("Резултат: 20/21 = 95%"));
  EXPECT_TRUE(w.Label1(3)->isVisible());
  EXPECT_EQ(w.Label1(3)->text(), QStringLiteral("Проверка - Да"));
  EXPECT_FALSE(w.Command1(0)->isVisible());
  EXPECT_FALSE(w.Command2(0)->isEnabled());
  EXPECT_TRUE(w.Option1(wrong0)->isChecked());
  EXPECT_EQ(Background(w.Option1(wrong0)), QColor(255, 0, 0));
  EXPECT_EQ(Background(w.Option1(key0)), QColor(0, 255, 0));
  // Two slots past the key is neither the key nor the marked slot, so it keeps the plain colour.
  EXPECT_EQ(Background(w.Option1((key0 + 2) % 4)), QColor(192, 192, 255));
  EXPECT_EQ(Background(w.Picture1()), QColor(255, 0, 0));
  const int q0 = static_cast<int>(shown.form().State().List2[kQuestionOrder].Value(0));
  // Obqsnenie takes a question number counted from one, while the order list counts from zero.
  const QString first_line = ToQString(shown.form().Bank()->Obqsnenie(q0 + 1).Row(0));
  EXPECT_TRUE(w.Text1(0)->toPlainText().startsWith(first_line + QStringLiteral("\n")));
}

TEST(Interaction, ImagesAreShownAtTheirOwnSizeAndCleared) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  bool saw_image = false;
  bool saw_none = false;
  for (int r = 0; r < shown.form().State().QuestionCount; ++r) {
    const int q = static_cast<int>(shown.form().State().List2[kQuestionOrder].Value(r));
    const QPixmap pixmap = w.Picture2()->pixmap();
    // The index counts from zero, so 3 is question 4. Its row must show an empty picture, not the
    // one left from the row before.
    if (q == 3) {  // question 4 has no figure
      EXPECT_TRUE(pixmap.isNull()) << "row " << r;
      saw_none = true;
    } else {
      EXPECT_EQ(pixmap.size(), QSize(225, 137)) << "row " << r;
      saw_image = true;
    }
    Click(w.Command1(0));
  }
  // Without this the loop could pass having met just one of the two kinds of row.
  EXPECT_TRUE(saw_image && saw_none);
}

TEST(Interaction, MenuCommands) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  const QString message =
      QStringLiteral("За повече информация посетете ") + ToQString(kMakerAddress) + QStringLiteral(".");
  w.Autor()->trigger();
  // Triggered twice to show that the message replaces the text of the box and is not added to it.
  w.Autor()->trigger();
  EXPECT_EQ(w.Text1(0)->toPlainText(), message);
  w.Izhod()->trigger();
  // After exit the form has no bank, so nothing may read questions through it from here on.
  EXPECT_EQ(shown.form().Bank(), nullptr);
  EXPECT_TRUE(shown.form().View().exit_requested);
  EXPECT_FALSE(w.isVisible());
}

TEST(Interaction, ClosingTheWindowEndsTheRunAsExitDoes) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  shown.window().close();
  EXPECT_EQ(shown.form().Bank(), nullptr);
  EXPECT_TRUE(shown.form().View().exit_requested);
}

}  // namespace
}  // namespace marvolin::testing

namespace marvolin::testing {
namespace {

TEST(Accessibility, ControlsCanBeReadAndDrivenByName) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  QAccessibleInterface* question = QAccessible::queryAccessibleInterface(w.Text2(0));
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->text(QAccessible::Name), QStringLiteral("Въпрос 1 от 21"));
  EXPECT_EQ(question->text(QAccessible::Value), w.Text2(0)->toPlainText());

  QAccessibleInterface* option = QAccessible::queryAccessibleInterface(w.Option1(2));
  ASSERT_NE(option, nullptr);
  // The button says its option as the option's box says it, signs in words.
  const QString said = QAccessible::queryAccessibleInterface(w.Text2(3))->textInterface()->text(0, -1);
  EXPECT_EQ(option->text(QAccessible::Name), QStringLiteral("Отговор C: ") + said.simplified());
  // If the spoken and written texts were equal, the option would hold no signs to put in words and
  // the check above would show little.
  EXPECT_NE(said, w.Text2(3)->toPlainText()) << said.toStdString();
  ASSERT_NE(option->actionInterface(), nullptr);
  option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(w.Option1(2)->isChecked());
  EXPECT_EQ(shown.form().State().List2[kMarkedSlot].Row(0), "2");
  EXPECT_EQ(w.Label1(2)->text(), QStringLiteral("Въведени отговори: 1/21"));

  Click(w.Command2(0));
  // The accessible action must be as powerless after evaluation as a click: slot 2 keeps the mark.
  QAccessible::queryAccessibleInterface(w.Option1(0))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(shown.form().State().List2[kMarkedSlot].Row(0), "2");
  // The label speaks its caption, the score included; its role is the description.
  QAccessibleInterface* result = QAccessible::queryAccessibleInterface(w.Label1(1));
  EXPECT_EQ(result->text(QAccessible::Name), w.Label1(1)->text());
  EXPECT_TRUE(result->text(QAccessible::Name).contains(QStringLiteral("/21 = ")));
  EXPECT_EQ(result->text(QAccessible::Description), QStringLiteral("Резултат"));
  const QString chosen = QAccessible::queryAccessibleInterface(w.Option1(2))->text(QAccessible::Description);
  // The checked state says the mark; the description only the verdict.
  EXPECT_TRUE(chosen == QStringLiteral("верен") || chosen == QStringLiteral("грешен")) << chosen.toStdString();
}

}  // namespace
}  // namespace marvolin::testing
