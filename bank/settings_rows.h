#pragma once

namespace marvolin {

// The rows of the bank's settings list, by what they hold. A switch is coded
// in the last character of its row (SwitchFlag), so that the row can carry a
// readable text in front of it; the title row is used whole.
enum class SettingsRow {
  kHeader = 0,         // "Настройки - последната цифра": read by nothing
  kPhraseMode = 1,     // switch: the question is a phrase with a gap, and the chosen option is shown in it
  kGuessingCheck = 2,  // switch: question 1 is asked twice, and the two answers are compared after the evaluation
  kTitle = 3,          // the test's title, shown in Label1(0)
  kExplanations = 4,   // switch: the review shows each question's explanation lines
  kReviewPaging = 5,   // switch: the review's forward and back buttons are shown
};
inline constexpr int kSettingsRows = 6;

// The row's place in the settings list.
constexpr int SettingsIndex(SettingsRow row) { return static_cast<int>(row); }

}  // namespace marvolin
