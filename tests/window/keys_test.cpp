#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "bank/bank_source.h"
#include "window_fixture.h"

namespace marvolin::testing {
namespace {

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

bool CanScroll(const QPlainTextEdit* box) {
  return box->verticalScrollBar()->maximum() > box->verticalScrollBar()->minimum();
}

TEST(Keys, PageKeysScrollAFocusedLongTextBoxToItsEndAndNoFurther) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  const RunState& state = shown.form().State();
  QScrollBar* bar = w.Text1(0)->verticalScrollBar();
  ASSERT_TRUE(w.Text1(0)->hasFocus());
  ASSERT_TRUE(CanScroll(w.Text1(0)));  // the 25-line description

  Press(Qt::Key_PageDown);
  EXPECT_GT(bar->value(), 0);
  for (int i = 0; i < 10; ++i) {  // far past its end
    Press(Qt::Key_PageDown);
  }
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_EQ(state.CurrentRow, 0);
  EXPECT_TRUE(w.Text1(0)->hasFocus());
  for (int i = 0; i < 11; ++i) {
    Press(Qt::Key_PageUp);
  }
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(state.CurrentRow, 0);

  // With Ctrl they page the questions from inside the box.
  Press(Qt::Key_PageDown, Qt::ControlModifier);
  Press(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(state.CurrentRow, 2);
  Press(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(state.CurrentRow, 1);
  EXPECT_EQ(bar->value(), 0);
}

TEST(Keys, PageKeysPressTheButtonsFromEverywhereElse) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  const RunState& state = shown.form().State();
  struct Case {
    const char* name;
    QWidget* focus;
  };
  for (const Case& c : {Case{"question box", w.Text2(0)}, Case{"option text", w.Text2(1)},
                        Case{"option button", w.Option1(0)}, Case{"Напред", w.Command1(0)}}) {
    c.focus->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), c.focus) << c.name;
    if (auto* box = qobject_cast<QPlainTextEdit*>(c.focus)) {
      ASSERT_FALSE(CanScroll(box)) << c.name;
    }
    const int row = state.CurrentRow;
    Press(Qt::Key_PageDown);
    EXPECT_EQ(state.CurrentRow, row + 1) << c.name;
    Press(Qt::Key_PageDown);
    Press(Qt::Key_PageUp);
    EXPECT_EQ(state.CurrentRow, row + 1) << c.name;
  }
}

TEST(Keys, ArrowsInTheOptionGroupMoveTheFocusAndMarkOnlyOnceTheRowIsAnswered) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  const RunState& state = shown.form().State();
  w.Option1(0)->setFocus(Qt::TabFocusReason);

  // Unanswered: the arrows only move the focus, so no row is answered by
  // arrowing through it.
  Press(Qt::Key_Right);
  Press(Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), w.Option1(2));
  Press(Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), w.Option1(1));
  for (int s = 0; s < 5; ++s) {
    EXPECT_FALSE(w.Option1(s)->isChecked()) << "slot " << s;
  }
  EXPECT_EQ(state.List2[kMarkedSlot].Row(0), "-1");
  EXPECT_EQ(w.Label1(2)->text(), QStringLiteral("Въведени отговори: 0/21"));

  // Space marks; from then on the mark moves with the focus.
  Press(Qt::Key_Space);
  EXPECT_TRUE(w.Option1(1)->isChecked());
  Press(Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), w.Option1(2));
  EXPECT_TRUE(w.Option1(2)->isChecked());
  EXPECT_FALSE(w.Option1(1)->isChecked());
  EXPECT_EQ(state.List2[kMarkedSlot].Row(0), "2");
  EXPECT_EQ(w.Label1(2)->text(), QStringLiteral("Въведени отговори: 1/21"));

  // The next row is unanswered again: back to moving only.
  Press(Qt::Key_PageDown);
  w.Option1(0)->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), w.Option1(0));  // the buttons stand in a row
  Press(Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), w.Option1(1));
  EXPECT_FALSE(w.Option1(1)->isChecked());
  EXPECT_EQ(state.List2[kMarkedSlot].Row(1), "-1");
}

// A screen reader speaks what the focus comes to, and only when it comes from
// another accessible object; so each command hands the focus to the control
// that says its news (under a new accessible object where a screen reader
// listens, which the Orca run checks).
TEST(Keys, EachCommandPresentsTheControlThatSaysItsNews) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();

  Press(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), w.Text2(0));
  EXPECT_EQ(w.Text2(0)->accessibleName(), QStringLiteral("Въпрос 2 от 21"));
  Press(Qt::Key_PageDown);  // from the question box itself
  EXPECT_EQ(QApplication::focusWidget(), w.Text2(0));
  EXPECT_EQ(w.Text2(0)->accessibleName(), QStringLiteral("Въпрос 3 от 21"));
  EXPECT_TRUE(
      w.Text2(0)->accessibleDescription().contains(QStringLiteral("Въведени отговори: 0 от 21 въпроса. Чертеж")))
      << w.Text2(0)->accessibleDescription().toStdString();
  // The box shows its question as written and says its line with the
  // point names and units in words.
  int start = 0;
  int end = 0;
  const QString line = QAccessible::queryAccessibleInterface(w.Text2(0))
                           ->textInterface()
                           ->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
  EXPECT_TRUE(w.Text2(0)->toPlainText().contains(QStringLiteral("ABC"))) << w.Text2(0)->toPlainText().toStdString();
  EXPECT_TRUE(line.contains(QStringLiteral("А Бе Це"))) << line.toStdString();
  EXPECT_EQ(start, 0);
  const QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(w.Text2(0))->textInterface();
  EXPECT_EQ(text->text(0, end), line);
  EXPECT_EQ(text->text(0, 2), w.Text2(0)->toPlainText().left(2));

  Press(Qt::Key_3);
  EXPECT_EQ(QApplication::focusWidget(), w.Option1(2));
  EXPECT_EQ(w.Option1(2)->accessibleDescription(), QStringLiteral("Въведени отговори: 1 от 21 въпроса"));
  Press(Qt::Key_3);  // the same mark again: said again, the count not
  EXPECT_EQ(QApplication::focusWidget(), w.Option1(2));
  EXPECT_EQ(w.Option1(2)->accessibleDescription(), QString());

  // A digit beyond the question's options marks nothing and says so.
  const int shown_options =
      static_cast<int>(std::count_if(shown.form().View().Option1.begin(), shown.form().View().Option1.end(),
                                     [](const OptionButton& b) { return b.visible; }));
  ASSERT_LT(shown_options, 5);
  Press(static_cast<Qt::Key>(Qt::Key_1 + shown_options));
  EXPECT_EQ(QApplication::focusWidget(), w.Text2(0));
  EXPECT_TRUE(
      w.Text2(0)->accessibleName().startsWith(QStringLiteral("Въпросът няма отговор ") + QChar(u'A' + shown_options)))
      << w.Text2(0)->accessibleName().toStdString();
  EXPECT_EQ(shown.form().State().List2[kMarkedSlot].Row(2), "2");

  // A page key at either end says where it stands.
  Press(Qt::Key_PageUp, Qt::ControlModifier);
  Press(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(w.Text2(0)->accessibleName(), QStringLiteral("Въпрос 1 от 21"));
  Press(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(w.Text2(0)->accessibleName(), QStringLiteral("Първи въпрос. Въпрос 1 от 21"));
  for (int i = 0; i < 20; ++i) {
    Press(Qt::Key_PageDown, Qt::ControlModifier);
  }
  EXPECT_EQ(w.Text2(0)->accessibleName(), QStringLiteral("Въпрос 21 от 21"));
  Press(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(w.Text2(0)->accessibleName(), QStringLiteral("Последен въпрос. Въпрос 21 от 21"));

  // Enter presses a focused command button, as Space does.
  w.Command1(1)->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Enter);
  EXPECT_EQ(w.Text2(0)->accessibleName(), QStringLiteral("Въпрос 20 от 21"));
  w.Command2(0)->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Return);
  EXPECT_FALSE(w.Command2(0)->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), w.Text2(0));
  // The score as shown, "0/21 = 0%", is said in words.
  EXPECT_EQ(w.Label1(1)->text(), QStringLiteral("Резултат: 0/21 = 0%"));
  const QString score = QStringLiteral("Резултат: 0 от 21, 0 процента");
  EXPECT_TRUE(w.Text2(0)->accessibleName().startsWith(score + QStringLiteral(". Проверка за налучкване: Частично!")))
      << w.Text2(0)->accessibleName().toStdString();
  EXPECT_TRUE(w.Text2(0)->accessibleName().endsWith(QStringLiteral("Въпрос 1 от 21")));
  EXPECT_EQ(w.Text1(0)->accessibleName(), QStringLiteral("Обяснение"));
  // In a review without its own pages a page key and a digit say why
  // nothing changes, and F1 says the keys; the window shows the same.
  const auto captions = [&w] {
    QStringList shown_words;
    for (int i = 0; i < 5; ++i) {
      shown_words << w.Label1(i)->text();
    }
    return shown_words << w.Text2(0)->toPlainText() << w.Text1(0)->toPlainText();
  };
  const QStringList before = captions();
  const std::vector<std::pair<Qt::Key, QString>> words = {
      {Qt::Key_PageDown, QStringLiteral("Прегледът няма други страници. Въпрос 1 от 21")},
      {Qt::Key_1, QStringLiteral("В прегледа отговорите не се променят. Въпрос 1 от 21")},
      {Qt::Key_F1, QStringLiteral("Клавиши: Page Down")},
  };
  for (const auto& [key, said] : words) {
    Press(key);
    EXPECT_EQ(QApplication::focusWidget(), w.Text2(0));
    EXPECT_TRUE(w.Text2(0)->accessibleName().startsWith(said)) << w.Text2(0)->accessibleName().toStdString();
  }
  EXPECT_EQ(captions(), before);
  EXPECT_EQ(w.Frame1()->accessibleName(), QStringLiteral("Отговори"));
  w.Autor()->trigger();
  EXPECT_EQ(QApplication::focusWidget(), w.Text1(0));
  EXPECT_EQ(w.Text1(0)->accessibleName(), QStringLiteral("Автор"));
}

// Without a screen reader a click leaves the question box's account of the
// page until the box is heard: it is written when the box takes the focus.
TEST(Keys, AClickedPageIsAccountedForWhenItsQuestionBoxTakesTheFocus) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  QTest::mouseClick(w.Command1(0), Qt::LeftButton);
  QTest::mouseClick(w.Option1(1), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(w.Text2(0)->accessibleName(), QStringLiteral("Въпрос 2 от 21"));
  w.Text2(0)->setFocus(Qt::TabFocusReason);
  const QString page = w.Text2(0)->accessibleDescription();
  EXPECT_TRUE(page.contains(QStringLiteral("Въведени отговори: 1 от 21 въпроса. Чертеж"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("Избран Отговор B: "))) << page.toStdString();
}

TEST(Keys, TabComesIntoTheOptionGroupAtTheMarkOrTheFirstOption) {
  ShownWindow shown(BuiltInBank(), {0.0F});
  MainWindow& w = shown.window();
  const auto stop = [&] {
    int found = -1;
    for (int s = 0; s < 5; ++s) {
      if ((w.Option1(s)->focusPolicy() & Qt::TabFocus) != 0) {
        EXPECT_EQ(found, -1) << "a second tab stop in the group: slot " << s;
        found = s;
      }
    }
    return found;
  };
  EXPECT_EQ(stop(), 0);
  Press(Qt::Key_4);
  EXPECT_EQ(stop(), 3);
  // The toolkit would keep the stop on slot D, focused last, on a row where
  // nothing is marked there.
  Press(Qt::Key_PageDown);
  EXPECT_EQ(stop(), 0);
  Press(Qt::Key_PageUp);
  EXPECT_EQ(stop(), 3);
}

}  // namespace
}  // namespace marvolin::testing
