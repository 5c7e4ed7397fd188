#include "shell/key_map.h"

namespace marvolin {
namespace {

// The forward or back button of the mode: answering pages by Command1, the
// review by Command2 where it pages at all.
KeyResult Page(bool forward, const KeyContext& context) {
  if (!context.in_review) {
    return {KeyOutcome::kDeliver, {UserAction::kCommand1, static_cast<std::int16_t>(forward ? 0 : 1)}};
  }
  if (context.review_pages) {
    return {KeyOutcome::kDeliver, {UserAction::kCommand2, static_cast<std::int16_t>(forward ? 1 : 2)}};
  }
  return {KeyOutcome::kNotice, {}, -1, Notice::kNoReviewPages};
}

}  // namespace

KeyResult MapKey(KeyPress press, const KeyContext& context) {
  const bool paging = press.key == Key::kPageDown || press.key == Key::kPageUp;
  const bool forward = press.key == Key::kPageDown;
  if (paging && press.modifiers == Modifiers::kControl) {
    return Page(forward, context);
  }
  if (press.modifiers != Modifiers::kNone) {
    return {};
  }
  if (press.key == Key::kHelp) {
    return {KeyOutcome::kNotice, {}, -1, Notice::kKeys};
  }
  switch (press.key) {
    case Key::kEnter:
      return context.focus == FocusedControl::kCommandButton ? KeyResult{KeyOutcome::kClickFocused} : KeyResult{};
    case Key::kDigit: {
      const int slot = press.digit - 1;
      if (slot < 0 || slot >= 5) {
        return {};
      }
      if (slot >= context.options_shown) {
        // A key that marks nothing is not silent.
        return {KeyOutcome::kNoSuchOption, {}, slot};
      }
      // The review's buttons are disabled: they take no mark.
      if (context.in_review) {
        return {KeyOutcome::kNotice, {}, -1, Notice::kReviewKeepsMarks};
      }
      return {KeyOutcome::kDeliver, {UserAction::kOption1, static_cast<std::int16_t>(slot)}};
    }
    case Key::kPageDown:
    case Key::kPageUp:
      // A text box longer than itself keeps the page keys, also at the end of
      // its text: someone reading it page by page must not land on another
      // question.
      if (context.focus == FocusedControl::kScrollingTextBox) {
        return {};
      }
      return Page(forward, context);
    case Key::kHelp:
    case Key::kOther:
      return {};
  }
  return {};
}

}  // namespace marvolin
