/*
 * Trims a typed name and class and reports one fault for each. Text passes a UTF-8 check before
 * its characters are decoded, because CodePoint relies on the length it is given. Faults are
 * judged on the trimmed text, so a tab at either end is dropped while one inside a name is a
 * fault.
 */
#include "test_results/pupil_entry.h"

#include <cstdint>

#include "text/utf8.h"

namespace marvolin {
namespace {

// The code point of the character at `at`, which the caller has found valid.
std::uint32_t CodePoint(std::string_view text, std::size_t at, std::size_t length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (length == 1) {
    return lead;
  }
  // Drops the lead byte's length marks: for D0 B0, length 2, the mask is 0x1F, which leaves 0x10,
  // and the next byte makes it 0x430.
  std::uint32_t value = lead & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    value = (value << 6U) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
  }
  return value;
}

bool IsBlank(std::uint32_t c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
         c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// Beside the control characters proper, those that break a line or turn the
// direction of what follows: a name with them would print another name.
bool IsControl(std::uint32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F;
}

EntryFault FaultOf(const std::string& text, bool required) {
  if (text.empty()) {
    return required ? EntryFault::kMissing : EntryFault::kNone;
  }
  // Broken UTF-8 shares the control character fault, and must be caught before the loop decodes
  // anything.
  if (utf8::FirstInvalid(text) != std::string_view::npos) {
    return EntryFault::kControlCharacter;
  }
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8::CharLength(text, at);
    if (IsControl(CodePoint(text, at, length))) {
      return EntryFault::kControlCharacter;
    }
    at += length;
  }
  return utf8::CharCount(text) > kMaxPupilEntry ? EntryFault::kTooLong : EntryFault::kNone;
}

}  // namespace

std::string TrimmedEntry(std::string_view text) {
  // Returned untouched, so FaultOf still sees the broken bytes and reports them.
  if (utf8::FirstInvalid(text) != std::string_view::npos) {
    return std::string(text);
  }
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t length = utf8::CharLength(text, begin);
    if (!IsBlank(CodePoint(text, begin, length))) {
      break;
    }
    begin += length;
  }
  // Moves past each non-blank character, so inner blanks stay; text of blanks alone leaves end
  // equal to begin and gives an empty string.
  std::size_t end = begin;
  for (std::size_t at = begin; at < text.size();) {
    const std::size_t length = utf8::CharLength(text, at);
    at += length;
    if (!IsBlank(CodePoint(text, at - length, length))) {
      end = at;
    }
  }
  return std::string(text.substr(begin, end - begin));
}

EntryCheck CheckPupilEntry(std::string_view name, std::string_view pupil_class) {
  EntryCheck check;
  check.entry = {TrimmedEntry(name), TrimmedEntry(pupil_class)};
  // A name of spaces alone is empty by now and counts as missing.
  check.name = FaultOf(check.entry.name, true);
  check.pupil_class = FaultOf(check.entry.pupil_class, false);
  return check;
}

}  // namespace marvolin
