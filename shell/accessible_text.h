#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/notice.h"
#include "shell/user_events.h"
#include "test_window/run_state.h"
#include "window_model/controls.h"

namespace marvolin {

// What a screen reader announces for a control besides what the toolkit
// reports by itself (a text box's text, an option button's checked state).
// The name is what the control shows or, where it shows no words, what it is;
// the description says what it is for or what its colour means.
//
// A screen reader speaks a control's name and description when the focus
// comes to it, and speaks a new name or description of the focused control;
// it reads a text box only at the line of its caret (the window's boxes give
// it each line as written, however wrapped) and stays silent when a text
// changes under the focus. It says a control's state itself ("selected",
// "избран"), so no name or description repeats it. So whatever an event makes new is said by the
// control that has the focus after it: the question box after a page turn or
// the evaluation, the marked option after an answer.
struct Speech {
  std::string name;
  std::string description;
  // What a box that reads its text as one line says as that line, where it
  // differs from what it shows (signs and names in words); empty: as shown.
  std::string text = {};
  bool operator==(const Speech&) const = default;
};

struct ControlsSpeech {
  std::array<Speech, 2> Command1;
  std::array<Speech, 3> Command2;
  std::array<Speech, 5> Label1;
  std::array<Speech, 7> Text2;
  std::array<Speech, 2> Text1;
  std::array<Speech, 5> Option1;
  Speech Picture1;
  Speech Picture2;
  // The frame that holds the option buttons, a group named for them.
  Speech Frame1;
};

// Where a page key found no page to turn to.
enum class PageEnd : std::uint8_t { kNone, kFirst, kLast };

// What the words depend on besides the model: the event just handled.
struct SpeechContext {
  // The evaluation ran: the question box says the score and the verdict first.
  bool evaluated_now = false;
  // The row got its first answer: the marked option says the new count.
  bool answered_now = false;
  // A page key at the first or the last question: the question box says so.
  PageEnd page_end = PageEnd::kNone;
  // A digit named a slot the question does not show (0 for A): the question
  // box says that the question has no such option.
  int missing_slot = -1;
  // A key that changes nothing on screen: the question box says its word first.
  Notice notice = Notice::kNone;
  // Whether the question box's account of the page is worked out: it is
  // heard only when the box is presented or takes the focus, and a window
  // clicked without a screen reader can leave it until then.
  bool page_words = true;
  // After an evaluation that wrote a result: its code, said right after the
  // score wherever the score is said.
  std::string result_code{};
};

[[nodiscard]] ControlsSpeech Speak(const Controls& controls, const RunState& state, const SpeechContext& context = {});

// The control the focus goes to after an event, so that a screen reader
// speaks what the event changed.
enum class FocusTarget : std::uint8_t {
  kStays,
  kQuestionBox,     // Text2(0): the new page, in answering and in review
  kDescriptionBox,  // Text1(0): the author's message
  kMarkedOption,    // the option button just marked, with its new count
};
[[nodiscard]] FocusTarget FocusAfter(UserEvent event);

}  // namespace marvolin
