#pragma once

#include <QAccessible>
#include <QMainWindow>
#include <array>
#include <optional>
#include <string>

#include "shell/accessible_text.h"
#include "shell/user_events.h"
#include "test_window/bolk_prazno.h"
#include "window/figure_box.h"

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace marvolin {

class PupilResults;

// The main window on screen. It owns no behaviour: widget events become the
// handlers' calls, and after each one the model of the controls is mirrored
// onto the widgets.
class MainWindow : public QMainWindow, public QAccessible::ActivationObserver {
  Q_OBJECT

 public:
  // Builds the widgets from the design, then runs the load event.
  explicit MainWindow(BOLK_Prazno& form, QWidget* parent = nullptr);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
  MainWindow(MainWindow&&) = delete;
  MainWindow& operator=(MainWindow&&) = delete;

  // A screen reader that starts late hears the question box's words too.
  void accessibilityActiveChanged(bool active) override;

  // The widgets, for the window's tests.
  [[nodiscard]] QPushButton* Command1(int index) const { return command1_.at(index); }
  [[nodiscard]] QPushButton* Command2(int index) const { return command2_.at(index); }
  [[nodiscard]] QLabel* Label1(int index) const { return label1_.at(index); }
  [[nodiscard]] QPlainTextEdit* Text2(int index) const { return text2_.at(index); }
  [[nodiscard]] QPlainTextEdit* Text1(int index) const { return text1_.at(index); }
  [[nodiscard]] QRadioButton* Option1(int index) const { return option1_.at(index); }
  [[nodiscard]] QFrame* Frame1() const { return frame1_; }
  [[nodiscard]] QWidget* Picture1() const { return picture1_; }
  [[nodiscard]] QLabel* Picture2() const { return picture2_; }
  [[nodiscard]] QWidget* Shape1(int index) const { return shape1_.at(index); }
  [[nodiscard]] QWidget* Shape2(int index) const { return shape2_.at(index); }
  [[nodiscard]] QAction* Izhod() const { return izhod_; }
  [[nodiscard]] QAction* Autor() const { return autor_; }

  // A test that collects results: at the evaluation the result is handed to
  // `folder` (as the pupil is told it when that fails), and its code is shown
  // below the window's design and said after the score. `results` must
  // outlive the window; call before the window is shown.
  void CollectResults(PupilResults& results, std::string folder);
  // The label of the result code, or null without results.
  [[nodiscard]] QLabel* ResultCode() const { return result_code_; }

  // Exit and closing end only this window, not the program: for a window
  // shown inside another program, such as the editor's preview.
  void KeepProgramOnExit() { ends_program_ = false; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWidgets();
  void SetTabOrder();
  void Deliver(UserEvent event);
  void EndProgram();
  // Moves the focus to the control that says what the event changed.
  void Present(FocusTarget target);
  // The examinee's selection of an option button, however it was made.
  void OptionToggled(int slot, bool checked);
  void OptionClicked(int slot);
  // Carries out what the key map makes of a key at the focused control.
  bool HandleKey(const QWidget* target, int key, Qt::KeyboardModifiers modifiers);
  // The command button `target` is, or null.
  [[nodiscard]] QPushButton* CommandButton(const QWidget* target) const;
  void Mirror();
  // Writes the question box's account of the page where it was left out.
  void MirrorPageWords();
  void SetGroupTabStop();
  void MirrorImage();
  // Hands the evaluated run's result to the folder, offering to try again
  // while that fails, and shows its code.
  void HandResult();
  // The words' context with what stays said after the evaluation.
  [[nodiscard]] SpeechContext WithResultCode(SpeechContext context) const;

  BOLK_Prazno& form_;
  PupilResults* results_ = nullptr;
  std::string results_folder_;
  QLabel* result_code_ = nullptr;
  std::array<QPushButton*, 2> command1_{};
  std::array<QPushButton*, 3> command2_{};
  std::array<QLabel*, 5> label1_{};
  std::array<QPlainTextEdit*, 7> text2_{};
  std::array<QPlainTextEdit*, 2> text1_{};
  std::array<QRadioButton*, 5> option1_{};
  QButtonGroup* option_group_ = nullptr;
  QFrame* frame1_ = nullptr;
  QWidget* picture1_ = nullptr;
  FigureBox* picture2_ = nullptr;
  std::array<QWidget*, 2> shape1_{};
  std::array<QWidget*, 2> shape2_{};
  QAction* izhod_ = nullptr;
  QAction* autor_ = nullptr;
  // The model as last mirrored, so that only what changed is written.
  std::optional<Controls> mirrored_;
  bool first_frame_painted_ = false;
  bool ends_program_ = true;
  bool mirroring_ = false;
  int toggled_slot_ = -1;
  bool toggle_reset_pending_ = false;
  // The event being mirrored, as far as the screen reader's words depend on it,
  // and the words as last mirrored.
  SpeechContext speech_context_;
  std::optional<ControlsSpeech> mirrored_speech_;
  // Whether the pupil works the window by keys: the focus then goes where a
  // command's news is. A click leaves it where the pointer put it, unless a
  // screen reader listens.
  bool keyboard_in_use_ = false;
  bool page_words_left_out_ = false;
};

}  // namespace marvolin
