#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace marvolin {

// The longest name or class a pupil can give, in characters.
inline constexpr std::size_t kMaxPupilEntry = 100;

// What is wrong with a name or a class as typed.
enum class EntryFault : std::uint8_t {
  kNone,
  kMissing,           // the name is required and was left empty
  kTooLong,           // more than kMaxPupilEntry characters
  kControlCharacter,  // a control character, or one that reorders or breaks the text
};

// Who the pupil says they are, trimmed; the class may be empty.
struct PupilEntry {
  std::string name;
  std::string pupil_class;
  bool operator==(const PupilEntry&) const = default;
};

struct EntryCheck {
  PupilEntry entry;
  EntryFault name = EntryFault::kNone;
  EntryFault pupil_class = EntryFault::kNone;
  [[nodiscard]] bool Whole() const { return name == EntryFault::kNone && pupil_class == EntryFault::kNone; }
};

// Checks the name window's two fields, UTF-8 as typed.
[[nodiscard]] EntryCheck CheckPupilEntry(std::string_view name, std::string_view pupil_class);

// The text without the blanks at its ends (spaces of any width, tabs, line breaks).
[[nodiscard]] std::string TrimmedEntry(std::string_view text);

}  // namespace marvolin
