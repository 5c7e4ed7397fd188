#pragma once

#include <array>
#include <string_view>

#include "window/controls.h"

namespace marvolin {

// What a screen reader announces for a control besides what the toolkit
// reports by itself (a text box's text, an option button's checked state).
// The name is what the control shows or, where it shows no words, what it is;
// the description says what it is for or what its colour means. Both views
// point into the model or into constant texts and live as long as the model.
struct Speech {
  std::string_view name;
  std::string_view description;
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
};

[[nodiscard]] ControlsSpeech Speak(const Controls& controls);

}  // namespace marvolin
