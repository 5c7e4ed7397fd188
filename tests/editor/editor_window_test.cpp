#include "editor/editor_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"
#include "compiler/bank_reader.h"
#include "editor/folder_dialog.h"
#include "editor/notice.h"
#include "editor/question_form.h"
#include "tool/bank_tool/make_command.h"
#include "window/main_window.h"

namespace marvolin::editor {
namespace {

namespace fs = std::filesystem;
using authoring::Field;

QByteArray Picture(int width, int height, const char* format) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Draws a slanting line so that the picture is not one flat colour. As x stays below width, x *
  // height / width stays below height: in a 100 × 60 picture the last pixel is at 99, 59.
  for (int x = 0; x < width; ++x) {
    image.setPixel(x, x * height / width, qRgb(0, 0, 0));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// Types the text key by key, as a keyboard of any layout sends it (QTest's
// own key clicks know only ASCII).
void Type(QWidget* widget, const QString& text) {
  // The key code is 0 and the character travels as the event's text, which is what the text boxes
  // insert. Nothing is cleared first: the text goes in at the cursor.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

void WriteBytes(const fs::path& file, const QByteArray& bytes) {
  // Binary mode keeps the bytes as they are, which the size comparisons and the damaged pictures
  // depend on.
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.constData(), bytes.size());
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An editor over a data folder of its own; its dialogs answer as told and
// keep what they were told.
class Editor {
 public:
  explicit Editor(const QString& data) : window_(std::make_unique<EditorWindow>(data)) {
    window_->SetDialogs({[this](QMessageBox::Icon, const QString& text) { told.push_back(text); },
                         [this](const QString& text, QMessageBox::StandardButtons) {
                           asked.push_back(text);
                           return answer;
                         },
                         [this](const QString& folder) { shown_folders.push_back(folder); }});
    window_->show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window_.get());
    // The copy of a crashed session comes back once the window is there.
    QCoreApplication::processEvents();
  }
  EditorWindow& w() { return *window_; }
  QuestionForm& form() { return *window_->Form(); }

  // Types into the question's fields as a teacher does, by keys.
  void TypeQuestion(const QString& text, const QStringList& options, int right) {
    form().TextBox()->setFocus();
    Type(form().TextBox(), text);
    for (int i = 0; i < options.size(); ++i) {
      // Fills only as many options as are given; the remaining boxes of the question stay as they
      // are.
      Type(form().OptionBox(i), options[i]);
    }
    // The caller counts options from 1, the form's buttons and boxes count from 0.
    form().RightButton(right - 1)->click();
  }
  // Three questions that pass the checks.
  void MakeThreeQuestions() {
    // A new test already has one empty question, so two calls of AddQuestion make three. The last
    // one added stays current, which later tests rely on when they use the form without choosing a
    // question.
    TypeQuestion(QStringLiteral("Колко е 2 + 2?"), {"3", "4", "5", "6"}, 2);
    w().AddQuestion();
    TypeQuestion(QStringLiteral("Колко е 3 + 3?"), {"6", "7", "8", "9"}, 1);
    w().AddQuestion();
    TypeQuestion(QStringLiteral("Колко е 1 + 1?"), {"1", "2", "3", "4"}, 2);
    // Brings the problems and the enabled actions up to date without waiting for the editor to do
    // it by itself.
    w().RunChecksNow();
  }

  std::vector<QString> told;
  std::vector<QString> asked;
  std::vector<QString> shown_folders;
  // Given to any question the window asks until a test sets another answer.
  QMessageBox::StandardButton answer = QMessageBox::Discard;

 private:
  // Declared last and so destroyed first: the callbacks may still write to the vectors above while
  // the window goes.
  std::unique_ptr<EditorWindow> window_;
};

class EditorTest : public ::testing::Test {
 protected:
  // Both folders are made anew for a test and deleted after it, so no autosaved copy reaches the
  // next test.
  QTemporaryDir data_;
  QTemporaryDir work_;
  fs::path Work(const char* name) const { return fs::path(work_.path().toStdString()) / name; }
};

TEST_F(EditorTest, TypingAndTheKeyRadioEditTheTestAndUndoTakesEachBack) {
  Editor editor(data_.path());
  editor.TypeQuestion(QStringLiteral("Хипотенузата е:"), {"5 см", "7 см  ", "12 см"}, 3);
  const QuestionEntry& q = editor.w().Test().questions.at(0);
  EXPECT_EQ(q.text, "Хипотенузата е:");
  // A new question has four options; the fourth was not typed and stays empty. The two blanks at
  // the end of the second are kept.
  EXPECT_EQ(q.options, (std::vector<std::string>{"5 см", "7 см  ", "12 см", ""}));
  EXPECT_EQ(q.correct, 3);
  // The blanks the pupil cannot see are shown beside the option.
  EXPECT_TRUE(editor.form().BlanksLabel(1)->isVisibleTo(&editor.w()));
  // "7 см  " ends in two blanks, and the label gives their number; "5 см" has none, so its label
  // stays hidden.
  EXPECT_NE(editor.form().BlanksLabel(1)->text().indexOf(QStringLiteral("2")), -1);
  EXPECT_FALSE(editor.form().BlanksLabel(0)->isVisibleTo(&editor.w()));

  // The key is the option, not its text: editing the right option keeps it right.
  Type(editor.form().OptionBox(2), QStringLiteral("."));
  EXPECT_EQ(editor.w().Test().questions[0].correct, 3);
  EXPECT_EQ(editor.w().Test().questions[0].options[2], "12 см.");

  // Ctrl+Z in a text box is the editor's undo: the typed "." goes in one step,
  // then the key, then the option's whole typing.
  editor.form().OptionBox(2)->setFocus();
  QTest::keyClick(editor.form().OptionBox(2), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor.w().Test().questions[0].options[2], "12 см");
  editor.w().Undo().undo();
  // The key goes back to 1, the option that a new question starts with, and the radio buttons must
  // follow the test.
  EXPECT_EQ(editor.w().Test().questions[0].correct, 1);
  EXPECT_TRUE(editor.form().RightButton(0)->isChecked());
  EXPECT_FALSE(editor.form().RightButton(2)->isChecked());
  editor.w().Undo().undo();
  // The whole "12 см" goes at once because the edits made key by key were merged into one step.
  EXPECT_EQ(editor.w().Test().questions[0].options[2], "");
  EXPECT_EQ(editor.form().OptionBox(2)->text(), QString());
  // Two steps forward again: first the option's typing, then the choice of the key.
  editor.w().Undo().redo();
  editor.w().Undo().redo();
  EXPECT_EQ(editor.w().Test().questions[0].correct, 3);
  EXPECT_TRUE(editor.form().RightButton(2)->isChecked());
  // A screen reader's toggle checks the button without a click.
  editor.form().RightButton(1)->toggle();
  EXPECT_EQ(editor.w().Test().questions[0].correct, 2);
}

TEST_F(EditorTest, TheQuestionListAddsDuplicatesMovesAndDeletesByKeyboard) {
  Editor editor(data_.path());
  editor.MakeThreeQuestions();
  ASSERT_EQ(editor.w().Test().questions.size(), 3U);
  // Questions are numbered from 1 here, while the vector in Test() is indexed from 0.
  editor.w().ChooseQuestion(1);
  QListWidget* list = editor.w().QuestionList();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);  // moves question 1 down
  EXPECT_EQ(editor.w().Test().questions[1].text, "Колко е 2 + 2?");
  // The selection moves along with the question, so the next key acts on the same one.
  EXPECT_EQ(editor.w().CurrentQuestion(), 2);
  QTest::keyClick(list, Qt::Key_D, Qt::ControlModifier);  // duplicates it
  ASSERT_EQ(editor.w().Test().questions.size(), 4U);
  // The copy stands directly after the question it was made from, at index 2.
  EXPECT_EQ(editor.w().Test().questions[2].text, "Колко е 2 + 2?");
  QTest::keyClick(list, Qt::Key_Delete);
  ASSERT_EQ(editor.w().Test().questions.size(), 3U);
  QTest::keyClick(list, Qt::Key_Insert);
  ASSERT_EQ(editor.w().Test().questions.size(), 4U);
  EXPECT_EQ(QApplication::focusWidget(), editor.form().TextBox());  // the new question is to be written
  EXPECT_EQ(list->count(), 4);
  // Four undos for four actions: the insertion, the deletion, the duplicate and the move are one
  // step each.
  for (int i = 0; i < 4; ++i) {
    editor.w().Undo().undo();
  }
  EXPECT_EQ(editor.w().Test().questions[0].text, "Колко е 2 + 2?");
  EXPECT_EQ(editor.w().Test().questions.size(), 3U);
}

// Warnings show as errors do, at their fields and in the list, as many as
// `check` gives, but leave the preview and make on.
TEST_F(EditorTest, WarningsShowAtTheirFieldsAndInTheListAndLeaveMakeOn) {
  Editor editor(data_.path());
  editor.MakeThreeQuestions();
  editor.w().AddQuestion();
  editor.TypeQuestion(QStringLiteral("Кое е вярно?"), {"∠A = 20°", "∠A = 30°", "∠A = 40°", "∠A = 50°"}, 1);
  editor.w().RunChecksNow();
  ASSERT_EQ(editor.w().Problems().size(), 4U);
  EXPECT_EQ(editor.w().ProblemList()->count(), 4);
  for (int option = 1; option <= 4; ++option) {
    const auto& problem = editor.w().Problems()[static_cast<std::size_t>(option - 1)];
    EXPECT_EQ(problem.finding.severity, Severity::kWarning);
    EXPECT_EQ(problem.place, (authoring::Place{4, Field::kOption, option}));
    EXPECT_TRUE(
        editor.form()
            .ProblemAt(Field::kOption, option)
            .startsWith(QStringLiteral("Предупреждение: Отговор %1 съдържа „∠“: прозорецът на учениците няма знак")
                            .arg(option)))
        << editor.form().ProblemAt(Field::kOption, option).toStdString();
  }
  EXPECT_TRUE(editor.w().ProblemList()->item(0)->text().startsWith(
      QStringLiteral("Въпрос 4: Предупреждение: Отговор 1 съдържа")));
  EXPECT_TRUE(editor.w().PreviewAction()->isEnabled());
  EXPECT_TRUE(editor.w().MakeDebianAction()->isEnabled());
}

TEST_F(EditorTest, TheChecksShowAtTheirFieldAndKeepThePreviewAndMakeOffUntilFixed) {
  Editor editor(data_.path());
  editor.w().RunChecksNow();
  // A new test: empty texts, and too few questions, which the list says and
  // the fields keep for when they are left or the test is tried.
  EXPECT_TRUE(editor.form().ProblemAt(Field::kText).isEmpty());
  EXPECT_TRUE(editor.form().ProblemAt(Field::kOption, 1).isEmpty());
  EXPECT_EQ(editor.w().ProblemList()->count(), static_cast<int>(editor.w().Problems().size()));
  EXPECT_EQ(editor.w().Preview(), nullptr);
  EXPECT_FALSE(editor.form().ProblemAt(Field::kText).isEmpty());
  EXPECT_FALSE(editor.form().ProblemAt(Field::kOption, 1).isEmpty());
  EXPECT_FALSE(editor.w().PreviewAction()->isEnabled());
  EXPECT_FALSE(editor.w().MakeWindowsAction()->isEnabled());
  EXPECT_FALSE(editor.w().MakeDebianAction()->toolTip().isEmpty());
  EXPECT_GT(editor.w().ProblemList()->count(), 0);

  editor.MakeThreeQuestions();
  EXPECT_TRUE(editor.w().Problems().empty());
  EXPECT_TRUE(editor.w().PreviewAction()->isEnabled());

  // The same text as the right option, in another option of question 3.
  editor.w().ChooseQuestion(3);
  QTest::keyClick(editor.form().OptionBox(0), Qt::Key_Backspace);
  Type(editor.form().OptionBox(0), QStringLiteral("2"));
  editor.w().RunChecksNow();
  ASSERT_EQ(editor.w().Problems().size(), 1U);
  EXPECT_EQ(RenderBankFindingLine(editor.w().Problems()[0].finding, Language::kEnglish),
            "bank.json: question 3: options 1 and 2 are both \"2\"; no other option may have the exact text of the "
            "correct option 2");
  EXPECT_EQ(editor.form().ProblemAt(Field::kOption, 1).toStdString(),
            "Отговори 1 и 2 са еднакви („2“); никой друг отговор не може да има точно текста на верния отговор 2.");
  EXPECT_EQ(editor.w().ProblemList()->item(0)->toolTip().toStdString(),
            RenderBankFindingLine(editor.w().Problems()[0].finding, Language::kEnglish));
  EXPECT_EQ(editor.form().OptionBox(0)->accessibleDescription(), editor.form().ProblemAt(Field::kOption, 1));
  EXPECT_FALSE(editor.w().PreviewAction()->isEnabled());
  // The problem in the list leads to its field.
  editor.w().ChooseQuestion(1);
  QListWidgetItem* item = editor.w().ProblemList()->item(0);
  emit editor.w().ProblemList()->itemActivated(item);
  EXPECT_EQ(editor.w().CurrentQuestion(), 3);
  EXPECT_EQ(QApplication::focusWidget(), editor.form().OptionBox(0));

  // The right option removed: no option is right until one is chosen.
  editor.form().RemoveOptionButton(1)->click();
  editor.w().RunChecksNow();
  EXPECT_FALSE(editor.form().ProblemAt(Field::kCorrect).isEmpty());
}

// A new test greets the teacher without a fault at its fields; a field's
// faults come once she leaves it, while the list says them all at once.
TEST_F(EditorTest, ANewTestGreetsWithoutFaultsAndAFieldsComeWhenItIsLeft) {
  Editor editor(data_.path());
  editor.w().RunChecksNow();
  for (QLabel* label : editor.form().findChildren<QLabel*>()) {
    EXPECT_FALSE(label->isVisible() && label->styleSheet().contains(QStringLiteral("#b00000")))
        << label->text().toStdString();
  }
  EXPECT_TRUE(editor.form().TextBox()->accessibleDescription().isEmpty());
  const int all = static_cast<int>(editor.w().Problems().size());
  EXPECT_GT(all, 4);
  EXPECT_EQ(editor.w().ProblemList()->count(), all);
  for (int row = 0; row < all; ++row) {
    EXPECT_EQ(editor.w().ProblemList()->item(row)->text().indexOf(QStringLiteral("еднакви")), -1)
        << editor.w().ProblemList()->item(row)->text().toStdString();
  }

  // The keyboard from the text to option 1: the text's fault, not the option's.
  QApplication::setActiveWindow(&editor.w());
  editor.form().TextBox()->setFocus(Qt::OtherFocusReason);
  editor.form().OptionBox(0)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(editor.form().ProblemAt(Field::kText).toStdString(), "Текстът на въпроса е празен.");
  EXPECT_TRUE(editor.form().ProblemAt(Field::kOption, 1).isEmpty());
  EXPECT_TRUE(editor.form().ProblemAt(Field::kOption, 2).isEmpty());
  // A new question after it is quiet too; the one left keeps its fault.
  editor.w().AddQuestion();
  EXPECT_TRUE(editor.form().ProblemAt(Field::kText).isEmpty());
  editor.w().ChooseQuestion(1);
  EXPECT_FALSE(editor.form().ProblemAt(Field::kText).isEmpty());
  EXPECT_FALSE(editor.form().ProblemAt(Field::kOption, 1).isEmpty());  // left for the new question's text
  EXPECT_TRUE(editor.form().ProblemAt(Field::kOption, 2).isEmpty());
  // Trying it shows them all.
  EXPECT_EQ(editor.w().Preview(), nullptr);
  EXPECT_FALSE(editor.form().ProblemAt(Field::kOption, 2).isEmpty());
}

// F8 goes to the problem after the keyboard's place, Shift+F8 to the one
// before, round at the ends.
TEST_F(EditorTest, F8GoesToTheNextProblemAfterTheCursorAndShiftF8Back) {
  Editor editor(data_.path());
  editor.MakeThreeQuestions();
  editor.w().ChooseQuestion(1);
  editor.form().OptionBox(1)->clear();  // question 1, option 2
  editor.w().ChooseQuestion(3);
  editor.form().TextBox()->clear();     // question 3, its text
  editor.form().OptionBox(3)->clear();  // question 3, option 4
  editor.w().RunChecksNow();
  ASSERT_EQ(editor.w().Problems().size(), 3U);
  QApplication::setActiveWindow(&editor.w());
  const auto press = [&editor](Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8, modifiers);
    return std::pair(editor.w().CurrentQuestion(), QApplication::focusWidget());
  };
  // From question 2's explanation: the next is question 3's text.
  editor.w().ChooseQuestion(2);
  editor.form().ExplanationBox()->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(press(Qt::NoModifier), std::pair(3, static_cast<QWidget*>(editor.form().TextBox())));
  EXPECT_EQ(press(Qt::NoModifier), std::pair(3, static_cast<QWidget*>(editor.form().OptionBox(3))));
  EXPECT_FALSE(editor.form().ProblemAt(Field::kOption, 4).isEmpty());
  // Round to the first, and back again.
  EXPECT_EQ(press(Qt::NoModifier), std::pair(1, static_cast<QWidget*>(editor.form().OptionBox(1))));
  EXPECT_EQ(press(Qt::ShiftModifier), std::pair(3, static_cast<QWidget*>(editor.form().OptionBox(3))));
  EXPECT_EQ(press(Qt::ShiftModifier), std::pair(3, static_cast<QWidget*>(editor.form().TextBox())));
  EXPECT_NE(editor.w().Notices()->text().indexOf(QStringLiteral("Въпрос 3")), -1)
      << editor.w().Notices()->text().toStdString();
}

// The status line and the notes speak of what is shown now, and another
// question is shown from its text.
TEST_F(EditorTest, TheStatusNoteAndScrollFollowTheShownQuestion) {
  Editor editor(data_.path());
  editor.MakeThreeQuestions();
  QApplication::setActiveWindow(&editor.w());
  // A fault at the keyboard's field is said, and goes when it is mended.
  editor.w().ChooseQuestion(3);
  QLineEdit* option = editor.form().OptionBox(0);
  option->setFocus(Qt::OtherFocusReason);
  option->selectAll();
  Type(option, QStringLiteral("2"));
  editor.w().RunChecksNow();
  ASSERT_NE(editor.w().Notices(), nullptr);
  EXPECT_TRUE(editor.w().Notices()->isVisible());
  EXPECT_NE(editor.w().Notices()->text().indexOf(QStringLiteral("еднакви")), -1);
  QTest::keyClick(option, Qt::Key_Backspace);
  Type(option, QStringLiteral("1"));
  editor.w().RunChecksNow();
  EXPECT_TRUE(editor.w().Problems().empty());
  EXPECT_FALSE(editor.w().Notices()->isVisible());

  // A picture's note stays with its question.
  editor.w().ChooseQuestion(1);
  ASSERT_TRUE(editor.form().TakePictureBytes(Picture(1200, 900, "PNG")));
  EXPECT_FALSE(editor.form().PictureNote()->text().isEmpty());
  editor.w().ChooseQuestion(2);
  EXPECT_FALSE(editor.form().PictureNote()->isVisible());

  // Scrolled down the form of question 2, question 1 and a new one are shown from their text.
  editor.w().resize(700, 320);
  QCoreApplication::processEvents();
  auto* scroll = qobject_cast<QScrollArea*>(editor.form().parentWidget()->parentWidget());
  ASSERT_NE(scroll, nullptr);
  const auto text_in_view = [&editor, scroll] {
    const int top = editor.form().TextBox()->mapTo(scroll->viewport(), QPoint(0, 0)).y();
    return top >= 0 && top + editor.form().TextBox()->height() <= scroll->viewport()->height();
  };
  for (const auto& [name, next] :
       {std::pair<const char*, std::function<void()>>{"chosen", [&editor] { editor.w().ChooseQuestion(1); }},
        {"new", [&editor] { editor.w().AddQuestion(); }}}) {
    SCOPED_TRACE(name);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    ASSERT_FALSE(text_in_view());
    next();
    EXPECT_TRUE(text_in_view());
  }
}

TEST_F(EditorTest, SavedTestIsTheBankTheToolChecksAndTheAutosaveBringsBackUnsavedWork) {
  const fs::path folder = Work("test");
  {
    Editor editor(data_.path());
    editor.MakeThreeQuestions();
    editor.w().TitleBox()->setFocus();
    // Selecting everything makes the typing replace the title instead of adding to it.
    editor.w().TitleBox()->selectAll();
    Type(editor.w().TitleBox(), QStringLiteral("Събиране"));
    // The guessing check starts switched on, so one click turns it off and its settings row ends
    // in 0.
    editor.w().GuessingBox()->click();  // off
    ASSERT_TRUE(editor.w().SaveTo(folder));
    EXPECT_FALSE(editor.w().Modified());
    // Read back with the same reader that the bank tools use, so the folder must be a valid bank
    // and not only something the editor understands.
    const ReadResult saved = ReadBankFolder(folder);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.document.settings[3], "Събиране");
    EXPECT_EQ(saved.document.settings[2], "Проверка за Тото - 0");
    EXPECT_EQ(saved.document.questions[2].correct, 2);

    // Typed on after saving, then the power goes: the copy is written, and
    // the editor is never closed.
    editor.w().ChooseQuestion(2);
    Type(editor.form().ExplanationBox(), QStringLiteral("6 = 3 + 3"));
    // Called directly, so that the copy exists before the editor goes at the end of this block.
    editor.w().AutosaveNow();
    EXPECT_TRUE(QFile::exists(editor.w().AutosaveFile()));
    // The editor goes without its close event, as in a crash.
  }

  // Uses the same data folder, so it finds the copy that the first editor left.
  Editor again(data_.path());
  // A second editor started beside it has work of its own, and no copy to bring back.
  Editor beside(data_.path());
  EXPECT_FALSE(beside.w().Recovered());
  EXPECT_NE(beside.w().AutosaveFile(), again.w().AutosaveFile());
  EXPECT_TRUE(again.w().Recovered());
  EXPECT_TRUE(again.w().Banner()->isVisible());
  EXPECT_TRUE(again.w().Modified());
  // The copy also remembers the folder of the bank, which is why Save below needs no path.
  EXPECT_EQ(again.w().Folder(), folder);
  EXPECT_EQ(again.w().Test().questions[1].explanation, (std::vector<std::string>{"6 = 3 + 3"}));
  // The bank folder still holds the saved test until the work is saved.
  EXPECT_TRUE(ReadBankFolder(folder).document.questions[1].explanation.empty());
  ASSERT_TRUE(again.w().Save());
  EXPECT_EQ(ReadBankFolder(folder).document.questions[1].explanation, (std::vector<std::string>{"6 = 3 + 3"}));
  // Once the work is saved in its folder, the copy is removed, or the next start would bring back
  // old work.
  EXPECT_FALSE(QFile::exists(again.w().AutosaveFile()));
}

// Whatever lies where the copy should be, the editor opens a window the
// teacher can work in, says why the copy is not used and keeps it aside;
// nothing a link points to is read or written.
TEST_F(EditorTest, ACopyThatCannotBeUsedLeavesTheEditorUsableAndItsTargetUntouched) {
  const fs::path mine = Work("mine.txt");
  std::ofstream(mine) << "the teacher's own";
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"a link to /dev/zero", [](const fs::path& copy) { fs::create_symlink("/dev/zero", copy); }},
      {"a link to a file of the teacher's", [&mine](const fs::path& copy) { fs::create_symlink(mine, copy); }},
      {"a pipe", [](const fs::path& copy) { ASSERT_EQ(::mkfifo(copy.c_str(), 0600), 0); }},
      {"a huge file",
       [](const fs::path& copy) {
         std::ofstream(copy) << "{";
         fs::resize_file(copy, std::uintmax_t{24} << 20);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir data;
    const fs::path copy = fs::path(data.path().toStdString()) / "autosave-1.json";
    c.plant(copy);
    // A link planted at the temporary name of old, too.
    fs::create_symlink(mine, fs::path(copy) += ".new");
    Editor editor(data.path());
    EXPECT_FALSE(editor.w().Recovered());
    ASSERT_EQ(editor.told.size(), 1U);
    EXPECT_NE(editor.told[0].indexOf(QStringLiteral("оставено настрана")), -1) << editor.told[0].toStdString();
    const fs::path aside = fs::path(data.path().toStdString()) / "autosave-1-unused-1.json";
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
    EXPECT_NE(editor.told[0].indexOf(QString::fromStdString(aside.string())), -1) << editor.told[0].toStdString();
    // The editor works, and its copy is a file of its own.
    editor.TypeQuestion(QStringLiteral("Колко е 2 + 2?"), {"3", "4"}, 2);
    editor.w().AutosaveNow();
    ASSERT_EQ(editor.w().AutosaveFile().toStdString(), copy.string());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copy)));
    EXPECT_EQ(ReadText(mine), "the teacher's own");
  }
}

TEST_F(EditorTest, ExportWritesAFileThatImportsBackToTheSameQuestions) {
  Editor editor(data_.path());
  editor.MakeThreeQuestions();
  editor.w().ChooseQuestion(2);
  Type(editor.form().ExplanationBox(), QStringLiteral("3 + 3 = 6"));
  const fs::path gift = Work("export.gift");
  const fs::path xml = Work("export.xml");
  ASSERT_TRUE(editor.w().ExportTo(gift, ExportFormat::kGift));
  ASSERT_TRUE(editor.w().ExportTo(xml, ExportFormat::kMoodleXml));
  // A copy and not a reference: the imports below replace the test inside the window.
  const BankDocument made = editor.w().Test();
  // Both files were written before the first import, so each holds the questions as they were
  // typed, and the order of the two imports does not matter.
  for (const auto& [file, kind] : {std::pair{gift, QuestionFile::kGift}, std::pair{xml, QuestionFile::kMoodleXml}}) {
    SCOPED_TRACE(file.string());
    editor.answer = QMessageBox::Discard;
    ASSERT_TRUE(editor.w().ImportFile(file, kind));
    ASSERT_EQ(editor.w().Test().questions.size(), made.questions.size());
    for (std::size_t k = 0; k < made.questions.size(); ++k) {
      EXPECT_EQ(editor.w().Test().questions[k].text, made.questions[k].text);
      // Options and key are compared together: a format may mark the right answer in its own way,
      // yet the options must come back in the same order with the same one right.
      EXPECT_EQ(editor.w().Test().questions[k].options, made.questions[k].options);
      EXPECT_EQ(editor.w().Test().questions[k].correct, made.questions[k].correct);
      EXPECT_EQ(editor.w().Test().questions[k].explanation, made.questions[k].explanation);
    }
  }
  // A test with a fault is not exported, and no file appears.
  editor.form().TextBox()->clear();
  // Clearing the text makes the current question faulty, and the export must stop before it
  // creates the file.
  EXPECT_FALSE(editor.w().ExportTo(Work("faulty.gift"), ExportFormat::kGift));
  EXPECT_FALSE(fs::exists(Work("faulty.gift")));
}

TEST_F(EditorTest, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow) {
  Editor editor(data_.path());
  editor.TypeQuestion(QStringLiteral("Въпрос"), {"а", "б"}, 1);
  // Cancel must stop the close event, so close() returns false and the window stays visible.
  editor.answer = QMessageBox::Cancel;
  EXPECT_FALSE(editor.w().close());
  EXPECT_EQ(editor.asked.size(), 1U);
  EXPECT_TRUE(editor.w().isVisible());
  editor.answer = QMessageBox::Discard;
  EXPECT_TRUE(editor.w().close());
  // Work that was discarded on purpose must not be offered again, so no copy may remain.
  EXPECT_FALSE(QFile::exists(editor.w().AutosaveFile()));
}

TEST_F(EditorTest, ATestWithFaultsIsKeptForTheNextStartAfterACrash) {
  {
    Editor editor(data_.path());
    editor.TypeQuestion(QStringLiteral("Половин въпрос"), {"а"}, 1);
    editor.w().AutosaveNow();
    EXPECT_TRUE(QFile::exists(editor.w().AutosaveFile()));
    // Gone without its close event, as in a crash.
  }
  Editor again(data_.path());
  EXPECT_TRUE(again.w().Recovered());
  EXPECT_EQ(again.w().Test().questions[0].text, "Половин въпрос");
}

// Half-done work is saved as it is, a bank folder that check names with its
// faults; it opens again with them at their fields, and only try and make
// wait for them to be mended.
TEST_F(EditorTest, ATestWithFaultsIsSavedAsItIsAndOpensAgainWithThemWhileMakeRefusesIt) {
  const fs::path folder = Work("half");
  {
    Editor editor(data_.path());
    editor.MakeThreeQuestions();
    ASSERT_TRUE(editor.w().SaveTo(folder));
    editor.w().ChooseQuestion(2);
    editor.form().OptionBox(3)->clear();  // option 4 empty
    editor.told.clear();
    ASSERT_TRUE(editor.w().Save());
    EXPECT_TRUE(editor.told.empty());
    EXPECT_FALSE(editor.w().Modified());
    EXPECT_NE(editor.w().Notices()->text().indexOf(QStringLiteral("недовършен")), -1)
        << editor.w().Notices()->text().toStdString();
    // Closed without a question: the work is in its folder.
    editor.asked.clear();
    EXPECT_TRUE(editor.w().close());
    EXPECT_TRUE(editor.asked.empty());
  }
  const ReadResult saved = ReadBankFolder(folder);
  EXPECT_FALSE(saved.ok());
  const auto lines = BankFindingLines(saved.findings, Severity::kError, Language::kEnglish);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NE(lines[0].find("question 2"), std::string::npos) << lines[0];
  // Neither make nor the build takes it.
  MakeRequest request;
  request.questions = folder;
  request.name = "half";
  request.debian = true;
  request.output = Work("out");
  request.programs = fs::path(MARVOLIN_PREBUILT_DIR);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_NE(MakeCommand(request, out, err), 0);
  EXPECT_FALSE(fs::exists(Work("out")) && !fs::is_empty(Work("out")));

  Editor again(data_.path());
  ASSERT_TRUE(again.w().OpenFolder(folder));
  EXPECT_TRUE(again.told.empty());  // nothing lost in reading: no box
  EXPECT_NE(again.w().Notices()->text().indexOf(QStringLiteral("недовършен: има 1 грешка")), -1)
      << again.w().Notices()->text().toStdString();
  EXPECT_EQ(again.w().Test().questions[1].options[3], "");
  again.w().ChooseQuestion(2);
  EXPECT_FALSE(again.form().ProblemAt(Field::kOption, 4).isEmpty());
  EXPECT_FALSE(again.w().PreviewAction()->isEnabled());
  EXPECT_FALSE(again.w().MakeDebianAction()->isEnabled());
  again.w().SetProgramsFolder(MARVOLIN_PREBUILT_DIR);
  EXPECT_FALSE(again.w().MakeInto(Work("out"), "half", false));
  // Mended and saved again: a bank the tool takes.
  Type(again.form().OptionBox(3), QStringLiteral("10"));
  ASSERT_TRUE(again.w().Save());
  EXPECT_TRUE(ReadBankFolder(folder).ok());
}

// The dialog of the first save takes a new folder's name as typed.
TEST_F(EditorTest, TheSaveFolderDialogMakesATypedNewFolder) {
  const fs::path folder = Work("нов тест");
  QString chosen;
  QTimer::singleShot(0, [this] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(top);
      if (dialog != nullptr && dialog->objectName() == QStringLiteral("save_folder_dialog")) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("нов тест"));
        static_cast<QDialog*>(dialog)->accept();
        return;
      }
    }
    ADD_FAILURE() << "no folder dialog";
  });
  chosen = ChooseSaveFolder(nullptr, QStringLiteral("Запис"), work_.path());
  EXPECT_EQ(fs::path(chosen.toStdU16String()), folder);
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(EditorTest, AFailedSaveLeavesTheOldBankWholeAndTheWorkInTheEditor) {
  Editor editor(data_.path());
  editor.MakeThreeQuestions();
  const fs::path folder = Work("test");
  ASSERT_TRUE(editor.w().SaveTo(folder));
  const std::string saved = ReadText(folder / "bank.json");

  // A picture now, whose folder cannot be made: a file of that name is there.
  const QByteArray jpeg = Picture(100, 60, "JPEG");
  ASSERT_TRUE(editor.form().TakePictureBytes(jpeg));
  fs::remove_all(folder / "images");
  WriteBytes(folder / "images", "not a folder");
  editor.told.clear();
  EXPECT_FALSE(editor.w().Save());
  ASSERT_EQ(editor.told.size(), 1U);
  EXPECT_NE(editor.told[0].indexOf(QStringLiteral("тестът не може да се запише")), -1) << editor.told[0].toStdString();
  EXPECT_EQ(ReadText(folder / "bank.json"), saved);
  EXPECT_TRUE(editor.w().Modified());
  EXPECT_FALSE(editor.w().Test().questions[2].image.empty());
  EXPECT_TRUE(QFile::exists(editor.w().AutosaveFile()));

  // A folder the teacher may not write into (root may write anywhere).
  fs::remove(folder / "images");
  if (::geteuid() != 0) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    editor.told.clear();
    EXPECT_FALSE(editor.w().Save());
    ASSERT_EQ(editor.told.size(), 1U);
    EXPECT_NE(editor.told[0].indexOf(QStringLiteral("you may not write there")), -1) << editor.told[0].toStdString();
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(ReadText(folder / "bank.json"), saved);
  }
}

// A scratch file system of its own, as a full USB stick or a locked SD card
// would be. Only root may mount one, which CI is; elsewhere the folder's
// permissions stand in for the read-only case above.
class ScratchDisk {
 public:
  ScratchDisk(fs::path where, const QString& options) : where_(std::move(where)) {
    fs::create_directories(where_);
    // The user id is tested first, so mount is not even started for anyone but root. An exit code
    // of 0 is what counts as mounted.
    mounted_ = ::geteuid() == 0 &&
               QProcess::execute(QStringLiteral("mount"),
                                 {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                                  QStringLiteral("tmpfs"), QString::fromStdString(where_.string())}) == 0;
  }
  ~ScratchDisk() {
    // Unmounts only what this object mounted; otherwise the folder is an ordinary one and needs
    // nothing. It must happen before the fixture deletes work_, which holds because the disks are
    // local to the test body.
    if (mounted_) {
      QProcess::execute(QStringLiteral("umount"), {QString::fromStdString(where_.string())});
    }
  }
  // A copy would unmount the same folder a second time.
  ScratchDisk(const ScratchDisk&) = delete;
  ScratchDisk& operator=(const ScratchDisk&) = delete;
  [[nodiscard]] bool Mounted() const { return mounted_; }
  [[nodiscard]] const fs::path& Where() const { return where_; }

 private:
  fs::path where_;
  bool mounted_ = false;
};

TEST_F(EditorTest, SavingOntoAFullOrLockedDiskSaysWhichAndLosesNothing) {
  Editor editor(data_.path());
  editor.MakeThreeQuestions();
  ScratchDisk full(Work("full"), QStringLiteral("size=64k"));
  ScratchDisk locked(Work("locked"), QStringLiteral("ro,size=64k"));
  if (!full.Mounted() || !locked.Mounted()) {
    GTEST_SKIP() << "this machine cannot mount a scratch file system";
  }
  // Filled to the last byte, so that whatever the bank needs does not fit.
  {
    std::ofstream filler(full.Where() / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
  }
  struct Case {
    const char* name;
    const ScratchDisk& disk;
    const char* words;
  };
  const Case cases[] = {
      {"a full disk", full, "дискът е пълен"},
      {"a read-only disk", locked, "дискът е само за четене"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor.told.clear();
    EXPECT_FALSE(editor.w().SaveTo(c.disk.Where() / "test"));
    ASSERT_EQ(editor.told.size(), 1U);
    EXPECT_NE(editor.told[0].indexOf(QString::fromUtf8(c.words)), -1) << editor.told[0].toStdString();
    EXPECT_FALSE(fs::exists(c.disk.Where() / "test" / "bank.json"));
    EXPECT_TRUE(editor.w().Modified());
    EXPECT_EQ(editor.w().Test().questions.size(), 3U);
  }
}

TEST_F(EditorTest, PicturesAreFittedAsTheImportFitsThemAndBadOnesRefusedWithTheOldKept) {
  Editor editor(data_.path());
  QuestionForm& form = editor.form();
  const fs::path small = Work("small.jpg");
  WriteBytes(small, Picture(100, 60, "JPEG"));
  ASSERT_TRUE(form.TakePictureFile(QString::fromStdString(small.string())));
  const std::vector<unsigned char> kept = editor.w().Test().questions[0].image;
  EXPECT_EQ(kept.size(), static_cast<std::size_t>(fs::file_size(small)));  // a JPEG that fits stays as it is
  EXPECT_FALSE(form.PictureBox()->pixmap().isNull());
  EXPECT_EQ(form.PictureBox()->size(), QSize(225, 137));
  Type(form.DescriptionBox(), QStringLiteral("Отсечка"));
  EXPECT_EQ(editor.w().Test().questions[0].image_description, "Отсечка");

  struct Case {
    const char* name;
    QByteArray bytes;
    bool taken;
    const char* note;
  };
  const std::vector<Case> cases = {
      {"no picture", "This is a letter, not a picture.", false, "не е изображение"},
      {"a cut JPEG", Picture(100, 60, "JPEG").left(200), false, "не е изображение"},
      {"a huge PNG", Picture(3000, 2000, "PNG"), true, "3000 × 2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = Work("picture");
    WriteBytes(file, c.bytes);
    EXPECT_EQ(form.TakePictureFile(QString::fromStdString(file.string())), c.taken);
    EXPECT_NE(form.PictureNote()->text().indexOf(QString::fromUtf8(c.note)), -1)
        << form.PictureNote()->text().toStdString();
    if (!c.taken) {
      EXPECT_EQ(editor.w().Test().questions[0].image, kept);
      EXPECT_EQ(editor.w().Test().questions[0].image_description, "Отсечка");
    }
  }
  const QImage fitted = QImage::fromData(editor.w().Test().questions[0].image.data(),
                                         static_cast<int>(editor.w().Test().questions[0].image.size()), "JPEG");
  EXPECT_EQ(fitted.size(), QSize(205, 137));
  // A file larger than any picture is not read at all.
  const fs::path giant = Work("giant.jpg");
  WriteBytes(giant, "x");
  fs::resize_file(giant, std::uintmax_t{65} * 1024 * 1024);
  EXPECT_FALSE(form.TakePictureFile(QString::fromStdString(giant.string())));
  EXPECT_NE(form.PictureNote()->text().indexOf(QStringLiteral("65 МБ")), -1);
  editor.w().Undo().undo();  // back to the small picture
  EXPECT_EQ(editor.w().Test().questions[0].image, kept);
}

TEST_F(EditorTest, APictureIsPastedAndDroppedAndEachIsOneUndoStep) {
  Editor editor(data_.path());
  QuestionForm& form = editor.form();
  QImage wide(450, 136, QImage::Format_RGB32);
  wide.fill(Qt::blue);
  // The clipboard holds an image and not a file, so the form has to encode it as JPEG itself.
  QApplication::clipboard()->setImage(wide);
  form.PastePicture();
  ASSERT_FALSE(editor.w().Test().questions[0].image.empty());
  const QImage pasted = QImage::fromData(editor.w().Test().questions[0].image.data(),
                                         static_cast<int>(editor.w().Test().questions[0].image.size()), "JPEG");
  // Here the width decides: 450 becomes 225, half, and so 136 becomes 68.
  EXPECT_EQ(pasted.size(), QSize(225, 68));
  const std::vector<unsigned char> pasted_bytes = editor.w().Test().questions[0].image;

  const fs::path file = Work("dropped.jpg");
  WriteBytes(file, Picture(120, 90, "JPEG"));
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
  // A form must accept the drag before a real drop would reach it, so both events are sent. The
  // MIME data is only borrowed by the events and must outlive them.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &drop);
  // At 120 × 90 the picture fits the frame, so its bytes are taken unchanged, as from a chosen
  // file.
  EXPECT_EQ(editor.w().Test().questions[0].image.size(), static_cast<std::size_t>(fs::file_size(file)));
  // The first undo brings back the pasted picture and the second leaves none, so neither was
  // merged with the other.
  editor.w().Undo().undo();
  EXPECT_EQ(editor.w().Test().questions[0].image, pasted_bytes);
  editor.w().Undo().undo();
  EXPECT_TRUE(editor.w().Test().questions[0].image.empty());
}

TEST_F(EditorTest, ImportListsTheToolsWarningsAtTheirQuestionsAndABadFileChangesNothing) {
  Editor editor(data_.path());
  editor.TypeQuestion(QStringLiteral("Моят въпрос"), {"а", "б"}, 1);
  const fs::path gift = Work("questions.gift");
  {
    std::ofstream out(gift, std::ios::binary);
    out << "::Едно::Колко е 1 + 1? {=2 ~3 ~4}\n\n"
           "::Число::Колко е 2 + 2? {#4}\n\n"
           "::Две::Колко е 2 + 3? {=5 ~6 ~6}\n\n"
           "::Три::Колко е 3 + 3? {=6 ~7}\n";
  }
  const fs::path bad = Work("bad.gift");
  {
    std::ofstream out(bad, std::ios::binary);
    out << std::string("\xff\xfe:\0:\0", 6);  // UTF-16, as Notepad's "Unicode" saves
  }
  EXPECT_FALSE(editor.w().ImportFile(bad, QuestionFile::kGift));
  ASSERT_EQ(editor.told.size(), 1U);
  EXPECT_NE(editor.told[0].indexOf(QStringLiteral("UTF-16")), -1) << editor.told[0].toStdString();
  EXPECT_EQ(editor.w().Test().questions[0].text, "Моят въпрос");

  ASSERT_TRUE(editor.w().ImportFile(gift, QuestionFile::kGift));
  ASSERT_EQ(editor.w().Test().questions.size(), 3U);
  EXPECT_TRUE(editor.w().Modified());
  // The checks warn of the two wrong options alike, as the import does.
  ASSERT_EQ(editor.w().Problems().size(), 1U);
  EXPECT_EQ(editor.w().Problems()[0].finding.code, FindingCode::kSameWrongOptions);
  EXPECT_EQ(editor.w().Problems()[0].place, (authoring::Place{2, Field::kOption, 3}));
  EXPECT_TRUE(editor.w().PreviewAction()->isEnabled());
  // The import's warnings are listed after the checks' problems, each with its question.
  QListWidget* list = editor.w().ProblemList();
  ASSERT_EQ(list->count(), 3);
  // The bank's own check of the test as it now stands, then the import's
  // findings in Bulgarian, with the tool's English words in the tip.
  EXPECT_EQ(list->item(0)->text().toStdString(),
            "Въпрос 2: Предупреждение: Отговори 2 и 3 са еднакви („6“); ученикът вижда един и същ отговор два пъти.");
  EXPECT_NE(
      list->item(1)->text().indexOf(QStringLiteral("questions.gift:3: въпрос „Число“: пропуснат: въпрос с число")), -1)
      << list->item(1)->text().toStdString();
  EXPECT_NE(list->item(1)->toolTip().indexOf(QStringLiteral("a numerical question")), -1);
  EXPECT_EQ(list->item(1)->data(Qt::UserRole).toInt(), 0);  // skipped: no question to go to
  EXPECT_NE(list->item(2)->text().indexOf(QStringLiteral("два грешни отговора са еднакви („6“)")), -1)
      << list->item(2)->text().toStdString();
  EXPECT_NE(list->item(2)->toolTip().indexOf(QStringLiteral("two wrong answers read \"6\"")), -1);
  EXPECT_EQ(list->item(2)->data(Qt::UserRole).toInt(), 2);
  // At the field it is about: the second option of that text, the third.
  EXPECT_EQ(list->item(2)->data(Qt::UserRole + 1).toInt(), static_cast<int>(authoring::Field::kOption));
  EXPECT_EQ(list->item(2)->data(Qt::UserRole + 2).toInt(), 3);
  emit list->itemActivated(list->item(2));
  EXPECT_EQ(editor.w().CurrentQuestion(), 2);
}

TEST_F(EditorTest, ThePreviewIsThePupilsWindowOverTheUnsavedTestAndClosingItKeepsTheEditor) {
  Editor editor(data_.path());
  editor.MakeThreeQuestions();
  // Noted before the preview opens, to show that opening it does not change the application's
  // font.
  const QFont font = QApplication::font();
  QWidget* preview = editor.w().Preview();
  // The pupils' window keeps its font to itself: the editor's stays the system's.
  EXPECT_EQ(QApplication::font(), font);
  ASSERT_NE(preview, nullptr);
  auto* window = qobject_cast<MainWindow*>(preview);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->Label1(0)->text(), QStringLiteral("Нов тест"));
  // The pupils' window may put the questions in another order, so any of the three may be first.
  const QString shown = window->Text2(0)->toPlainText();
  EXPECT_TRUE(shown == QStringLiteral("Колко е 2 + 2?") || shown == QStringLiteral("Колко е 3 + 3?") ||
              shown == QStringLiteral("Колко е 1 + 1?"))
      << shown.toStdString();
  // Becomes null when the window is deleted, which a plain pointer could not show.
  QPointer<QWidget> guard(preview);
  window->Izhod()->trigger();
  // The deletion may wait for the event loop, so the test lets it run until the pointer is null.
  EXPECT_TRUE(QTest::qWaitFor([&guard] { return guard.isNull(); }));
  EXPECT_TRUE(editor.w().isVisible());
  EXPECT_FALSE(editor.w().Modified() && editor.w().Test().questions.empty());
}

TEST_F(EditorTest, MakeWritesTheDebianPackageOfTheUnsavedTestAsTheToolDoesAndShowsItsFolder) {
  Editor editor(data_.path());
  editor.w().SetProgramsFolder(MARVOLIN_PREBUILT_DIR);
  editor.MakeThreeQuestions();
  const fs::path output = Work("out");
  fs::create_directories(output);
  // Connected before the work starts, so that the signal cannot be missed.
  QSignalSpy finished(&editor.w(), &EditorWindow::MakeFinished);
  // A true result means only that the work was started; how it ended comes with MakeFinished, as
  // an exit code and a message.
  ASSERT_TRUE(editor.w().MakeInto(output, "proba", false));
  EXPECT_FALSE(editor.w().MakeDebianAction()->isEnabled());  // one at a time
  // Waits up to two minutes, as a separate program does the packaging, and fails if the signal
  // does not come.
  ASSERT_TRUE(finished.wait(120000));
  EXPECT_EQ(finished.at(0).at(0).toInt(), 0) << finished.at(0).at(1).toString().toStdString();
  bool deb = false;
  for (const auto& entry : fs::directory_iterator(output)) {
    // Only the start and the extension of the file name are compared, since what lies between them
    // is not fixed here.
    deb =
        deb || (entry.path().filename().string().starts_with("marvolin-proba_") && entry.path().extension() == ".deb");
  }
  EXPECT_TRUE(deb);
  // The output folder is shown once, and only after the package was made.
  ASSERT_EQ(editor.shown_folders.size(), 1U);
  EXPECT_EQ(editor.shown_folders[0].toStdString(), output.string());
  EXPECT_TRUE(editor.w().MakeDebianAction()->isEnabled());
  // The test stays unsaved: making is not saving.
  EXPECT_TRUE(editor.w().Modified());

  // A name the tool refuses: its message, and nothing written.
  QSignalSpy refused(&editor.w(), &EditorWindow::MakeFinished);
  ASSERT_TRUE(editor.w().MakeInto(Work("none"), "Проба", false));
  // The refusal also arrives through the signal, this time with an exit code other than 0.
  ASSERT_TRUE(refused.wait(120000));
  EXPECT_NE(refused.at(0).at(0).toInt(), 0);
  EXPECT_NE(editor.told.back().indexOf(QStringLiteral("--name")), -1) << editor.told.back().toStdString();
  EXPECT_FALSE(fs::exists(Work("none")));
}

// "Резултати": typed or chosen, checked at once as make checks it, one undo
// step, kept by saving and reopening, and passed to make.
TEST_F(EditorTest, TheResultsFolderIsASettingKeptWithTheTestAndGivenToMake) {
  const fs::path folder = Work("test");
  {
    Editor editor(data_.path());
    editor.w().SetProgramsFolder(MARVOLIN_PREBUILT_DIR);
    editor.MakeThreeQuestions();
    QLineEdit* box = editor.w().ResultsBox();
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(editor.w().Test().results_folder.empty());
    EXPECT_TRUE(editor.w().MakeDebianAction()->isEnabled());

    box->setFocus();
    Type(box, QStringLiteral("D:\\CON"));
    EXPECT_EQ(editor.w().Test().results_folder, "D:\\CON");
    EXPECT_TRUE(editor.w().ResultsFault()->isVisibleTo(&editor.w()));
    EXPECT_NE(editor.w().ResultsFault()->text().indexOf(QStringLiteral("„CON“ е запазено от Windows")), -1)
        << editor.w().ResultsFault()->text().toStdString();
    EXPECT_EQ(box->accessibleDescription(), editor.w().ResultsFault()->text());
    EXPECT_FALSE(editor.w().MakeDebianAction()->isEnabled());
    EXPECT_FALSE(editor.w().MakeInto(Work("none"), "proba", false));

    // Typing is one step: undo takes the whole folder back, redo brings it.
    editor.w().Undo().undo();
    EXPECT_TRUE(editor.w().Test().results_folder.empty());
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(editor.w().ResultsFault()->isVisibleTo(&editor.w()));
    EXPECT_TRUE(editor.w().MakeDebianAction()->isEnabled());
    editor.w().Undo().redo();
    EXPECT_EQ(box->text(), QStringLiteral("D:\\CON"));

    // The chooser's folder takes its place; a cancelled chooser changes nothing.
    editor.w().SetFolderChooser([] { return QStringLiteral("/srv/резултати/7а"); });
    editor.w().ChooseResultsButton()->click();
    EXPECT_EQ(editor.w().Test().results_folder, "/srv/резултати/7а");
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_FALSE(editor.w().ResultsFault()->isVisibleTo(&editor.w()));
    EXPECT_TRUE(editor.w().MakeDebianAction()->isEnabled());
    editor.w().SetFolderChooser([] { return QString(); });
    editor.w().ChooseResultsButton()->click();
    EXPECT_EQ(editor.w().Test().results_folder, "/srv/резултати/7а");

    ASSERT_TRUE(editor.w().SaveTo(folder));
    EXPECT_EQ(ReadBankFolder(folder).document.results_folder, "/srv/резултати/7а");

    // Make takes it, with the key from a secret in the run's own profile.
    const fs::path profile = Work("profile");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(profile.string()));
    const fs::path output = Work("out");
    fs::create_directories(output);
    QSignalSpy finished(&editor.w(), &EditorWindow::MakeFinished);
    ASSERT_TRUE(editor.w().MakeInto(output, "proba", false));
    ASSERT_TRUE(finished.wait(120000));
    qunsetenv("XDG_CONFIG_HOME");
    const QString report = finished.at(0).at(1).toString();
    EXPECT_EQ(finished.at(0).at(0).toInt(), 0) << report.toStdString();
    EXPECT_NE(report.indexOf(QStringLiteral("резултатите на учениците отиват в /srv/резултати/7а")), -1)
        << report.toStdString();
    EXPECT_TRUE(fs::is_regular_file(profile / "marvolin" / "results-secret"));
  }
  Editor reopened(data_.path());
  ASSERT_TRUE(reopened.w().OpenFolder(folder));
  EXPECT_EQ(reopened.w().ResultsBox()->text(), QStringLiteral("/srv/резултати/7а"));
  EXPECT_FALSE(reopened.w().Modified());
}

TEST_F(EditorTest, TabGoesAsTheWindowReadsAndTheQuestionStaysOnOneLine) {
  Editor editor(data_.path());
  QuestionForm& form = editor.form();
  editor.w().TitleBox()->setFocus();
  std::vector<QWidget*> visited;
  for (int i = 0; i < 60 && (visited.empty() || visited.back() != editor.w().ProblemList()); ++i) {
    visited.push_back(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  const auto at = [&visited](const QWidget* widget) {
    return std::find(visited.begin(), visited.end(), widget) - visited.begin();
  };
  const std::vector<QWidget*> in_order = {
      editor.w().TitleBox(),     editor.w().GuessingBox(), editor.w().ResultsBox(), editor.w().ChooseResultsButton(),
      editor.w().QuestionList(), form.TextBox(),           form.OptionBox(0),       form.OptionBox(3),
      form.AddOptionButton(),    form.ExplanationBox(),    editor.w().ProblemList()};
  for (std::size_t i = 1; i < in_order.size(); ++i) {
    ASSERT_LT(at(in_order[i]), static_cast<std::ptrdiff_t>(visited.size())) << "never reached: " << i;
    EXPECT_LT(at(in_order[i - 1]), at(in_order[i])) << i;
  }

  // From the right option's radio button Tab goes to its text.
  form.RightButton(0)->setFocus();
  QTest::keyClick(form.RightButton(0), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form.OptionBox(0));

  form.TextBox()->setFocus();
  Type(form.TextBox(), QStringLiteral("Едно"));
  QTest::keyClick(form.TextBox(), Qt::Key_Return);
  Type(form.TextBox(), QStringLiteral(" две"));
  form.TextBox()->insertPlainText(QStringLiteral("\nтри"));
  EXPECT_EQ(editor.w().Test().questions[0].text, "Едно две три");
  EXPECT_EQ(form.TextBox()->toPlainText(), QStringLiteral("Едно две три"));
}

// What a screen reader must say as it comes goes out as a notification:
// a check's new fault at the field the keyboard is in, the new question,
// what was saved. A box that Tab reaches selects its text as before.
TEST_F(EditorTest, WhatTheTeacherMustHearComesAsANotificationOfItsOwn) {
  Editor editor(data_.path());
  QuestionForm& form = editor.form();
  editor.MakeThreeQuestions();
  // Gives what the notice says at the moment, or an empty string if none is showing, and checks
  // that assistive tools see it as a notification.
  const auto said = [&editor] {
    Notice* notice = editor.w().Notices();
    if (notice == nullptr || !notice->isVisible()) {
      return QString();
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notice);
    EXPECT_EQ(accessible->role(), QAccessible::Notification);
    return accessible->text(QAccessible::Name);
  };

  form.RightButton(1)->setFocus();
  QTest::keyClick(form.RightButton(1), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form.OptionBox(1));
  // Lets pending events run before the selection is looked at.
  QApplication::processEvents();
  // Question 3 is current and its second option is "2", so the whole text is selected.
  EXPECT_EQ(form.OptionBox(1)->selectedText(), QStringLiteral("2"));

  form.OptionBox(0)->setFocus();
  // Replaces "1" by "2", which makes option 1 equal to the right option 2 while the keyboard is in
  // option 1.
  form.OptionBox(0)->selectAll();
  Type(form.OptionBox(0), QStringLiteral("2"));
  editor.w().RunChecksNow();
  EXPECT_EQ(said(), form.ProblemAt(Field::kOption, 1));
  EXPECT_FALSE(said().isEmpty());
  // A fault elsewhere than under the keyboard is not said.
  editor.w().TitleBox()->setFocus();
  form.OptionBox(0)->setText(QStringLiteral("1"));
  // The options are equal again, now as "1", but the focus is in the title.
  form.OptionBox(1)->setText(QStringLiteral("1"));
  editor.w().RunChecksNow();
  EXPECT_NE(said(), form.ProblemAt(Field::kOption, 1));
  // The fault has to go before the save below, because a test with faults is not saved.
  form.OptionBox(1)->setText(QStringLiteral("2"));
  editor.w().RunChecksNow();
  ASSERT_TRUE(editor.w().Problems().empty());

  ASSERT_TRUE(editor.w().SaveTo(Work("saved")));
  EXPECT_TRUE(said().startsWith(QStringLiteral("Тестът е записан в "))) << said().toStdString();
  editor.w().AddQuestion();
  EXPECT_EQ(said(), QStringLiteral("Въпрос 4"));
}

// Alt and a letter reach one control or menu: two with the same letter would
// make the key ambiguous.
TEST_F(EditorTest, EveryMnemonicOfTheWindowIsItsOwn) {
  Editor editor(data_.path());
  // A picture makes the controls that belong to it visible, so their letters are compared too.
  editor.form().TakePictureBytes(Picture(100, 60, "JPEG"));
  std::map<QString, QString> owner;
  const auto take = [&owner](const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= text.size()) {
      return;
    }
    // Alt does not tell capital from small letters, so both count as the same key.
    const QString letter = text.mid(at + 1, 1).toLower();
    EXPECT_FALSE(owner.contains(letter)) << "Alt+" << letter.toStdString() << ": " << text.toStdString() << " and "
                                         << owner[letter].toStdString();
    // Remembers the text, so that a later clash can name both controls.
    owner[letter] = text;
  };
  for (QAction* menu : editor.w().menuBar()->actions()) {
    take(menu->text());
  }
  for (QWidget* widget : editor.w().findChildren<QWidget*>()) {
    // Controls that are hidden at the moment are passed over.
    if (!widget->isVisibleTo(&editor.w())) {
      continue;
    }
    // The letter of a label works only through its buddy, the control that gets the focus, so
    // labels without one are left out.
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->buddy() != nullptr) {
      take(label->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr) {
      take(button->text());
    }
  }
  // Guards against passing with nothing compared, for example if the controls were no longer
  // found.
  EXPECT_GE(owner.size(), 15U);
}

TEST_F(EditorTest, HelpOpensTheTeachersDocumentsInBulgarian) {
  Editor editor(data_.path());
  // Help is taken as the last menu of the bar.
  QMenu* help = editor.w().menuBar()->actions().back()->menu();
  ASSERT_NE(help, nullptr);
  ASSERT_EQ(help->actions().size(), 4);
  for (QAction* action : help->actions()) {
    SCOPED_TRACE(action->text().toStdString());
    // Documents opened earlier in the loop stay open, so each entry must add exactly one browser
    // to the number before it.
    const int before = static_cast<int>(editor.w().findChildren<QTextBrowser*>().size());
    action->trigger();
    const QList<QTextBrowser*> browsers = editor.w().findChildren<QTextBrowser*>();
    ASSERT_EQ(browsers.size(), before + 1);
    const QString text = browsers.back()->toPlainText();
    // A document that failed to load would leave the browser empty or nearly so, and the Bulgarian
    // word shows that the language is right.
    EXPECT_GT(text.size(), 1000);
    EXPECT_NE(text.indexOf(QStringLiteral("въпрос")), -1);
  }
}

TEST_F(EditorTest, EveryControlThatTakesTheFocusHasAnAccessibleName) {
  Editor editor(data_.path());
  // Brings up the picture's controls, which then need names as well.
  editor.form().TakePictureBytes(Picture(100, 60, "JPEG"));
  for (QWidget* widget : editor.w().findChildren<QWidget*>()) {
    // Passes over what Tab or a click cannot focus, and the scroll bars and viewports that Qt
    // makes inside other widgets.
    if (!widget->isVisibleTo(&editor.w()) || widget->focusPolicy() == Qt::NoFocus ||
        qobject_cast<QScrollBar*>(widget) != nullptr || widget->inherits("QAbstractScrollAreaViewport")) {
      continue;
    }
    // Asks in the way a screen reader does, so a name that Qt derives by itself, for instance from
    // a button's text or a label's buddy, counts too.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
        << widget->metaObject()->className() << " " << widget->objectName().toStdString();
  }
}

}  // namespace
}  // namespace marvolin::editor
