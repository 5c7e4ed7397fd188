#pragma once

#include <cstdint>

#include "test_window/bolk_prazno.h"

namespace marvolin {

// What the examinee can do to the window.
enum class UserAction : std::uint8_t {
  kCommand1,  // index 0 forward, 1 back
  kOption1,   // index = display slot
  kCommand2,  // index 0 evaluate, 1 review forward, 2 review back
  kExit,
  kAuthor,
};

struct UserEvent {
  UserAction action;
  std::int16_t index = 0;
};

// Runs the handler of an event the way the toolkit would: a hidden or disabled
// control raises nothing, and nothing runs once Exit has ended the program.
// Returns whether a handler ran.
bool Deliver(BOLK_Prazno& window, UserEvent event);

}  // namespace marvolin
