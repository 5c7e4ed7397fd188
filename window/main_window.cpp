#include "window/main_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <utility>
#include <vector>

#include "shell/key_map.h"
#include "test_results/pupil_results.h"
#include "test_window/test_face.h"
#include "window/accessibility_mirror.h"
#include "window/result_failure_box.h"
#include "window/widget_mirror.h"
#include "window_model/window_texts.h"

namespace marvolin {
namespace {

// The band below the design that shows the result code, in twips.
constexpr double kCodeBandHeight = 405;
constexpr Bounds kCodeLabel{120, 45, 10635, 315};

QPlainTextEdit* MakeTextBox(QWidget* parent, const TextBox& model) {
  auto* box = new QPlainTextEdit(parent);
  box->setReadOnly(true);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setTabChangesFocus(true);
  box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  box->setGeometry(ToPixels(model.bounds));
  return box;
}

QLabel* MakeLabel(QWidget* parent, const Label& model) {
  auto* label = new QLabel(parent);
  // A bank's title is shown as typed, even where it looks like markup.
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(ToPixels(model.bounds));
  label->setAlignment(model.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
  SetBackground(label, kLabelColour);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const CommandButton& model) {
  auto* button = new QPushButton(ToQString(model.caption), parent);
  button->setGeometry(ToPixels(model.bounds));
  button->setAutoDefault(false);
  SetBackground(button, model.colour);
  KeepDisabledCaptionReadable(button);
  return button;
}

// The keys the key map knows, from the toolkit's.
KeyPress ToKeyPress(int key, Qt::KeyboardModifiers modifiers) {
  KeyPress press;
  if (key == Qt::Key_PageDown) {
    press.key = Key::kPageDown;
  } else if (key == Qt::Key_PageUp) {
    press.key = Key::kPageUp;
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    press.key = Key::kEnter;
  } else if (key == Qt::Key_F1) {
    press.key = Key::kHelp;
  } else if (key >= Qt::Key_1 && key <= Qt::Key_5) {
    press.key = Key::kDigit;
    press.digit = key - Qt::Key_0;
  }
  press.modifiers = modifiers == Qt::NoModifier        ? Modifiers::kNone
                    : modifiers == Qt::ControlModifier ? Modifiers::kControl
                                                       : Modifiers::kOther;
  return press;
}

QWidget* MakeShape(QWidget* parent, const Shape& model) {
  auto* shape = new QWidget(parent);
  shape->setGeometry(ToPixels(model.bounds));
  SetBackground(shape, model.colour);
  return shape;
}

}  // namespace

MainWindow::MainWindow(BOLK_Prazno& form, QWidget* parent) : QMainWindow(parent), form_(form) {
  // The widgets are made empty: start-up replaces most of the design's texts,
  // and the first mirror writes every text once, as the first frame shows it.
  InstallTextBoxAccessibility();
  BuildWidgets();
  SetTabOrder();
  form_.Form_Load();
  Mirror();
  text1_[0]->setFocus(Qt::OtherFocusReason);
  qApp->installEventFilter(this);
  QAccessible::installActivationObserver(this);
}

MainWindow::~MainWindow() { QAccessible::removeActivationObserver(this); }

void MainWindow::accessibilityActiveChanged(bool active) {
  if (active) {
    MirrorPageWords();
  }
}

void MainWindow::MirrorPageWords() {
  if (!page_words_left_out_) {
    return;
  }
  page_words_left_out_ = false;
  MirrorAccessibility(*this, form_.View(), form_.State(), WithResultCode({}), mirrored_speech_);
}

void MainWindow::BuildWidgets() {
  const Controls& c = form_.View();
  setWindowTitle(ToQString(c.caption));
  // The program's font, not only the window's: a text box's document starts
  // in the program's font, and would otherwise load the system's font for
  // nothing before taking the window's.
  QApplication::setFont(WindowFont());
  setFont(WindowFont());
  izhod_ = menuBar()->addAction(ToQString(c.izhod[0].caption));
  autor_ = menuBar()->addAction(ToQString(c.autor.caption));
  connect(izhod_, &QAction::triggered, this, [this] { Deliver({UserAction::kExit, 0}); });
  connect(autor_, &QAction::triggered, this, [this] { Deliver({UserAction::kAuthor, 0}); });

  auto* client = new QWidget(this);
  client->setFixedSize(ToPixels({0, 0, c.client_width, c.client_height}).size());
  SetBackground(client, c.background);
  setCentralWidget(client);
  // The layout is fixed in twips: the window keeps its design size.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  for (int i = 0; i < 2; ++i) {
    command1_[i] = MakeButton(client, c.Command1[i]);
    connect(command1_[i], &QPushButton::clicked, this, [this, i] {
      Deliver({UserAction::kCommand1, static_cast<std::int16_t>(i)});
    });
  }
  for (int i = 0; i < 3; ++i) {
    command2_[i] = MakeButton(client, c.Command2[i]);
    connect(command2_[i], &QPushButton::clicked, this, [this, i] {
      Deliver({UserAction::kCommand2, static_cast<std::int16_t>(i)});
    });
  }
  for (int i = 0; i < 5; ++i) {
    label1_[i] = MakeLabel(client, c.Label1[i]);
  }
  for (int i = 0; i < 7; ++i) {
    text2_[i] = MakeTextBox(client, c.Text2[i]);
    // The question, an option and the phrase are each heard whole.
    SetReadAsOneLine(text2_[i], true);
  }
  for (int i = 0; i < 2; ++i) {
    text1_[i] = MakeTextBox(client, c.Text1[i]);
  }

  frame1_ = new QFrame(client);
  frame1_->setFrameShape(QFrame::NoFrame);
  frame1_->setGeometry(ToPixels(c.Frame1.bounds));
  SetBackground(frame1_, c.Frame1.colour);
  MarkAsGroup(frame1_);
  option_group_ = new QButtonGroup(this);
  option_group_->setExclusive(true);
  mirroring_ = false;
  for (int s = 0; s < 5; ++s) {
    auto* button = new QRadioButton(ToQString(c.Option1[s].caption), frame1_);
    button->setGeometry(ToPixels(c.Option1[s].bounds));
    KeepCaptionReadableWhenDisabled(button);
    option_group_->addButton(button, s);
    connect(button, &QRadioButton::toggled, this, [this, s](bool checked) { OptionToggled(s, checked); });
    connect(button, &QRadioButton::clicked, this, [this, s] { OptionClicked(s); });
    option1_[s] = button;
  }

  picture1_ = new QWidget(client);
  picture1_->setGeometry(ToPixels(c.Picture1.bounds));
  picture2_ = new FigureBox(client);
  picture2_->setGeometry(ToPixels(c.Picture2.bounds));
  for (int i = 0; i < 2; ++i) {
    shape1_[i] = MakeShape(client, c.Shape1[i]);
    shape2_[i] = MakeShape(client, c.Shape2[i]);
  }
}

void MainWindow::SetTabOrder() {
  const Controls& c = form_.View();
  std::vector<std::pair<int, QWidget*>> order;
  for (int i = 0; i < 2; ++i) {
    order.emplace_back(c.Command1[i].tab, command1_[i]);
    order.emplace_back(c.Text1[i].tab, text1_[i]);
  }
  for (int i = 0; i < 3; ++i) {
    order.emplace_back(c.Command2[i].tab, command2_[i]);
  }
  for (int i = 0; i < 7; ++i) {
    order.emplace_back(c.Text2[i].tab, text2_[i]);
  }
  for (int s = 0; s < 5; ++s) {
    order.emplace_back(c.Option1[s].tab, option1_[s]);
  }
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(order[i - 1].second, order[i].second);
  }
}

void MainWindow::Deliver(UserEvent event) {
  const std::int16_t answered = form_.State().AnsweredCount;
  const auto row = form_.State().CurrentRow;
  if (!marvolin::Deliver(form_, event)) {
    return;
  }
  speech_context_.evaluated_now = event.action == UserAction::kCommand2 && event.index == 0;
  speech_context_.answered_now = form_.State().AnsweredCount > answered;
  const bool forward = (event.action == UserAction::kCommand1 && event.index == 0) ||
                       (event.action == UserAction::kCommand2 && event.index == 1);
  const bool back = (event.action == UserAction::kCommand1 && event.index == 1) ||
                    (event.action == UserAction::kCommand2 && event.index == 2);
  if ((forward || back) && form_.State().CurrentRow == row) {
    speech_context_.page_end = forward ? PageEnd::kLast : PageEnd::kFirst;
  }
  if (speech_context_.evaluated_now && results_ != nullptr) {
    HandResult();
  }
  Mirror();
  speech_context_ = {};
  Present(FocusAfter(event));
  // Nothing is delivered after Exit, so this runs once.
  if (form_.View().exit_requested) {
    EndProgram();
    close();
  }
}

void MainWindow::Present(FocusTarget target) {
  QWidget* control = nullptr;
  if (target == FocusTarget::kQuestionBox) {
    control = text2_[0];
  } else if (target == FocusTarget::kDescriptionBox) {
    control = text1_[0];
  } else if (target == FocusTarget::kMarkedOption) {
    control = option_group_->checkedButton();
  }
  if (control == nullptr || (!keyboard_in_use_ && !QAccessible::isActive())) {
    return;
  }
  // A screen reader presents a control when the focus comes to it from
  // another object, and says nothing of changes under a focus that stays. So
  // the control is given a new accessible object and the focus comes to that:
  // also when it had the focus already, and without the old object's caret
  // and text events, which would read it as a scrolled page, line by line.
  // Without a screen reader there is nobody to present it to, and no
  // accessible object is made for nothing.
  if (QAccessible::isActive()) {
    if (control->hasFocus()) {
      control->clearFocus();
    }
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control)));
  }
  control->setFocus(Qt::OtherFocusReason);
}

void MainWindow::EndProgram() {
  qApp->removeEventFilter(this);
  if (ends_program_) {
    QCoreApplication::quit();
  }
}

void MainWindow::OptionToggled(int slot, bool checked) {
  if (!checked || mirroring_) {
    return;
  }
  // A click toggles first and reports the click right after, within the same
  // event; the toggle alone is what a screen reader's action sends.
  toggled_slot_ = slot;
  // One reset waiting is enough: each would clear the same mark.
  if (!toggle_reset_pending_) {
    toggle_reset_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          toggled_slot_ = -1;
          toggle_reset_pending_ = false;
        },
        Qt::QueuedConnection);
  }
  Deliver({UserAction::kOption1, static_cast<std::int16_t>(slot)});
}

void MainWindow::OptionClicked(int slot) {
  if (toggled_slot_ == slot) {
    toggled_slot_ = -1;
    return;
  }
  // A click on the button already marked: nothing toggles, yet it counts.
  Deliver({UserAction::kOption1, static_cast<std::int16_t>(slot)});
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing through the frame ends the run as Exit does.
  if (!form_.View().exit_requested) {
    marvolin::Deliver(form_, {UserAction::kExit, 0});
    EndProgram();
  }
  event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched == centralWidget() && !first_frame_painted_) {
    // The first frame goes out without the figure; decoding it (and loading
    // the decoder) waits until just after, where nobody sees the difference.
    first_frame_painted_ = true;
    QMetaObject::invokeMethod(this, &MainWindow::MirrorImage, Qt::QueuedConnection);
    return false;
  }
  if (event->type() == QEvent::MouseButtonPress) {
    keyboard_in_use_ = false;
  }
  if (event->type() == QEvent::FocusIn && watched == text2_[0]) {
    MirrorPageWords();
  }
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this) {
    return false;
  }
  keyboard_in_use_ = true;
  const auto* key = static_cast<QKeyEvent*>(event);
  return HandleKey(static_cast<QWidget*>(watched), key->key(), key->modifiers() & ~Qt::KeypadModifier);
}

QPushButton* MainWindow::CommandButton(const QWidget* target) const {
  for (QPushButton* button : command1_) {
    if (target == button) {
      return button;
    }
  }
  for (QPushButton* button : command2_) {
    if (target == button) {
      return button;
    }
  }
  return nullptr;
}

bool MainWindow::HandleKey(const QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
  const Controls& c = form_.View();
  KeyContext context;
  context.in_review = InReview(form_.State());
  context.review_pages = form_.Bank() != nullptr && ReviewPages(*form_.Bank());
  context.options_shown = static_cast<int>(
      std::count_if(c.Option1.begin(), c.Option1.end(), [](const OptionButton& button) { return button.visible; }));
  const auto* box = qobject_cast<const QPlainTextEdit*>(target);
  if (CommandButton(target) != nullptr) {
    context.focus = FocusedControl::kCommandButton;
  } else if (box != nullptr && box->verticalScrollBar()->maximum() > box->verticalScrollBar()->minimum()) {
    context.focus = FocusedControl::kScrollingTextBox;
  }
  const KeyResult result = MapKey(ToKeyPress(key, modifiers), context);
  switch (result.outcome) {
    case KeyOutcome::kToolkit:
      return false;
    case KeyOutcome::kNothing:
      return true;
    case KeyOutcome::kClickFocused:
      CommandButton(target)->click();
      return true;
    case KeyOutcome::kDeliver:
      // A marked button takes the focus, and with it its new mark and count.
      Deliver(result.event);
      return true;
    case KeyOutcome::kNoSuchOption:
    case KeyOutcome::kNotice:
      // The question box says why nothing changed, or the keys.
      speech_context_.missing_slot = result.slot;
      speech_context_.notice = result.notice;
      page_words_left_out_ = false;
      MirrorAccessibility(*this, c, form_.State(), WithResultCode(speech_context_), mirrored_speech_);
      speech_context_ = {};
      Present(FocusTarget::kQuestionBox);
      return true;
  }
  return false;
}

void MainWindow::Mirror() {
  const Controls& c = form_.View();
  // Only controls whose model changed since the last mirror are written: a
  // rewritten text is laid out again, which took most of an event's time.
  const Controls* was = mirrored_ ? &*mirrored_ : nullptr;
  for (int i = 0; i < 2; ++i) {
    if (was == nullptr || was->Command1[i] != c.Command1[i]) {
      command1_[i]->setVisible(c.Command1[i].visible);
      command1_[i]->setEnabled(c.Command1[i].enabled);
    }
  }
  for (int i = 0; i < 3; ++i) {
    if (was == nullptr || was->Command2[i] != c.Command2[i]) {
      command2_[i]->setVisible(c.Command2[i].visible);
      command2_[i]->setEnabled(c.Command2[i].enabled);
    }
  }
  for (int i = 0; i < 5; ++i) {
    if (was == nullptr || was->Label1[i] != c.Label1[i]) {
      MirrorCaption(label1_[i], c.Label1[i].caption);
      label1_[i]->setVisible(c.Label1[i].visible);
    }
  }
  for (int i = 0; i < 7; ++i) {
    if (was == nullptr || was->Text2[i] != c.Text2[i]) {
      MirrorText(text2_[i], c.Text2[i].text);
      text2_[i]->setVisible(c.Text2[i].visible);
    }
  }
  for (int i = 0; i < 2; ++i) {
    if (was == nullptr || was->Text1[i] != c.Text1[i]) {
      MirrorText(text1_[i], c.Text1[i].text);
      text1_[i]->setVisible(c.Text1[i].visible);
    }
  }
  if (was == nullptr || was->Option1 != c.Option1) {
    // An exclusive group cannot be emptied while it is exclusive.
    mirroring_ = true;
    option_group_->setExclusive(false);
    for (int s = 0; s < 5; ++s) {
      QRadioButton* button = option1_[s];
      const OptionButton& model = c.Option1[s];
      button->setChecked(model.selected);
      button->setVisible(model.visible);
      button->setEnabled(model.enabled);
      SetBackground(button, model.colour);
    }
    option_group_->setExclusive(true);
    mirroring_ = false;
    SetGroupTabStop();
  }
  if (was == nullptr || was->Picture1.colour != c.Picture1.colour) {
    SetBackground(picture1_, c.Picture1.colour);
  }
  for (int i = 0; i < 2; ++i) {
    if (was == nullptr || was->Shape1[i] != c.Shape1[i] || was->Shape2[i] != c.Shape2[i]) {
      shape1_[i]->setGeometry(ToPixels(c.Shape1[i].bounds));
      shape2_[i]->setGeometry(ToPixels(c.Shape2[i].bounds));
    }
  }
  mirrored_ = c;
  MirrorImage();
  // The question box's account of the page is the longest of the words; a
  // click without a screen reader leaves it until the box is heard.
  speech_context_.page_words = keyboard_in_use_ || QAccessible::isActive() || text2_[0]->hasFocus();
  page_words_left_out_ = !speech_context_.page_words;
  MirrorAccessibility(*this, c, form_.State(), WithResultCode(speech_context_), mirrored_speech_);
}

void MainWindow::CollectResults(PupilResults& results, std::string folder) {
  results_ = &results;
  results_folder_ = std::move(folder);
  const Controls& c = form_.View();
  QWidget* client = centralWidget();
  client->setFixedSize(ToPixels({0, 0, c.client_width, c.client_height + kCodeBandHeight}).size());
  result_code_ = new QLabel(client);
  result_code_->setTextFormat(Qt::PlainText);
  Bounds bounds = kCodeLabel;
  bounds.top += c.client_height;
  result_code_->setGeometry(ToPixels(bounds));
  SetBackground(result_code_, kLabelColour);
  result_code_->hide();
}

void MainWindow::HandResult() {
  HandoverFault fault = results_->Evaluated(form_.State(), *form_.Bank());
  while (fault != HandoverFault::kNone && AskToTryAgain(this, fault, results_folder_)) {
    fault = results_->Retry();
  }
  if (!results_->Code().empty()) {
    result_code_->setText(ToQString(texts::ResultCodeCaption(results_->Code())));
    result_code_->show();
  }
}

SpeechContext MainWindow::WithResultCode(SpeechContext context) const {
  if (results_ != nullptr) {
    context.result_code = results_->Code();
  }
  return context;
}

void MainWindow::SetGroupTabStop() {
  // The toolkit leaves one tab stop in a group, the button focused last,
  // even when that one is hidden now: Tab would pass the whole group by.
  // Tab comes to the marked option, or to the first one shown.
  QAbstractButton* stop = option_group_->checkedButton();
  if (stop == nullptr || !form_.View().Option1[static_cast<std::size_t>(option_group_->id(stop))].visible) {
    stop = option1_[0];
  }
  for (QRadioButton* button : option1_) {
    const Qt::FocusPolicy policy = button->focusPolicy();
    button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                          : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}

void MainWindow::MirrorImage() {
  if (!first_frame_painted_) {
    return;
  }
  picture2_->Show(form_.View().Picture2.image);
}

}  // namespace marvolin
