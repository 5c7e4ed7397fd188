/*
 * Works the dialog that asks for a pupil's name and class, mostly from the keyboard, and checks
 * the focus, the accessible texts, the dialog result and the entry it yields. OpenNameWindow shows
 * a fresh dialog and waits until it is active; after that Type fills the fields and a key submits
 * or cancels. A refused entry must leave the dialog open with the fault shown at its field, ready
 * to be put right.
 */
#include "window/pupil_name_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

namespace marvolin {
namespace {

QString Accessible(QWidget* widget, QAccessible::Text text) {
  return QAccessible::queryAccessibleInterface(widget)->text(text);
}

// Types text as a keyboard would, Cyrillic too, which QTest's keys do not spell.
void Type(QWidget* field, const QString& text) {
  for (const QChar ch : text) {
    // The key code is 0 because a line edit inserts the text of the event, whatever the key. One
    // QChar per event is enough for Cyrillic.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    // sendEvent delivers before it returns, so the event can live on the stack and the field is up
    // to date for the next character.
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(field, &release);
  }
}

// The window opened as the program opens it, ready for keys.
class OpenNameWindow {
 public:
  OpenNameWindow() : window_("Правоъгълен триъгълник") {
    // open() shows the dialog and returns at once; exec() would hold the constructor in its own
    // event loop until the dialog closed.
    window_.open();
    window_.activateWindow();
    // Keyboard focus needs an active window, so the wait comes before a test presses anything.
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window_);
  }
  PupilNameWindow& operator*() { return window_; }
  PupilNameWindow* operator->() { return &window_; }

 private:
  PupilNameWindow window_;
};

TEST(PupilNameWindow, NamesItsFieldsAndButtonAndGoesNameClassButton) {
  OpenNameWindow w;
  EXPECT_EQ(Accessible(w->NameField(), QAccessible::Name), QStringLiteral("Име"));
  EXPECT_EQ(Accessible(w->NameField(), QAccessible::Description), QStringLiteral("задължително"));
  EXPECT_EQ(Accessible(w->ClassField(), QAccessible::Name), QStringLiteral("Клас"));
  EXPECT_EQ(Accessible(w->ClassField(), QAccessible::Description), QStringLiteral("по желание"));
  EXPECT_EQ(Accessible(w->StartButton(), QAccessible::Name), QStringLiteral("Започни теста"));
  EXPECT_TRUE(w->NameField()->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(w->ClassField()->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(w->StartButton()->hasFocus());
  // The third Tab closes the ring: name, class, button and back to the name.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(w->NameField()->hasFocus());
  // In the test window's look.
  EXPECT_EQ(w->palette().color(w->backgroundRole()), QColor(192, 192, 255));
  EXPECT_EQ(w->font().pointSize(), 12);
}

TEST(PupilNameWindow, EnterStartsWithTheTrimmedNameAndClass) {
  OpenNameWindow w;
  Type(w->NameField(), QStringLiteral("  Мария Иванова "));
  QTest::keyClick(w->NameField(), Qt::Key_Tab);
  Type(w->ClassField(), QStringLiteral("7а "));
  QTest::keyClick(w->ClassField(), Qt::Key_Return);
  EXPECT_EQ(w->result(), QDialog::Accepted);
  // Blanks at the ends go, the one between the two names stays.
  EXPECT_EQ(w->Entry(), (PupilEntry{"Мария Иванова", "7а"}));
}

TEST(PupilNameWindow, TheClassMayStayEmpty) {
  OpenNameWindow w;
  Type(w->NameField(), QStringLiteral("Иван"));
  // Key_Enter is the keypad's key and Key_Return the main one; both have to submit.
  QTest::keyClick(w->NameField(), Qt::Key_Enter);
  EXPECT_EQ(w->result(), QDialog::Accepted);
  EXPECT_EQ(w->Entry(), (PupilEntry{"Иван", ""}));
}

struct FaultCase {
  std::string name;
  QString typed_name;
  QString typed_class;
  bool at_name;  // the field the fault is said at
  QString fault;
};

TEST(PupilNameWindow, AFieldThatIsNotWholeSaysWhyAndKeepsTheWindow) {
  // The long texts have 101 characters, one over the limit in the messages. The last case adds the
  // control character U+001B to a name that is otherwise accepted.
  const FaultCase cases[] = {
      {"no name", QString(), QStringLiteral("7а"), true, QStringLiteral("Напишете името си.")},
      {"blanks only", QStringLiteral("   "), QString(), true, QStringLiteral("Напишете името си.")},
      {"a long name", QString(101, QChar(0x0416)), QString(), true, QStringLiteral("Името е по-дълго от 100 знака.")},
      {"a long class", QStringLiteral("Иван"), QString(101, QLatin1Char('a')), false,
       QStringLiteral("Класът е по-дълъг от 100 знака.")},
      {"a control character", QStringLiteral("Иван") + QChar(0x1b), QString(), true,
       QStringLiteral("Името съдържа непозволен знак.")},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenNameWindow w;
    // setText puts the content in directly. A line edit ignores typed characters that cannot be
    // printed, so Type could not produce the control character.
    w->NameField()->setText(c.typed_name);
    w->ClassField()->setText(c.typed_class);
    QLineEdit* field = c.at_name ? w->NameField() : w->ClassField();
    // Enter from the other field, so that the focus has to move.
    (c.at_name ? w->ClassField() : w->NameField())->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(w->isVisible());
    // Rejected is also the result of a dialog that has not finished, so it is the visibility above
    // that tells a refusal from a cancelled dialog.
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_TRUE(w->FaultLabel()->isVisible());
    EXPECT_EQ(w->FaultLabel()->text(), c.fault);
    EXPECT_TRUE(field->hasFocus());
    // The fault comes after the field's standing description, hence endsWith.
    EXPECT_TRUE(Accessible(field, QAccessible::Description).endsWith(c.fault));
  }
}

TEST(PupilNameWindow, AFixedFieldStarts) {
  OpenNameWindow w;
  // The name is still empty, so this first try fails and sets up the fault that the rest must
  // clear.
  QTest::keyClick(w->NameField(), Qt::Key_Return);
  ASSERT_TRUE(w->FaultLabel()->isVisible());
  Type(w->NameField(), QStringLiteral("Иван"));
  QTest::keyClick(w->NameField(), Qt::Key_Tab);
  QTest::keyClick(w->ClassField(), Qt::Key_Tab);
  QTest::keyClick(w->StartButton(), Qt::Key_Space);
  EXPECT_EQ(w->result(), QDialog::Accepted);
  EXPECT_EQ(w->Entry().name, "Иван");
  // The fault has left the description again, or a screen reader would go on saying it.
  EXPECT_EQ(Accessible(w->NameField(), QAccessible::Description), QStringLiteral("задължително"));
}

TEST(PupilNameWindow, EscapeClosesItWithoutATest) {
  OpenNameWindow w;
  Type(w->NameField(), QStringLiteral("Иван"));
  QTest::keyClick(w->NameField(), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  // A valid name was typed, yet leaving with Escape must not count as a start.
  EXPECT_EQ(w->result(), QDialog::Rejected);
}

}  // namespace
}  // namespace marvolin
