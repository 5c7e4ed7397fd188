#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "bank/bank_source.h"

namespace marvolin {

// No text of a test comes near this; the imports refuse longer ones too, so
// that every bank the build takes comes back from its export.
inline constexpr std::size_t kMaxTextChars = 10000;

// The rules that the bank's check and the imports of question files both
// apply, each with the one wording its fault is told in: a teacher who
// imports a file and one who writes bank.json read the same message, and the
// catalog translates it once.
namespace question_rules {

inline std::string OptionName(std::size_t position) { return "option " + std::to_string(position); }
inline std::string ExplanationLineName(std::size_t line) { return "explanation line " + std::to_string(line); }
inline constexpr std::string_view kQuestionTextName = "the text";

inline bool OptionCountFits(std::size_t count) {
  return count >= static_cast<std::size_t>(kMinOptions) && count <= static_cast<std::size_t>(kMaxOptions);
}

inline std::string OptionRange() { return std::to_string(kMinOptions) + " to " + std::to_string(kMaxOptions); }

// "has 6 options; a question needs 2 to 5"
inline std::string WrongOptionCount(std::size_t count) {
  return "has " + std::to_string(count) + (count == 1 ? " option" : " options") + "; a question needs " + OptionRange();
}

inline std::string EmptyOption(std::size_t position) { return OptionName(position) + " is empty"; }

// The answer is checked by its exact text, so no other option may have the
// correct one's.
inline std::string SameAsCorrect(std::size_t first, std::size_t second, std::string_view text, std::size_t correct) {
  return "options " + std::to_string(first) + " and " + std::to_string(second) + " are both \"" + std::string(text) +
         "\"; no other option may have the exact text of the correct option " + std::to_string(correct);
}

// `what` names the text: kQuestionTextName, OptionName(2), ExplanationLineName(3).
inline std::string TooLong(std::string_view what, std::size_t characters) {
  return std::string(what) + " is " + std::to_string(characters) + " characters long, and a text may be at most " +
         std::to_string(kMaxTextChars) + "; shorten it or split it";
}

}  // namespace question_rules
}  // namespace marvolin
