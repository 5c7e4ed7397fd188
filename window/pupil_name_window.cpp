#include "window/pupil_name_window.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "window/widget_mirror.h"
#include "window_model/design.h"
#include "window_model/window_texts.h"

namespace marvolin {
namespace {

constexpr Rgb kButtonColour{128, 128, 255};

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

QLabel* MakeLabel(const std::string& text, QWidget* parent) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

// A field that Tab comes to as any other focus comes: the toolkit would
// select its text first, and a screen reader that hears of the new caret
// before it hears of the focus takes the field as known and never names it.
class EntryField final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
  }
};

QLineEdit* MakeField(std::string_view name, std::string_view role, QWidget* parent) {
  auto* field = new EntryField(parent);
  field->setAccessibleName(ToQString(name));
  field->setAccessibleDescription(ToQString(role));
  field->setMinimumWidth(360);
  return field;
}

std::string FaultWords(EntryFault fault, bool name) {
  switch (fault) {
    case EntryFault::kMissing:
      return std::string(texts::kNameMissing);
    case EntryFault::kTooLong:
      return name ? texts::NameTooLong(static_cast<int>(kMaxPupilEntry))
                  : texts::ClassTooLong(static_cast<int>(kMaxPupilEntry));
    case EntryFault::kControlCharacter:
      return std::string(name ? texts::kNameBadCharacter : texts::kClassBadCharacter);
    case EntryFault::kNone:
      break;
  }
  return {};
}

}  // namespace

PupilNameWindow::PupilNameWindow(std::string_view title, QWidget* parent) : QDialog(parent) {
  const Controls design = DesignControls();
  setWindowTitle(ToQString(design.caption));
  setFont(WindowFont());
  SetBackground(this, design.background);

  auto* heading = MakeLabel(std::string(title), this);
  heading->setAlignment(Qt::AlignHCenter);
  SetBackground(heading, kLabelColour);
  auto* prompt = MakeLabel(std::string(texts::kNamePrompt), this);
  name_ = MakeField(texts::kNameField, texts::kRequired, this);
  class_ = MakeField(texts::kClassField, texts::kOptional, this);
  fault_ = MakeLabel({}, this);
  SetBackground(fault_, kLabelColour);
  fault_->hide();
  start_ = new QPushButton(ToQString(texts::kStartTest), this);
  SetBackground(start_, kButtonColour);
  // Enter in either field starts, as the button's own key does.
  start_->setDefault(true);
  connect(start_, &QPushButton::clicked, this, &PupilNameWindow::Start);

  auto* fields = new QFormLayout;
  fields->addRow(MakeLabel(std::string(texts::kNameField), this), name_);
  fields->addRow(MakeLabel(std::string(texts::kClassField), this), class_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(prompt);
  layout->addLayout(fields);
  layout->addWidget(fault_);
  layout->addWidget(start_, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setTabOrder(name_, class_);
  setTabOrder(class_, start_);
  name_->setFocus(Qt::OtherFocusReason);
}

void PupilNameWindow::Start() {
  const EntryCheck check = CheckPupilEntry(Utf8(name_->text()), Utf8(class_->text()));
  name_->setAccessibleDescription(ToQString(texts::kRequired));
  class_->setAccessibleDescription(ToQString(texts::kOptional));
  if (check.name != EntryFault::kNone) {
    ShowFault(name_, texts::kRequired, FaultWords(check.name, true));
    return;
  }
  if (check.pupil_class != EntryFault::kNone) {
    ShowFault(class_, texts::kOptional, FaultWords(check.pupil_class, false));
    return;
  }
  entry_ = check.entry;
  accept();
}

void PupilNameWindow::ShowFault(QLineEdit* field, std::string_view field_role, const std::string& fault) {
  fault_->setText(ToQString(fault));
  fault_->show();
  field->setAccessibleDescription(ToQString(std::string(field_role) + ". " + fault));
  // A screen reader says a field when the focus comes to it from another
  // object, not while it stays: the field gets a new accessible object, and
  // the focus comes to that, as the test window's boxes do.
  if (field->hasFocus()) {
    field->clearFocus();
  }
  if (QAccessible::isActive()) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(field)));
  }
  field->setFocus(Qt::OtherFocusReason);
  field->selectAll();
}

}  // namespace marvolin
