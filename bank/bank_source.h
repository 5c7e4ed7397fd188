#pragma once

#include <array>
#include <span>
#include <string_view>

#include "bank/settings_rows.h"

namespace marvolin {

// Slot counts of the bank's indexed collections.
inline constexpr int kList1Slots = 40;     // List1(0) .. List1(39)
inline constexpr int kQuestionSlots = 30;  // Obqsnenie(0) .. (29), Picture1(0) .. (29)
inline constexpr int kMaxRunQuestions = kQuestionSlots - 1;
inline constexpr int kMinRunQuestions = 3;
inline constexpr int kMinOptions = 2;
inline constexpr int kMaxOptions = 5;

// JPEG bytes of a question's figure; empty when the question has none.
using Image = std::span<const unsigned char>;

// A bank as the build lays it out: read-only rows that the program copies into
// its per-run bank at start-up.
struct BankSource {
  std::array<std::span<const std::string_view>, kList1Slots> list1;
  std::array<std::span<const std::string_view>, kQuestionSlots> obqsnenie;
  std::array<Image, kQuestionSlots> picture1;
  std::array<std::string_view, kSettingsRows> settings;
  // The words a screen reader says for Picture1(k); empty for none.
  std::array<std::string_view, kQuestionSlots> picture_description;
};

// The bank compiled into this build.
const BankSource& BuiltInBank();

}  // namespace marvolin
