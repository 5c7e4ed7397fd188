/*
 * Turns a finding into a sentence: RenderFinding looks up the wording by code, picks the
 * language's pattern, and FillPattern copies it while replacing each braced part by a value or a
 * plural form. Faulty references come out as "?" and an unknown code as its name, so rendering
 * reports no error of its own.
 */
#include "text/finding_words.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "text/numbers.h"

namespace marvolin {

namespace {

// Points into values, so the result holds only while that vector is unchanged. Null for anything
// but one or two digits naming an existing value.
const FindingValue* ValueAt(std::string_view digits, const std::vector<FindingValue>& values) {
  if (digits.empty() || digits.size() > 2 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return nullptr;
  }
  const auto number = static_cast<std::size_t>(LenientNumber(digits));
  // The test for 1 comes first: with "0", number - 1 would wrap round.
  return number >= 1 && number <= values.size() ? &values[number - 1] : nullptr;
}

std::string ValueText(const FindingValue* value) {
  if (value == nullptr) {
    return "?";
  }
  if (const auto* number = std::get_if<long long>(value)) {
    return DecimalText(*number);
  }
  return std::get<std::string>(*value);
}

// "{2|one|other}" without its braces: the form that agrees with value 2.
std::string PluralWord(std::string_view inside, const std::vector<FindingValue>& values) {
  const std::size_t bar = inside.find('|');
  const std::size_t second_bar = inside.find('|', bar + 1);
  // A lone bar, as in "2|option", gives no second form.
  if (second_bar == std::string_view::npos) {
    return "?";
  }
  const FindingValue* value = ValueAt(inside.substr(0, bar), values);
  const auto* number = value != nullptr ? std::get_if<long long>(value) : nullptr;
  if (number == nullptr) {
    return "?";
  }
  // For "2|option|options" the bars are at 1 and 8: a second value of 1 takes the six characters
  // from 2, any other the rest from 9.
  const bool one = *number == 1 || *number == -1;
  return std::string(one ? inside.substr(bar + 1, second_bar - bar - 1) : inside.substr(second_bar + 1));
}

}  // namespace

std::string FillPattern(std::string_view pattern, const std::vector<FindingValue>& values) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.compare(i, 2, "{{") == 0) {
      out += '{';
      ++i;
      continue;
    }
    // An opening brace that is never closed is copied as it stands.
    const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      out += pattern[i];
      continue;
    }
    const std::string_view inside = pattern.substr(i + 1, close - i - 1);
    out += inside.find('|') == std::string_view::npos ? ValueText(ValueAt(inside, values)) : PluralWord(inside, values);
    // Values go straight to out and are not scanned again, so a quoted text holding "{1}" stays as
    // it is.
    i = close;
  }
  return out;
}

std::string RenderFinding(const Finding& finding, Language language, std::span<const Wording> table) {
  const auto found = std::find_if(table.begin(), table.end(), [&](const Wording& w) { return w.code == finding.code; });
  if (found == table.end()) {
    return std::string(FindingCodeName(finding.code));
  }
  return FillPattern(language == Language::kBulgarian ? found->bulgarian : found->english, finding.values);
}

std::vector<FindingCode> MissingWordings(std::span<const FindingCode> codes, std::span<const Wording> table) {
  std::vector<FindingCode> missing;
  for (const FindingCode code : codes) {
    const bool has = std::any_of(table.begin(), table.end(), [&](const Wording& w) {
      return w.code == code && !w.english.empty() && !w.bulgarian.empty();
    });
    if (!has) {
      missing.push_back(code);
    }
  }
  return missing;
}

}  // namespace marvolin
