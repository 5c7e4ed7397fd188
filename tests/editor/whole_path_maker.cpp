// The first half of the teacher's whole path: a three-question test with a
// picture and its description made in the editor from nothing, saved, and
// made into a Debian package, all in the folder MARVOLIN_WHOLE_PATH names.
// whole_path_test.sh installs the package and takes its test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"
#include "compiler/bank_reader.h"
#include "editor/editor_window.h"
#include "editor/question_form.h"

namespace marvolin::editor {
namespace {

namespace fs = std::filesystem;

// Sends the text straight to the widget, with no key code, so Cyrillic needs no keyboard layout
// and the widget needs no focus. Each UTF-16 unit is its own event.
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

QByteArray Triangle() {
  QImage image(220, 130, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.drawPolygon(QPolygon({QPoint(20, 110), QPoint(200, 110), QPoint(20, 20)}));
  // Painting has to end before the image is saved.
  painter.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

TEST(WholePathTest, ATeacherMakesATestFromNothingAndItsPackage) {
  const char* out = std::getenv("MARVOLIN_WHOLE_PATH");
  ASSERT_NE(out, nullptr) << "set MARVOLIN_WHOLE_PATH to the folder to write into";
  const fs::path folder(out);
  // Whatever the named folder held is deleted, so each run starts from nothing.
  fs::remove_all(folder);
  fs::create_directories(folder);
  QTemporaryDir data;
  EditorWindow window(data.path());
  // Functions stand in for the dialogs, so nothing waits for a click: any message but an
  // Information one fails the test, and each question is answered with Yes.
  window.SetDialogs({[](QMessageBox::Icon icon, const QString& text) {
                       if (icon != QMessageBox::Information) {
                         ADD_FAILURE() << text.toStdString();
                       }
                     },
                     [](const QString&, QMessageBox::StandardButtons) { return QMessageBox::Yes; },
                     [](const QString&) {}});
  window.SetProgramsFolder(MARVOLIN_PREBUILT_DIR);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QuestionForm& form = *window.Form();

  // Selecting first makes the typed title replace the one already there.
  window.TitleBox()->selectAll();
  Type(window.TitleBox(), QStringLiteral("Правоъгълен триъгълник"));
  struct Question {
    QString text;
    QStringList options;
    // Counts from 1, while RightButton counts from 0, hence the q.right - 1 below.
    int right;
  };
  const Question questions[] = {
      {QStringLiteral("Катетите са 3 см и 4 см. Хипотенузата е:"), {"5 см", "7 см", "12 см"}, 1},
      {QStringLiteral("Сборът на острите ъгли е:"), {"45°", "90°", "180°", "360°"}, 2},
      {QStringLiteral("Срещу правия ъгъл лежи:"), {"катет", "хипотенузата"}, 2},
  };
  for (std::size_t k = 0; k < std::size(questions); ++k) {
    // The new window already holds its first question, so three questions need two additions.
    if (k > 0) {
      window.AddQuestion();
    }
    const Question& q = questions[k];
    Type(form.TextBox(), q.text);
    // Takes surplus options away from the end, reading the size again after each click. It cannot
    // add any, so a new question must start with at least four options, as many as the longest one
    // here.
    while (window.Test().questions[k].options.size() > static_cast<std::size_t>(q.options.size())) {
      form.RemoveOptionButton(static_cast<int>(window.Test().questions[k].options.size()) - 1)->click();
    }
    for (int i = 0; i < q.options.size(); ++i) {
      Type(form.OptionBox(i), q.options[i]);
    }
    form.RightButton(q.right - 1)->click();
    Type(form.ExplanationBox(), QStringLiteral("Обяснение към въпрос %1.").arg(k + 1));
  }
  // Questions count from 1 here: the description is later found in questions[0] of the saved bank.
  window.ChooseQuestion(1);
  ASSERT_TRUE(form.TakePictureBytes(Triangle()));
  Type(form.DescriptionBox(), QStringLiteral("Правоъгълен триъгълник с катети 3 см и 4 см."));
  window.RunChecksNow();
  ASSERT_TRUE(window.Problems().empty()) << RenderBankFindingLine(window.Problems().front().finding,
                                                                  Language::kEnglish);

  ASSERT_TRUE(window.SaveTo(folder / "bank"));
  // Read back with the compiler's reader, which shows that the saved folder is a bank it accepts.
  const ReadResult saved = ReadBankFolder(folder / "bank");
  ASSERT_TRUE(saved.ok());
  EXPECT_EQ(saved.document.questions[0].image_description, "Правоъгълен триъгълник с катети 3 см и 4 см.");

  // Set up before the making starts, so the signal cannot be missed.
  QSignalSpy finished(&window, &EditorWindow::MakeFinished);
  ASSERT_TRUE(window.MakeInto(folder, "editor-path", false));
  // Runs the event loop until the signal comes, for two minutes at most. Its first argument is 0
  // on success, the second the text shown on failure.
  ASSERT_TRUE(finished.wait(120000));
  ASSERT_EQ(finished.at(0).at(0).toInt(), 0) << finished.at(0).at(1).toString().toStdString();
}

}  // namespace
}  // namespace marvolin::editor
