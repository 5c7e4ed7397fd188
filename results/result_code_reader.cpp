/*
 * Reads back a result code that somebody typed. ReadTyped cuts the UTF-8 text into characters,
 * drops the separators and gives each other character its place in the alphabet; GroupFaults then
 * tests group by group. DecodeResultCode runs the stages in a fixed order: length, groups, the
 * test's identity, the check over the whole code. A stage that finds a fault ends the reading, so
 * content is set only when there are no findings.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "results/code_check.h"
#include "results/code_packing.h"
#include "results/result_code.h"
#include "results/safe_text.h"
#include "text/utf8.h"

namespace marvolin::results {

namespace {

// One character as typed: its place in the alphabet, or -1 with its text.
struct TypedCharacter {
  // No place in the alphabet is negative, so -1 can stand for a character that codes do not use.
  int value = -1;
  std::string text;
};

// Cyrillic capitals and small letters that look like the code's Latin ones,
// for a teacher whose keyboard is left in Bulgarian.
constexpr std::array<std::pair<std::string_view, char>, 22> kLookAlikes = {{
    {"А", 'A'}, {"В", 'B'}, {"Е", 'E'}, {"К", 'K'}, {"М", 'M'}, {"Н", 'H'}, {"Р", 'P'}, {"С", 'C'},
    {"Т", 'T'}, {"У", 'Y'}, {"Х", 'X'}, {"а", 'A'}, {"в", 'B'}, {"е", 'E'}, {"к", 'K'}, {"м", 'M'},
    {"н", 'H'}, {"р", 'P'}, {"с", 'C'}, {"т", 'T'}, {"у", 'Y'}, {"х", 'X'},
}};

// Blanks and dashes between groups, as a word processor may have made them.
constexpr std::array<std::string_view, 9> kSeparators = {" ",      "\t",     "\r",     "\n",    "-",
                                                         "\u00a0", "\u2010", "\u2013", "\u2014"};

// A one-byte character stands for itself and a listed Cyrillic one for its Latin twin; anything
// else stays '\0' and gets -1. Small letters become capitals before the lookup, so both cases read
// alike. The text is made fit to show, because a finding may quote it.
TypedCharacter Read(std::string_view character) {
  char latin = character.size() == 1 ? character[0] : '\0';
  for (const auto& [cyrillic, look_alike] : kLookAlikes) {
    if (character == cyrillic) {
      latin = look_alike;
    }
  }
  if (latin >= 'a' && latin <= 'z') {
    latin = static_cast<char>(latin - 'a' + 'A');
  }
  const std::size_t at = latin == '\0' ? std::string_view::npos : kCodeAlphabet.find(latin);
  return {at == std::string_view::npos ? -1 : static_cast<int>(at), ShownSafely(character)};
}

std::vector<TypedCharacter> ReadTyped(std::string_view typed) {
  std::vector<TypedCharacter> characters;
  for (std::size_t at = 0; at < typed.size();) {
    // A whole UTF-8 character is taken at a time, since the look-alikes and some separators are
    // longer than one byte. The loop moves on by this length, so it must not be zero.
    const std::string_view character = typed.substr(at, utf8::CharLength(typed, at));
    at += character.size();
    bool separator = false;
    for (const std::string_view blank : kSeparators) {
      separator = separator || character == blank;
    }
    if (!separator) {
      characters.push_back(Read(character));
    }
  }
  return characters;
}

Finding GroupFinding(FindingCode code, int group, std::vector<FindingValue> values) {
  return MakeFinding(code, Severity::kError, {"", 0, 0, Field::kResults, group}, std::move(values));
}

// Each group's characters and check; the findings name each wrong group once.
std::vector<Finding> GroupFaults(const std::vector<TypedCharacter>& characters) {
  std::vector<Finding> findings;
  // The inner loop indexes a full group without a bounds test. It relies on DecodeResultCode
  // having compared the count with CodeLength, a multiple of kCodeGroupLength.
  for (std::size_t start = 0; start < characters.size(); start += kCodeGroupLength) {
    const int group = static_cast<int>(start / kCodeGroupLength);
    std::vector<int> values;
    for (std::size_t i = start; i < start + kCodeGroupLength; ++i) {
      values.push_back(characters[i].value);
    }
    // Only the first unreadable character of a group is reported, and the group's check is then
    // skipped, as -1 is no value to calculate with. A bad third character in the second group
    // gives group 1, offset 2, and is shown to the reader as group 2.
    const auto bad = std::find(values.begin(), values.end(), -1);
    if (bad != values.end()) {
      const std::string& text = characters[start + static_cast<std::size_t>(bad - values.begin())].text;
      findings.push_back(GroupFinding(FindingCode::kResultCodeCharacter, group + 1, {group + 1LL, text}));
    } else if (!GroupHolds(values, group)) {
      findings.push_back(GroupFinding(FindingCode::kResultCodeGroupWrong, group + 1, {group + 1LL}));
    }
  }
  return findings;
}

}  // namespace

DecodedCode DecodeResultCode(std::string_view typed, const CodeLayout& layout) {
  DecodedCode decoded;
  const std::vector<TypedCharacter> characters = ReadTyped(typed);
  const int length = CodeLength(layout);
  const FindingPlace place{"", 0, 0, Field::kResults, 0};
  // Separators are already gone, so a code typed with no dashes, or with blanks instead, has the
  // same length.
  if (static_cast<int>(characters.size()) != length) {
    decoded.findings.push_back(
        MakeFinding(FindingCode::kResultCodeLength, Severity::kError, place,
                    {static_cast<long long>(characters.size()), static_cast<long long>(length)}));
    return decoded;
  }
  decoded.findings = GroupFaults(characters);
  if (!decoded.findings.empty()) {
    return decoded;
  }
  std::vector<int> values;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // The last character of each group was its check and carries no content; dropping it restores
    // the list that PackCode gave to ResultCode.
    if (i % kCodeGroupLength != kCodeGroupLength - 1) {
      values.push_back(characters[i].value);
    }
  }
  const CodeShape shape = ShapeOf(layout);
  UnpackedCode unpacked = UnpackCode(values, layout);
  // Identity comes first, so that a code of another test is named as such and not as a typing
  // mistake. The check bits need the content, so its presence is tested before it is dereferenced.
  if (unpacked.identity != IdentityBits(layout, shape.identity_bits)) {
    decoded.findings.push_back(MakeFinding(FindingCode::kResultCodeOtherTest, Severity::kError, place));
  } else if (!unpacked.content || unpacked.check != WholeCheckBits(layout, *unpacked.content, shape.check_bits)) {
    decoded.findings.push_back(MakeFinding(FindingCode::kResultCodeWhole, Severity::kError, place));
  } else {
    decoded.content = std::move(unpacked.content);
  }
  return decoded;
}

}  // namespace marvolin::results
