/*
 * Turns an examinee's action into a direct call of the matching window handler, after checking the
 * button it aims at against the window's read-only view. A refused event changes nothing in the
 * window.
 */
#include "shell/user_events.h"

#include <cstddef>

namespace marvolin {
namespace {

template <typename Control, std::size_t N>
const Control* At(const std::array<Control, N>& family, std::int16_t index) {
  // The sign is tested before the cast, since -1 as std::size_t would become a huge index.
  return index >= 0 && static_cast<std::size_t>(index) < N ? &family[static_cast<std::size_t>(index)] : nullptr;
}

template <typename Control>
bool Live(const Control* control) {
  return control != nullptr && control->visible && control->enabled;
}

}  // namespace

bool Deliver(BOLK_Prazno& window, UserEvent event) {
  const Controls& view = window.View();
  if (view.exit_requested) {
    return false;
  }
  switch (event.action) {
    case UserAction::kCommand1:
      if (!Live(At(view.Command1, event.index))) {
        return false;
      }
      window.Command1_Click(event.index);
      return true;
    case UserAction::kOption1:
      if (!Live(At(view.Option1, event.index))) {
        return false;
      }
      // Going through SelectOption instead of Option1_Click sets the button's selected flag before
      // the handler runs.
      window.SelectOption(event.index);
      return true;
    case UserAction::kCommand2:
      if (!Live(At(view.Command2, event.index))) {
        return false;
      }
      window.Command2_Click(event.index);
      return true;
    case UserAction::kExit:
      window.izhod_Click(0);
      return true;
    case UserAction::kAuthor:
      window.autor_Click();
      return true;
  }
  return false;
}

}  // namespace marvolin
