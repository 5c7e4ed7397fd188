#pragma once

#include <cstdint>

#include "shell/notice.h"
#include "shell/user_events.h"

namespace marvolin {

// The keys the window gives a meaning of its own; every other key is kOther.
enum class Key : std::uint8_t { kOther, kPageDown, kPageUp, kEnter, kDigit, kHelp };

// Ctrl alone, no modifier, or anything else (Shift, Alt, Ctrl with another).
enum class Modifiers : std::uint8_t { kNone, kControl, kOther };

struct KeyPress {
  Key key = Key::kOther;
  int digit = 0;  // 1 to 5 with Key::kDigit
  Modifiers modifiers = Modifiers::kNone;
};

// What the focused control is, as far as the keys care.
enum class FocusedControl : std::uint8_t {
  kCommandButton,
  // A text box whose text is longer than the box, at its end or not.
  kScrollingTextBox,
  kOther,
};

struct KeyContext {
  FocusedControl focus = FocusedControl::kOther;
  bool in_review = false;
  // The review has its own paging buttons.
  bool review_pages = false;
  // The option buttons shown on the page: slots 0 to options_shown - 1.
  int options_shown = 0;
};

enum class KeyOutcome : std::uint8_t {
  kToolkit,       // the key is not the window's: the focused control handles it
  kNothing,       // the key is the window's and does nothing now
  kClickFocused,  // press the focused command button
  kDeliver,       // deliver `event`
  kNoSuchOption,  // say that the page has no option in `slot`
  kNotice,        // say `notice`
};

struct KeyResult {
  KeyOutcome outcome = KeyOutcome::kToolkit;
  UserEvent event{UserAction::kCommand1, 0};
  int slot = -1;
  Notice notice = Notice::kNone;
};

// Keys that stand for a click: 1 to 5 mark slots A to E, Page Down and Page
// Up press the shown forward and back buttons, except in a text box that can
// scroll, which keeps them; with Ctrl they page from anywhere. Enter presses
// the focused command button, as Space does.
[[nodiscard]] KeyResult MapKey(KeyPress press, const KeyContext& context);

}  // namespace marvolin
