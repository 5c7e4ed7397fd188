#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "authoring/draft_checks.h"
#include "authoring/draft_edit.h"
#include "bank/bank_document.h"
#include "bank/bank_source.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;

namespace marvolin::editor {

// The form of one question: its text, options with the right one marked by a
// radio button, explanation, picture and description. It changes nothing
// itself: every change goes out as an edit, and the test comes back in Show.
class QuestionForm : public QWidget {
  Q_OBJECT

 public:
  using EditSink = std::function<void(authoring::DraftEdit)>;
  QuestionForm(EditSink edit, QWidget* parent = nullptr);

  // Shows question `question` (1-based) of the test; widgets whose text is
  // already the test's are left alone, so that typing keeps its place.
  void Show(const BankDocument& bank, int question);
  // The checks' faults at their fields, of this question.
  void ShowProblems(const std::vector<authoring::Problem>& problems);
  // Moves the focus to a field (after a problem or an undo is chosen).
  void FocusField(const authoring::Place& place);
  // Takes a picture file or bytes (open, paste, drop): fitted, or refused with
  // a message; gives whether it was taken.
  bool TakePictureFile(const QString& path);
  bool TakePictureBytes(const QByteArray& bytes);
  void PastePicture();

  // The first and the last control in the tab order.
  [[nodiscard]] QWidget* FirstField() const;
  [[nodiscard]] QWidget* LastField() const;

  // The widgets, for the tests and the tab order.
  [[nodiscard]] QPlainTextEdit* TextBox() const { return text_; }
  [[nodiscard]] QLineEdit* OptionBox(int i) const { return options_.at(i).text; }
  [[nodiscard]] QRadioButton* RightButton(int i) const { return options_.at(i).right; }
  [[nodiscard]] QPushButton* RemoveOptionButton(int i) const { return options_.at(i).remove; }
  [[nodiscard]] QLabel* BlanksLabel(int i) const { return options_.at(i).blanks; }
  [[nodiscard]] QPushButton* AddOptionButton() const { return add_option_; }
  [[nodiscard]] QPlainTextEdit* ExplanationBox() const { return explanation_; }
  [[nodiscard]] QLabel* PictureBox() const { return picture_; }
  [[nodiscard]] QLineEdit* DescriptionBox() const { return description_; }
  [[nodiscard]] QLabel* PictureNote() const { return picture_note_; }
  // The question shown, 0 before the first.
  [[nodiscard]] int ShownQuestion() const { return question_; }
  // The field the keyboard is in, when it is in the form.
  [[nodiscard]] std::optional<authoring::Place> FocusedField() const;
  // The fault shown at a field, empty when none.
  [[nodiscard]] QString ProblemAt(authoring::Field field, int item = 0) const;

 signals:
  // The checks put a new fault at the field the keyboard is in; empty when
  // its fault is mended.
  void FaultAtFocus(const QString& problem);
  // The keyboard left a field, or a field changed without it (a screen
  // reader's edit): its faults may show.
  void FieldLeft(const authoring::Place& place);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct OptionRow {
    QWidget* row = nullptr;
    QRadioButton* right = nullptr;
    QLineEdit* text = nullptr;
    QLabel* blanks = nullptr;
    QPushButton* remove = nullptr;
    QLabel* problem = nullptr;
  };
  void Build();
  void WatchFields();
  // The field a widget of the form is, of the question shown.
  [[nodiscard]] std::optional<authoring::Place> PlaceOf(const QObject* widget) const;
  void OpenPicture();
  void SetPicture(std::vector<unsigned char> jpeg, const QString& note);
  void ShowPicture(const QuestionEntry& question);
  [[nodiscard]] const QuestionEntry& Current() const;
  void Push(authoring::DraftEdit edit);

  EditSink edit_;
  const BankDocument* bank_ = nullptr;
  int question_ = 0;
  bool syncing_ = false;

  QGroupBox* group_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QLabel* text_problem_ = nullptr;
  std::array<OptionRow, kMaxOptions> options_{};
  QButtonGroup* right_group_ = nullptr;
  QLabel* options_problem_ = nullptr;
  QPushButton* add_option_ = nullptr;
  QPlainTextEdit* explanation_ = nullptr;
  QLabel* explanation_problem_ = nullptr;
  QLabel* picture_ = nullptr;
  QPushButton* open_picture_ = nullptr;
  QPushButton* paste_picture_ = nullptr;
  QPushButton* remove_picture_ = nullptr;
  QLabel* picture_note_ = nullptr;
  QLabel* picture_problem_ = nullptr;
  QLineEdit* description_ = nullptr;
  QLabel* description_count_ = nullptr;
  QLabel* description_problem_ = nullptr;
  const std::vector<unsigned char>* shown_picture_ = nullptr;
  std::vector<unsigned char> shown_bytes_;
};

// Says how many blanks an option has at its ends, which the pupil cannot see
// but the exact-text key counts; empty when none.
QString BlanksAtEnds(const QString& text);

}  // namespace marvolin::editor
