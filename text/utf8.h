#pragma once

#include <cstddef>
#include <string_view>

namespace marvolin::utf8 {

// Byte offset of the first malformed sequence, or npos when the text is valid
// UTF-8 (overlong forms, surrogates and values past U+10FFFF are malformed).
std::size_t FirstInvalid(std::string_view text);

// Length in bytes of the character that starts at byte `at` (1 for a stray
// continuation byte, so that a walk always moves on).
std::size_t CharLength(std::string_view text, std::size_t at);

// Number of characters, not bytes.
std::size_t CharCount(std::string_view text);

// The last character of the text, empty for an empty text.
std::string_view LastChar(std::string_view text);

}  // namespace marvolin::utf8
