/*
 * Puts the words that Speak makes for a screen reader onto the window's widgets, and gives
 * read-only text boxes and marked frames accessible objects of their own. The two halves meet in
 * dynamic properties on the widgets: the mirror and the setters write them, the factory and the
 * text box's accessible object read them. A caller installs the factory first, marks its frames
 * and boxes, then mirrors after each change, handing back the same `mirrored` record so that only
 * differences are written.
 */
#include "window/accessibility_mirror.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "window/main_window.h"
#include "window/widget_mirror.h"

namespace marvolin {
namespace {

// A widget without one of these properties gives an invalid variant, which reads as false or as an
// empty string, so an unmarked widget needs no setting.
constexpr const char* kOneLineProperty = "marvolinReadAsOneLine";
// The line a one-line box says where it differs from its text.
constexpr const char* kSpokenLineProperty = "marvolinSpokenLine";
constexpr const char* kGroupProperty = "marvolinGroup";

// A read-only text box as a screen reader sees it: the toolkit's own gives
// the screen lines of a wrapped text, which a screen reader reads one by one.
class TextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TextBoxAccessible(QPlainTextEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  // The cast to the interface comes before the pointer turns into void*: with two base classes the
  // text interface lies at another address than `this`.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) {
      return Box()->toPlainText();
    }
    return QAccessibleWidget::text(kind);
  }

  // The text interface.
  void selection(int index, int* start, int* end) const override {
    // One cursor holds at most one selection, so index 0 is the only one; any other gives the
    // empty range 0 to 0.
    const QTextCursor cursor = Box()->textCursor();
    if (index != 0 || !cursor.hasSelection()) {
      *start = *end = 0;
      return;
    }
    *start = cursor.selectionStart();
    *end = cursor.selectionEnd();
  }
  [[nodiscard]] int selectionCount() const override { return Box()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int /*index*/) override {
    // textCursor() gives a copy, so a change takes effect only once the cursor is set back. The
    // caret stays where it was.
    QTextCursor cursor = Box()->textCursor();
    cursor.clearSelection();
    Box()->setTextCursor(cursor);
  }
  void setSelection(int /*index*/, int start, int end) override {
    QTextCursor cursor = Box()->textCursor();
    // The first call moves anchor and caret together, the second the caret alone: 2 and 5 select
    // the characters 2 to 4 and leave the caret at 5.
    cursor.setPosition(Clamp(start));
    cursor.setPosition(Clamp(end), QTextCursor::KeepAnchor);
    Box()->setTextCursor(cursor);
  }
  [[nodiscard]] int cursorPosition() const override { return Box()->textCursor().position(); }
  void setCursorPosition(int position) override {
    QTextCursor cursor = Box()->textCursor();
    cursor.setPosition(Clamp(position));
    Box()->setTextCursor(cursor);
  }
  // A screen reader takes a line's words by its offsets: asked for the whole
  // of a one-line box, it gets the line as said.
  [[nodiscard]] QString text(int start, int end) const override {
    QString spoken = SpokenLine();
    // With a text of 12 characters and a spoken line of 20, the ranges 0 to 12, 0 to 20 and 0 to
    // -1 all give the spoken line; 0 to 5 gives the first five characters of the text.
    if (!spoken.isEmpty() && start == 0 && (end < 0 || end == characterCount() || end == spoken.size())) {
      return spoken;
    }
    return Box()->toPlainText().mid(start, end < 0 ? -1 : end - start);
  }
  // The document counts a closing paragraph separator that is not in the text: "abc" counts 4 and
  // gives 3, an empty box gives 0.
  [[nodiscard]] int characterCount() const override { return Box()->document()->characterCount() - 1; }
  [[nodiscard]] QRect characterRect(int offset) const override {
    // A cursor of its own on the document, so that asking for a place does not move the box's
    // caret. The caret's rectangle is in viewport coordinates and says nothing of the character's
    // width, hence the average width and the mapping to the screen.
    QTextCursor cursor(Box()->document());
    cursor.setPosition(Clamp(offset));
    QRect rect = Box()->cursorRect(cursor);
    rect.setWidth(std::max(1, Box()->fontMetrics().averageCharWidth()));
    return {Box()->viewport()->mapToGlobal(rect.topLeft()), rect.size()};
  }
  [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
    return Box()->cursorForPosition(Box()->viewport()->mapFromGlobal(point)).position();
  }
  void scrollToSubstring(int start, int /*end*/) override {
    // ensureCursorVisible follows the box's own caret, so the caret has to move first; a selection
    // is lost by it.
    setCursorPosition(start);
    Box()->ensureCursorVisible();
  }
  [[nodiscard]] QString attributes(int /*offset*/, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QStringLiteral("language:bg;");
  }
  // A line is a line as written, or the whole text in a box that reads it as one.
  [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                                     int* end) const override {
    // The end offset counts the text even when the longer or shorter spoken line is returned;
    // text() therefore takes that same range for the whole line.
    if (type == QAccessible::LineBoundary && Box()->property(kOneLineProperty).toBool()) {
      *start = 0;
      *end = characterCount();
      QString spoken = SpokenLine();
      return spoken.isEmpty() ? Box()->toPlainText() : spoken;
    }
    return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
  }

 private:
  // The cast holds because TextBoxFactory makes this object for a QPlainTextEdit only.
  [[nodiscard]] QPlainTextEdit* Box() const { return static_cast<QPlainTextEdit*>(widget()); }
  // The line as said where it differs from the text, in a box read as one line.
  [[nodiscard]] QString SpokenLine() const {
    return Box()->property(kOneLineProperty).toBool() ? Box()->property(kSpokenLineProperty).toString() : QString();
  }
  // The upper bound is the place after the last character, where a caret may stand: in "abc", 9
  // becomes 3 and -1 becomes 0.
  [[nodiscard]] int Clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

// Qt asks with the object's class name and then with those of its base classes; nullptr passes the
// question on. The group mark and the read-only flag are looked at only here, so they must be set
// before the accessible object is made.
QAccessibleInterface* TextBoxFactory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("QFrame") && object->property(kGroupProperty).toBool()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
  }
  auto* box = qobject_cast<QPlainTextEdit*>(object);
  if (box == nullptr || class_name != QLatin1String("QPlainTextEdit") || !box->isReadOnly()) {
    return nullptr;
  }
  return new TextBoxAccessible(box);
}

// The three parts are compared one by one, so a new description does not write the name again.
// Without an earlier record all three are written, empty ones too.
void MirrorSpeech(QWidget* widget, const Speech& speech, const Speech* was) {
  if (was == nullptr || was->name != speech.name) {
    widget->setAccessibleName(ToQString(speech.name));
  }
  if (was == nullptr || was->description != speech.description) {
    widget->setAccessibleDescription(ToQString(speech.description));
  }
  if (was == nullptr || was->text != speech.text) {
    widget->setProperty(kSpokenLineProperty, ToQString(speech.text));
  }
}

// One family of controls, by index.
template <std::size_t N, typename Widget>
void MirrorFamily(const std::array<Speech, N>& family, const std::array<Speech, N>* was, Widget widget) {
  for (std::size_t i = 0; i < N; ++i) {
    // A missing record is passed on as nullptr, never indexed.
    MirrorSpeech(widget(static_cast<int>(i)), family[i], was == nullptr ? nullptr : &(*was)[i]);
  }
}

}  // namespace

void InstallTextBoxAccessibility() {
  // A static's initialiser runs once, so further calls do not add the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(TextBoxFactory);
    return true;
  }();
  (void)installed;
}

void MarkAsGroup(QWidget* frame) { frame->setProperty(kGroupProperty, true); }

// Read at each query, so unlike the group mark it may change after the accessible object is made.
void SetReadAsOneLine(QPlainTextEdit* box, bool whole) { box->setProperty(kOneLineProperty, whole); }

void MirrorAccessibility(const MainWindow& window, const Controls& controls, const RunState& state,
                         const SpeechContext& context, std::optional<ControlsSpeech>& mirrored) {
  ControlsSpeech speech = Speak(controls, state, context);
  const ControlsSpeech* was = mirrored ? &*mirrored : nullptr;
  // The record must hold what the widget holds. If the box has "A" and the page now calls for "B",
  // a call without page words records "A" again, and the next call with them sees the difference
  // and writes "B".
  if (!context.page_words) {
    // Left as it was, to be written when it is heard.
    speech.Text2[0].description = was != nullptr ? was->Text2[0].description : std::string();
  }
  MirrorFamily(speech.Command1, was ? &was->Command1 : nullptr, [&](int i) { return window.Command1(i); });
  MirrorFamily(speech.Command2, was ? &was->Command2 : nullptr, [&](int i) { return window.Command2(i); });
  MirrorFamily(speech.Label1, was ? &was->Label1 : nullptr, [&](int i) { return window.Label1(i); });
  MirrorFamily(speech.Text2, was ? &was->Text2 : nullptr, [&](int i) { return window.Text2(i); });
  MirrorFamily(speech.Text1, was ? &was->Text1 : nullptr, [&](int i) { return window.Text1(i); });
  MirrorFamily(speech.Option1, was ? &was->Option1 : nullptr, [&](int i) { return window.Option1(i); });
  MirrorSpeech(window.Picture1(), speech.Picture1, was ? &was->Picture1 : nullptr);
  MirrorSpeech(window.Picture2(), speech.Picture2, was ? &was->Picture2 : nullptr);
  MirrorSpeech(window.Frame1(), speech.Frame1, was ? &was->Frame1 : nullptr);
  // Comes last, since `was` points into the record this replaces.
  mirrored = std::move(speech);
}

}  // namespace marvolin
