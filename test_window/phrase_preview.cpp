/*
 * Writes the question to Text2[6] with the last chosen option in place of its underscore gap, when
 * phrase mode is 1.
 */
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "test_window/bolk_prazno.h"
#include "text/utf8.h"

namespace marvolin {

void BOLK_Prazno::ComposePhrase() {
  if (Danni().flag(SettingsRow::kPhraseMode) != 1) {
    return;
  }
  const std::string_view question = controls_.Text2[0].text;
  // '_' is ASCII, so byte positions never split a character; only the one
  // character dropped after the gap needs its true length.
  const std::size_t gap = std::min(question.find('_'), question.size());
  // For "ab__ cd" the gap is 2 and after stops at 4; the blank there is dropped, so option "X"
  // gives "ab X cd".
  std::size_t after = gap;
  while (after < question.size() && question[after] == '_') {
    ++after;
  }
  const std::size_t second = after + utf8::CharLength(question, after);
  const std::string_view first_part = question.substr(0, gap);
  // Without a gap the whole question is first_part and second is at least its size; substr throws
  // for a start beyond the end, hence the test.
  const std::string_view second_part = second < question.size() ? question.substr(second) : std::string_view();
  const bool marked = state_.LastOption >= 0 && state_.LastOption < kMaxOptions;
  const std::string_view option =
      marked ? std::string_view(controls_.Text2[static_cast<std::size_t>(state_.LastOption) + 1].text) : "";
  std::string phrase;
  phrase.reserve(question.size() + option.size() + 2);
  phrase.append(first_part).append(" ").append(option).append(" ").append(second_part);
  controls_.Text2[6].text = std::move(phrase);
}

}  // namespace marvolin
