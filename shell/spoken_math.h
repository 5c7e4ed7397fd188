#pragma once

#include <string>
#include <string_view>

#include "test_window/run_state.h"

namespace marvolin {

// A text as a screen reader should say it, where its signs would be read
// wrong or not at all: the gap of a phrase ("___") as a word, a number's
// unit, percent and degree in words with the number's agreement ("25см." as
// "25 сантиметра", "1°" as "1 градус"), "·" as "по", "a : b" as "a към b",
// "a/b" as "a върху b", and Latin point names in a Cyrillic text by their
// Bulgarian letter names ("AB" as "А Бе"). Ordinary words stay as written.
[[nodiscard]] std::string SpokenText(std::string_view text);

// The answered counter and the score as said: "4 от 16 въпроса", "18 от 21,
// 85 процента", each after its caption.
[[nodiscard]] std::string SpokenCounter(const RunState& state);
[[nodiscard]] std::string SpokenScore(const RunState& state);

}  // namespace marvolin
