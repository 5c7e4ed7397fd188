#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/finding.h"
#include "text/language.h"

namespace marvolin {

// The words of one finding code in both languages. A pattern quotes the
// finding's values by number, from 1: "{2}" is the second value as it is,
// and "{2|option|options}" is the word that agrees with the second value, a
// number: the first form for 1 (and -1), the second for every other count.
// Bulgarian needs no more forms than that for a count's noun ("1 въпрос",
// "2 въпроса", "5 въпроса"; "1 грешка", "5 грешки"). "{{" is a brace.
struct Wording {
  FindingCode code;
  std::string_view english;
  std::string_view bulgarian;
};

// The pattern filled with the values; a value the pattern quotes but the
// finding lacks is written as "?", so that a fault is never hidden.
std::string FillPattern(std::string_view pattern, const std::vector<FindingValue>& values);

// What the finding says (without its place), from the first wording of its
// code in the table; a code the table lacks is named by its code's name.
std::string RenderFinding(const Finding& finding, Language language, std::span<const Wording> table);

// The codes among `codes` that the table has no wording for: a test of each
// room's table asks for none.
std::vector<FindingCode> MissingWordings(std::span<const FindingCode> codes, std::span<const Wording> table);

}  // namespace marvolin
