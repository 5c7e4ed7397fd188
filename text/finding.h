#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "text/finding_codes.h"

namespace marvolin {

// Every fault a check, an import or a reader meets travels as a finding: what
// it is (a code), how grave, where, and the values its words need. The words
// themselves, in the reader's language, are made only where a person reads
// them (RenderFinding), so that no code ever reads a message to learn where
// it belongs or what it says.
enum class FindingCode : std::uint16_t {
#define MARVOLIN_FINDING_ENUM(name) name,
  MARVOLIN_FINDING_CODES(MARVOLIN_FINDING_ENUM)
#undef MARVOLIN_FINDING_ENUM
};

// The code's name as written in the list ("kOptionEmpty"): for logs and tests.
std::string_view FindingCodeName(FindingCode code);
// Every code, in the list's order.
const std::vector<FindingCode>& AllFindingCodes();

enum class Severity : std::uint8_t { kError, kWarning, kNote };

// The part of a question, or of the test, that a finding points at; the
// editor puts the finding beside that part's control.
enum class Field : std::uint8_t {
  kNone,
  kQuestionText,
  kOption,       // item: the option's position, 1-based
  kCorrect,      // which option is the right one
  kExplanation,  // item: the line, 1-based
  kPicture,
  kImageDescription,
  kSetting,  // item: the settings row
  kTitle,
  kQuestions,  // the test's questions as a whole: their count, their order
  kResults,    // where the pupils' results go
};

struct FindingPlace {
  std::string file;  // as the reader should see it; empty for none
  int line = 0;      // in file, 1-based; 0 for none
  int question = 0;  // 1-based; 0 for the test as a whole
  Field field = Field::kNone;
  int item = 0;  // see Field; 0 for none
};

// A number or a text the words quote. Numbers decide plural forms.
using FindingValue = std::variant<long long, std::string>;

struct Finding {
  FindingCode code{};
  Severity severity = Severity::kError;
  FindingPlace place;
  std::vector<FindingValue> values;
};

inline Finding MakeFinding(FindingCode code, Severity severity, FindingPlace place,
                           std::vector<FindingValue> values = {}) {
  return Finding{code, severity, std::move(place), std::move(values)};
}

}  // namespace marvolin
