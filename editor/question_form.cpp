/*
 * Turns typing, buttons, pastes and drops into DraftEdits for one question, and redraws the
 * widgets from the bank. A widget's handler builds an edit and gives it to Push, which passes it
 * to the sink; Show then writes the changed bank into the widgets, with syncing_ set so that its
 * own writes do not go out as edits again. Pictures pass through the picture intake before they
 * become an edit. ShowProblems uses the question number and the blanks labels that Show sets, so
 * it belongs after Show. PlaceOf ties widgets to fields, which is how a field that loses the focus
 * is named in FieldLeft.
 */
#include "editor/question_form.h"

#include <QApplication>
#include <QBoxLayout>
#include <QBuffer>
#include <QButtonGroup>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

#include "compiler/bank_check_words.h"
#include "editor/editor_texts.h"
#include "editor/finding_text.h"
#include "editor/line_box.h"
#include "editor/picture_intake.h"
#include "text/utf8.h"
#include "tool/bank_tool/picture_fitting.h"

namespace marvolin::editor {
namespace {

using authoring::DraftEdit;
using authoring::Field;

QString T(const char* text) { return QString::fromUtf8(text); }
QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

// Plain text, so that a problem quoting characters such as < is shown as written and not read as
// markup. Hidden until SetProblem gives it words, so it takes no room in the layout.
QLabel* ProblemLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setStyleSheet(QStringLiteral("color: #b00000;"));
  label->hide();
  return label;
}

// Only a change is told: each one is an event that a screen reader handles
// and may say again, and one told after every key kept Orca too busy to
// answer for the next key in time.
void Describe(QWidget* field, const QString& description) {
  if (field->accessibleDescription() != description) {
    field->setAccessibleDescription(description);
  }
}

// An empty problem hides the label and clears the description. The field is null where the caller
// writes the description itself, because it joins several texts or goes to several widgets.
void SetProblem(QLabel* label, QWidget* field, const QString& problem) {
  label->setText(problem);
  label->setVisible(!problem.isEmpty());
  // A screen reader says the description with the field's name.
  if (field != nullptr) {
    Describe(field, problem);
  }
}

// Setting equal text again would still put the caret at the start, and Show may run after every
// key.
void SetPlainText(QPlainTextEdit* box, const QString& text) {
  if (box->toPlainText() != text) {
    box->setPlainText(text);
  }
}

void SetLineText(QLineEdit* box, const QString& text) {
  if (box->text() != text) {
    box->setText(text);
  }
}

}  // namespace

// Counts what QChar::isSpace takes as a blank, tabs and no-break spaces among them. Two blanks,
// "ab" and one blank give the start text with 2 and the end text with 1, joined by a comma.
QString BlanksAtEnds(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && text[start].isSpace()) {
    ++start;
  }
  // Text of blanks alone is told once, as blanks at the end: three blanks give 3. Without this
  // return both loops would count the same three.
  if (start == text.size()) {
    return start == 0 ? QString() : T(texts::kBlanksAtEnd).replace(QStringLiteral("%n"), QString::number(start));
  }
  qsizetype end = 0;
  while (end < text.size() && text[text.size() - 1 - end].isSpace()) {
    ++end;
  }
  QStringList parts;
  if (start > 0) {
    parts << T(texts::kBlanksAtStart).replace(QStringLiteral("%n"), QString::number(start));
  }
  if (end > 0) {
    parts << T(texts::kBlanksAtEnd).replace(QStringLiteral("%n"), QString::number(end));
  }
  return parts.join(QStringLiteral(", "));
}

// WatchFields needs the widgets that Build makes. Until the first Show, question_ is 0 and PlaceOf
// names no field.
QuestionForm::QuestionForm(EditSink edit, QWidget* parent) : QWidget(parent), edit_(std::move(edit)) {
  Build();
  WatchFields();
  setAcceptDrops(true);
}

// The filter sees the focus leave these widgets. They must be ones PlaceOf knows, or nothing is
// told; text_ is not listed because Build has already put the filter on it.
void QuestionForm::WatchFields() {
  for (QWidget* field :
       std::initializer_list<QWidget*>{explanation_, open_picture_, paste_picture_, remove_picture_, description_}) {
    field->installEventFilter(this);
  }
  for (const OptionRow& row : options_) {
    row.text->installEventFilter(this);
    row.right->installEventFilter(this);
  }
}

// Gives nothing for the buttons that add and remove options, for widgets outside the form and
// before the first question, so leaving those is not told. Options count from 1 here, as in the
// edits: the box at index 0 is item 1. All the radio buttons share one place, since together they
// are one field.
std::optional<authoring::Place> QuestionForm::PlaceOf(const QObject* widget) const {
  const auto at = [this](Field field, int item = 0) { return authoring::Place{question_, field, item}; };
  if (widget == nullptr || question_ == 0) {
    return std::nullopt;
  }
  if (widget == text_) {
    return at(Field::kText);
  }
  for (int i = 0; i < kMaxOptions; ++i) {
    if (widget == options_[static_cast<std::size_t>(i)].text) {
      return at(Field::kOption, i + 1);
    }
    if (widget == options_[static_cast<std::size_t>(i)].right) {
      return at(Field::kCorrect);
    }
  }
  if (widget == explanation_) {
    return at(Field::kExplanation);
  }
  if (widget == open_picture_ || widget == paste_picture_ || widget == remove_picture_) {
    return at(Field::kImage);
  }
  if (widget == description_) {
    return at(Field::kImageDescription);
  }
  return std::nullopt;
}

void QuestionForm::Build() {
  auto* outer = new QVBoxLayout(this);
  group_ = new QGroupBox(this);
  outer->addWidget(group_);
  outer->addStretch();
  auto* layout = new QVBoxLayout(group_);

  auto* text_label = new QLabel(T(texts::kTextLabel), group_);
  text_ = new QPlainTextEdit(group_);
  // Tab goes on to the next control instead of typing a tab.
  text_->setTabChangesFocus(true);
  // The box keeps no undo history of its own; its changes go out as edits.
  text_->setUndoRedoEnabled(false);
  // The label without its mnemonic mark and its last character, so the label's text must end in
  // one character that the name can lose.
  text_->setAccessibleName(T(texts::kTextLabel).remove(QLatin1Char('&')).chopped(1));
  text_->setMaximumHeight(text_->fontMetrics().lineSpacing() * 5);
  text_label->setBuddy(text_);
  text_problem_ = ProblemLabel(group_);
  layout->addWidget(text_label);
  layout->addWidget(text_);
  layout->addWidget(text_problem_);
  // A question is one line, which the pupils' window wraps: Enter adds no
  // line break, and the lines of a pasted text are joined with a blank.
  text_->installEventFilter(this);
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    if (!syncing_) {
      // A line break becomes one blank, so the length and the caret stay: "ab", a break and "cd"
      // with the caret at 5 become "ab cd" with the caret at 5. The caret is read first because
      // setPlainText loses it.
      QString text = text_->toPlainText();
      const int caret = text_->textCursor().position();
      text.replace(QLatin1Char('\n'), QLatin1Char(' '));
      Push(DraftEdit::Text(*bank_, question_, S(text)));
      if (text_->toPlainText() != text) {
        // setPlainText fires this same handler; the flag keeps the corrected text from going out a
        // second time. The box is corrected here and not left to Show, as Push drops an edit that
        // changes nothing.
        syncing_ = true;
        text_->setPlainText(text);
        QTextCursor cursor = text_->textCursor();
        cursor.setPosition(std::min(caret, static_cast<int>(text.size())));
        text_->setTextCursor(cursor);
        syncing_ = false;
      }
    }
  });

  layout->addWidget(new QLabel(T(texts::kOptionsLabel), group_));
  right_group_ = new QButtonGroup(this);
  // All the rows are made once and Show hides those past the question's count, so the index each
  // handler captures stays right while options come and go.
  for (int i = 0; i < kMaxOptions; ++i) {
    OptionRow& row = options_[static_cast<std::size_t>(i)];
    row.row = new QWidget(group_);
    auto* line = new QHBoxLayout(row.row);
    line->setContentsMargins(0, 0, 0, 0);
    row.right = new QRadioButton(QString::number(i + 1), row.row);
    row.right->setAccessibleName(T(texts::kRightOptionName).arg(i + 1));
    // The button's id is the option's number as QuestionEntry::correct holds it, from 1, which
    // leaves 0 for no right option.
    right_group_->addButton(row.right, i + 1);
    row.text = new LineBox(row.row);
    row.text->setAccessibleName(T(texts::kOptionName).arg(i + 1));
    row.blanks = new QLabel(row.row);
    row.blanks->setStyleSheet(QStringLiteral("color: #805000;"));
    row.remove = new QPushButton(T(texts::kRemoveOption), row.row);
    row.remove->setAccessibleName(T(texts::kRemoveOptionName).arg(i + 1));
    line->addWidget(row.right);
    line->addWidget(row.text, 1);
    line->addWidget(row.blanks);
    line->addWidget(row.remove);
    // The label's parent is the group and not the row, so hiding the row does not hide it; Show
    // does that itself.
    row.problem = ProblemLabel(group_);
    layout->addWidget(row.row);
    layout->addWidget(row.problem);
    // Show's own setText arrives here too, and Push drops it while syncing_ is set.
    connect(row.text, &QLineEdit::textChanged, this,
            [this, i](const QString& text) { Push(DraftEdit::OptionText(*bank_, question_, i + 1, S(text))); });
    connect(row.remove, &QPushButton::clicked, this, [this, i] {
      Push(DraftEdit::Question(*bank_, question_, authoring::WithOptionRemoved(Current(), i + 1)));
    });
  }
  // Toggled, not clicked: a screen reader's toggle action checks the button
  // without a click.
  connect(right_group_, &QButtonGroup::idToggled, this, [this](int option, bool checked) {
    // Moving the mark from option 1 to 2 toggles twice, 1 off and 2 on, and only the second is an
    // edit. The checks Show makes are stopped by syncing_.
    if (!checked || syncing_ || bank_ == nullptr || Current().correct == option) {
      return;
    }
    // Current gives a const reference into the bank, so the change is made on a copy and sent as a
    // whole question.
    QuestionEntry keyed = Current();
    keyed.correct = option;
    Push(DraftEdit::Question(*bank_, question_, keyed));
  });
  options_problem_ = ProblemLabel(group_);
  layout->addWidget(options_problem_);
  add_option_ = new QPushButton(T(texts::kAddOption), group_);
  connect(add_option_, &QPushButton::clicked, this,
          [this] { Push(DraftEdit::Question(*bank_, question_, authoring::WithOptionAdded(Current()))); });
  layout->addWidget(add_option_, 0, Qt::AlignLeft);

  auto* explanation_label = new QLabel(T(texts::kExplanationLabel), group_);
  explanation_ = new QPlainTextEdit(group_);
  explanation_->setTabChangesFocus(true);
  explanation_->setUndoRedoEnabled(false);
  // Only the label's first word becomes the name, so that word must make sense alone.
  explanation_->setAccessibleName(T(texts::kExplanationLabel).remove(QLatin1Char('&')).section(QLatin1Char(' '), 0, 0));
  explanation_->setMaximumHeight(explanation_->fontMetrics().lineSpacing() * 7);
  explanation_label->setBuddy(explanation_);
  explanation_problem_ = ProblemLabel(group_);
  layout->addWidget(explanation_label);
  layout->addWidget(explanation_);
  layout->addWidget(explanation_problem_);
  connect(explanation_, &QPlainTextEdit::textChanged, this, [this] {
    if (!syncing_) {
      // Unlike the question's text, line breaks are kept here.
      Push(DraftEdit::Explanation(*bank_, question_, S(explanation_->toPlainText())));
    }
  });

  layout->addWidget(new QLabel(T(texts::kPictureLabel), group_));
  auto* picture_row = new QHBoxLayout;
  picture_ = new QLabel(group_);
  // The pupils' figure box: its size, a picture at its own size from the
  // top left, cut off beyond.
  picture_->setFixedSize(kFigureBoxWidth, kFigureBoxHeight);
  picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture_->setFrameShape(QFrame::Box);
  picture_->setAccessibleName(T(texts::kPictureBoxName));
  picture_->setStyleSheet(QStringLiteral("background: white;"));
  picture_row->addWidget(picture_);
  auto* picture_buttons = new QVBoxLayout;
  open_picture_ = new QPushButton(T(texts::kOpenPicture), group_);
  paste_picture_ = new QPushButton(T(texts::kPastePicture), group_);
  remove_picture_ = new QPushButton(T(texts::kRemovePicture), group_);
  picture_buttons->addWidget(open_picture_);
  picture_buttons->addWidget(paste_picture_);
  picture_buttons->addWidget(remove_picture_);
  picture_buttons->addStretch();
  picture_row->addLayout(picture_buttons);
  picture_row->addStretch();
  layout->addLayout(picture_row);
  picture_note_ = new QLabel(group_);
  picture_note_->setWordWrap(true);
  picture_note_->hide();
  picture_problem_ = ProblemLabel(group_);
  layout->addWidget(picture_note_);
  layout->addWidget(picture_problem_);
  connect(open_picture_, &QPushButton::clicked, this, &QuestionForm::OpenPicture);
  connect(paste_picture_, &QPushButton::clicked, this, &QuestionForm::PastePicture);
  // An empty JPEG stands for removal in SetPicture.
  connect(remove_picture_, &QPushButton::clicked, this, [this] { SetPicture({}, QString()); });

  auto* description_label = new QLabel(T(texts::kDescriptionLabel), group_);
  description_ = new LineBox(group_);
  description_->setAccessibleName(T(texts::kDescriptionLabel).remove(QLatin1Char('&')).chopped(1));
  description_label->setBuddy(description_);
  description_count_ = new QLabel(group_);
  description_problem_ = ProblemLabel(group_);
  layout->addWidget(description_label);
  layout->addWidget(description_);
  layout->addWidget(description_count_);
  layout->addWidget(description_problem_);
  connect(description_, &QLineEdit::textChanged, this,
          [this](const QString& text) { Push(DraftEdit::ImageDescription(*bank_, question_, S(text))); });

  // Tab goes down the form as it reads.
  QWidget* previous = text_;
  // The chain starts at text_ and takes each row as radio button, text, remove button. Hidden rows
  // are in it as well; Qt passes over them when Tab is pressed.
  for (const OptionRow& row : options_) {
    setTabOrder(previous, row.right);
    setTabOrder(row.right, row.text);
    setTabOrder(row.text, row.remove);
    previous = row.remove;
  }
  for (QWidget* next : std::initializer_list<QWidget*>{add_option_, explanation_, open_picture_, paste_picture_,
                                                       remove_picture_, description_}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

std::optional<authoring::Place> QuestionForm::FocusedField() const { return PlaceOf(QApplication::focusWidget()); }

// The two ends of the chain that Build sets; a control put before the first or after the last
// there must be given here too.
QWidget* QuestionForm::FirstField() const { return text_; }
QWidget* QuestionForm::LastField() const { return description_; }

// Needs a Show before it. Question 3 is index 2, and at() throws for a number past the test's end.
// The reference lasts only as long as the bank's questions stay as they are.
const QuestionEntry& QuestionForm::Current() const {
  return bank_->questions.at(static_cast<std::size_t>(question_ - 1));
}

// The one way out for edits. Those that change nothing, or that come from the form's own writes,
// stop here.
void QuestionForm::Push(DraftEdit edit) {
  if (bank_ == nullptr || syncing_ || !edit.Changes()) {
    return;
  }
  // Typed elsewhere than where the keyboard is: done, as if left.
  const authoring::Place where = edit.Where(true);
  // Read, like the place, before the edit is moved away. Whole-question edits, from buttons, radio
  // buttons and pictures, do not count as typed, so they never tell FieldLeft from here.
  const bool typed = edit.kind() != DraftEdit::Kind::kQuestion;
  // Found before the sink runs, which may move the focus. With no known field in focus PlaceOf
  // gives nothing, which differs from every place, so the field counts as changed from elsewhere.
  const bool away = typed && PlaceOf(QApplication::focusWidget()) != where;
  edit_(std::move(edit));
  if (away) {
    emit FieldLeft(where);
  }
}

// Makes the widgets match the bank. The problem labels of the rows shown keep their words until
// ShowProblems runs.
void QuestionForm::Show(const BankDocument& bank, int question) {
  // Another question under the keyboard (a new one, by its key): the field
  // it was in is left.
  if (question != question_) {
    // Must come before question_ is changed, since PlaceOf names the old question by it. At the
    // first Show question_ is 0 and nothing is told.
    if (const auto left = PlaceOf(QApplication::focusWidget())) {
      emit FieldLeft(*left);
    }
    // The note on a picture just taken belongs to its own question.
    picture_note_->clear();
    picture_note_->hide();
  }
  // Only the address is kept, and the handlers read the bank through it later, so the bank must
  // live until the next Show.
  bank_ = &bank;
  question_ = question;
  // Every setter below fires the handlers made in Build. The flag must be cleared again at the
  // end, or Push would drop all later edits.
  syncing_ = true;
  const QuestionEntry& q = Current();
  group_->setTitle(T(texts::kQuestionGroup).arg(question));
  SetPlainText(text_, Q(q.text));
  const int count = static_cast<int>(q.options.size());
  for (int i = 0; i < kMaxOptions; ++i) {
    OptionRow& row = options_[static_cast<std::size_t>(i)];
    const bool shown = i < count;
    row.row->setVisible(shown);
    // The row keeps its old text, which is harmless to the bank as nothing is pushed from here;
    // the problem label stands outside the row and is hidden apart.
    if (!shown) {
      row.problem->hide();
      continue;
    }
    const QString text = Q(q.options[static_cast<std::size_t>(i)]);
    SetLineText(row.text, text);
    const QString blanks = BlanksAtEnds(text);
    row.blanks->setText(blanks);
    row.blanks->setVisible(!blanks.isEmpty());
    // Removal stops at kMinOptions, and adding stops at kMaxOptions below.
    row.remove->setEnabled(count > kMinOptions);
  }
  // No button is checked while no option is right.
  right_group_->setExclusive(false);
  // With correct at 2 the button at index 1 is checked. With 0 none matches and all are unchecked,
  // which an exclusive group would refuse for its checked button.
  for (int i = 0; i < kMaxOptions; ++i) {
    options_[static_cast<std::size_t>(i)].right->setChecked(i + 1 == q.correct);
  }
  right_group_->setExclusive(true);
  add_option_->setEnabled(count < kMaxOptions);
  // The bank holds the explanation as separate lines; the box takes them joined.
  SetPlainText(explanation_, Q(authoring::JoinLines(q.explanation)));
  ShowPicture(q);
  SetLineText(description_, Q(q.image_description));
  // A description needs a picture. FocusField goes to the open button instead while the box is
  // disabled.
  description_->setEnabled(!q.image.empty());
  description_count_->setText(
      T(texts::kDescriptionCount).arg(static_cast<qulonglong>(utf8::CharCount(q.image_description))));
  syncing_ = false;
}

// Compares the bytes with a copy of those last shown, so that a Show after each key does not
// decode the same JPEG again. A copy and not a pointer, since the bank may change between calls.
void QuestionForm::ShowPicture(const QuestionEntry& question) {
  if (!question.image.empty() && question.image == shown_bytes_) {
    return;
  }
  shown_bytes_ = question.image;
  remove_picture_->setEnabled(!question.image.empty());
  if (question.image.empty()) {
    picture_->setPixmap(QPixmap());
    picture_->setText(T(texts::kNoPicture));
    Describe(picture_, T(texts::kNoPicture));
    return;
  }
  QPixmap pixmap;
  // The format is named, so Qt does not guess it from the data; SetPicture gets its bytes from the
  // intake, which hands out JPEG.
  pixmap.loadFromData(question.image.data(), static_cast<uint>(question.image.size()), "JPEG");
  picture_->setPixmap(pixmap);
  Describe(picture_, Q(question.image_description));
}

// Chooses the label as ShowProblems does: an option number out of range and the mark of the right
// option both read the label for all options.
QString QuestionForm::ProblemAt(Field field, int item) const {
  const QLabel* label = nullptr;
  switch (field) {
    case Field::kText:
      label = text_problem_;
      break;
    case Field::kOption:
      label =
          item >= 1 && item <= kMaxOptions ? options_[static_cast<std::size_t>(item - 1)].problem : options_problem_;
      break;
    case Field::kCorrect:
      label = options_problem_;
      break;
    case Field::kExplanation:
      label = explanation_problem_;
      break;
    case Field::kImage:
      label = picture_problem_;
      break;
    case Field::kImageDescription:
      label = description_problem_;
      break;
    default:
      return {};
  }
  // The text decides and not the visibility, as isVisible is false for every label while the
  // window itself is not shown.
  return label->isVisible() || !label->text().isEmpty() ? label->text() : QString();
}

// Gathers the faults of the question shown by field, one to a line, then writes every label, so
// that a field without a fault is cleared. Faults of other questions are passed over.
void QuestionForm::ShowProblems(const std::vector<authoring::Problem>& problems) {
  QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && !isAncestorOf(focused)) {
    focused = nullptr;
  }
  // Kept before any description is rewritten, to see at the end whether the one at the keyboard
  // changed.
  const QString before = focused != nullptr ? focused->accessibleDescription() : QString();
  QStringList text, options, explanation, picture, description;
  std::array<QStringList, kMaxOptions> option;
  for (const authoring::Problem& p : problems) {
    if (p.place.question != question_) {
      continue;
    }
    const QString what = FindingText(p.finding);
    switch (p.place.field) {
      case Field::kText:
        text << what;
        break;
      case Field::kOption:
        if (p.place.item >= 1 && p.place.item <= kMaxOptions) {
          option[static_cast<std::size_t>(p.place.item - 1)] << what;
        } else {
          options << what;
        }
        break;
      case Field::kCorrect:
        // While no option is marked, the form's own words replace the finding's.
        options << (Current().correct == 0 ? T(texts::kNoRightOption) : what);
        break;
      case Field::kExplanation:
        explanation << what;
        break;
      case Field::kImage:
        picture << what;
        break;
      case Field::kImageDescription:
        description << what;
        break;
      default:
        // A fault at a field with no place of its own in the form is shown at the question's text,
        // so it is not lost.
        text << what;
    }
  }
  const QString nl = QStringLiteral("\n");
  SetProblem(text_problem_, text_, text.join(nl));
  for (int i = 0; i < kMaxOptions; ++i) {
    const OptionRow& row = options_[static_cast<std::size_t>(i)];
    const QString problem = option[static_cast<std::size_t>(i)].join(nl);
    SetProblem(row.problem, nullptr, problem);
    // The option's fault first, then the blanks at its ends.
    QStringList said;
    for (const QString& part : {problem, row.blanks->text()}) {
      if (!part.isEmpty()) {
        said << part;
      }
    }
    // This includes the blanks, so typing a blank at the end of an option changes the description
    // and is told through FaultAtFocus, even with no fault from the checks.
    Describe(row.text, said.join(nl));
  }
  SetProblem(options_problem_, nullptr, options.join(nl));
  // The fault of the options as a whole is described at each radio button, as the focus may be on
  // any of them.
  for (const OptionRow& row : options_) {
    Describe(row.right, options.join(nl));
  }
  SetProblem(explanation_problem_, explanation_, explanation.join(nl));
  SetProblem(picture_problem_, open_picture_, picture.join(nl));
  SetProblem(description_problem_, description_, description.join(nl));
  // Said when it comes; an empty one says the fault is mended.
  if (focused != nullptr && focused->accessibleDescription() != before) {
    emit FaultAtFocus(focused->accessibleDescription());
  }
}

// The question in the place is not looked at: the focus goes to that field of the question shown,
// so the right one must be shown first.
void QuestionForm::FocusField(const authoring::Place& place) {
  QWidget* field = text_;
  switch (place.field) {
    case Field::kOption:
      // An option the question no longer has leads to the first one; the row asked for may be
      // hidden.
      if (place.item >= 1 && place.item <= static_cast<int>(Current().options.size())) {
        field = options_[static_cast<std::size_t>(place.item - 1)].text;
      } else {
        field = options_[0].text;
      }
      break;
    case Field::kCorrect:
      // With option 3 right this is index 2; with none right, 0 - 1 is raised to 0 and the first
      // button gets the focus.
      field = options_[static_cast<std::size_t>(std::max(0, Current().correct - 1))].right;
      break;
    case Field::kExplanation:
      field = explanation_;
      break;
    case Field::kImage:
      field = open_picture_;
      break;
    case Field::kImageDescription:
      field = description_->isEnabled() ? static_cast<QWidget*>(description_) : open_picture_;
      break;
    default:
      break;
  }
  field->setFocus(Qt::OtherFocusReason);
}

// An empty jpeg removes the picture. The note is set before the edit goes out and stays through
// the Show that follows, which clears it only when the question changes.
void QuestionForm::SetPicture(std::vector<unsigned char> jpeg, const QString& note) {
  picture_note_->setText(note);
  picture_note_->setVisible(!note.isEmpty());
  if (bank_ == nullptr) {
    return;
  }
  QuestionEntry changed = Current();
  if (jpeg.empty()) {
    changed.image_description.clear();  // it described the picture that goes
  }
  changed.image = std::move(jpeg);
  Push(DraftEdit::Question(*bank_, question_, std::move(changed)));
}

bool QuestionForm::TakePictureFile(const QString& path) {
  // The member hides the free function of the same name, so without editor:: this would call
  // itself.
  TakenPicture taken = editor::TakePictureFile(path);
  if (taken.jpeg.empty()) {
    // Refused: the question keeps its picture, and the note says why.
    picture_note_->setText(taken.note);
    picture_note_->show();
    return false;
  }
  SetPicture(std::move(taken.jpeg), taken.note);
  return true;
}

// Takes the bytes of an encoded picture file, not raw pixels. A refusal sends no edit.
bool QuestionForm::TakePictureBytes(const QByteArray& bytes) {
  TakenPicture taken = TakePicture(std::span(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size()));
  if (taken.jpeg.empty()) {
    picture_note_->setText(taken.note);
    picture_note_->show();
    return false;
  }
  SetPicture(std::move(taken.jpeg), taken.note);
  return true;
}

void QuestionForm::OpenPicture() {
  const QString path = QFileDialog::getOpenFileName(this, T(texts::kPictureTitle), QString(), T(texts::kPictureFilter));
  if (!path.isEmpty()) {
    TakePictureFile(path);
  }
}

void QuestionForm::PastePicture() {
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  // A copied file comes before image data, so its own bytes are read and a JPEG that fits is kept
  // as it is. Only the first file is taken.
  if (mime != nullptr && mime->hasUrls() && !mime->urls().isEmpty() && mime->urls().first().isLocalFile()) {
    TakePictureFile(mime->urls().first().toLocalFile());
    return;
  }
  const QImage image = QApplication::clipboard()->image();
  if (image.isNull()) {
    picture_note_->setText(T(texts::kNoPictureOnClipboard));
    picture_note_->show();
    return;
  }
  // The intake takes encoded bytes, so the image is written as PNG first, which loses nothing
  // before the fitting.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  TakePictureBytes(png);
}

// Watches for the focus leaving a field and for Enter in the question's text. Focus events are
// passed on, so the widgets still handle them.
bool QuestionForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // A dialog over the window or a menu opened does not leave the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      if (const auto left = PlaceOf(watched)) {
        emit FieldLeft(*left);
      }
    }
  }
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Swallows the key, from the main keys and the keypad alike and with any modifier. Pasted
      // breaks do not come as keys; the textChanged handler joins those.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Must accept just what dropEvent can take, or a drop would be offered and then do nothing.
void QuestionForm::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* mime = event->mimeData();
  if ((mime->hasUrls() && !mime->urls().isEmpty() && mime->urls().first().isLocalFile()) || mime->hasImage()) {
    event->acceptProposedAction();
  }
}

void QuestionForm::dropEvent(QDropEvent* event) {
  const QMimeData* mime = event->mimeData();
  // A local file goes before image data, as in PastePicture. A link that is not a local file falls
  // through to the image data, if the drag carries any.
  if (mime->hasUrls() && !mime->urls().isEmpty() && mime->urls().first().isLocalFile()) {
    TakePictureFile(mime->urls().first().toLocalFile());
  } else if (mime->hasImage()) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    qvariant_cast<QImage>(mime->imageData()).save(&buffer, "PNG");
    TakePictureBytes(png);
  }
  event->acceptProposedAction();
}

}  // namespace marvolin::editor
