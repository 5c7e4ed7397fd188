#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "bank/bank_source.h"
#include "text/finding.h"

namespace marvolin {

// No text of a test comes near this; the imports refuse longer ones too, so
// that every bank the build takes comes back from its export.
inline constexpr std::size_t kMaxTextChars = 10000;

// The rules that the bank's check and the imports of question files both
// apply, each with the one finding its fault is told by: a teacher who
// imports a file and one who writes bank.json read the same words. The
// caller adds the file, the line and the question to the place.
namespace question_rules {

inline FindingPlace FieldPlace(Field field, std::size_t item = 0) {
  FindingPlace place;
  place.field = field;
  place.item = static_cast<int>(item);
  return place;
}

inline bool OptionCountFits(std::size_t count) {
  return count >= static_cast<std::size_t>(kMinOptions) && count <= static_cast<std::size_t>(kMaxOptions);
}

// "has 6 options; a question needs 2 to 5"
inline Finding WrongOptionCount(std::size_t count) {
  return MakeFinding(FindingCode::kWrongOptionCount, Severity::kError, FieldPlace(Field::kOption),
                     {static_cast<long long>(count), kMinOptions, kMaxOptions});
}

inline Finding EmptyOption(std::size_t position) {
  return MakeFinding(FindingCode::kOptionEmpty, Severity::kError, FieldPlace(Field::kOption, position));
}

// The answer is checked by its exact text, so no other option may have the
// correct one's. The finding points at the other option, the one to change.
inline Finding SameAsCorrect(std::size_t first, std::size_t second, std::string_view text, std::size_t correct) {
  return MakeFinding(FindingCode::kSameAsCorrect, Severity::kError,
                     FieldPlace(Field::kOption, first == correct ? second : first),
                     {static_cast<long long>(first), static_cast<long long>(second), std::string(text),
                      static_cast<long long>(correct)});
}

// Two wrong options alike: the pupil sees one option twice. The bank allows
// it, so that it warns.
inline Finding SameWrongOptions(std::size_t first, std::size_t second, std::string_view text) {
  return MakeFinding(FindingCode::kSameWrongOptions, Severity::kWarning, FieldPlace(Field::kOption, second),
                     {static_cast<long long>(first), static_cast<long long>(second), std::string(text)});
}

// `field` and `item` name the text: the question's, option 2, explanation line 3.
inline Finding TooLong(Field field, std::size_t item, std::size_t characters) {
  return MakeFinding(FindingCode::kTextTooLong, Severity::kError, FieldPlace(field, item),
                     {static_cast<long long>(characters), static_cast<long long>(kMaxTextChars)});
}

}  // namespace question_rules
}  // namespace marvolin
