/*
 * Packs a pupil's choices, right count and guessing verdict into one large number and cuts it into
 * 5-bit values, or takes such values apart again. Each field is a digit in a base of its own, and
 * below them sit two hash checks, one for the test and one for the whole content. Bases and check
 * widths are worked out afresh from the layout, so packing and unpacking agree only when given
 * equal layouts. Unpacking hands the checks back without comparing them.
 */
#include "results/result_code.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "bank/sha256.h"
#include "results/big_number.h"
#include "results/code_check.h"
#include "results/code_packing.h"

namespace marvolin::results {

namespace {

// One character of each group is its own check, which leaves four characters of 5 bits, 20 bits a
// group.
constexpr int kContentPerGroup = kCodeGroupLength - 1;
constexpr int kBitsPerGroup = kContentPerGroup * 5;
// The identity's and the whole code's check share what the groups leave,
// never less than this: another test's code passes one time in 2^16.
constexpr int kLeastCheckBits = 16;

std::vector<std::uint32_t> Bases(const CodeLayout& layout) {
  std::vector<std::uint32_t> bases;
  for (const int options : layout.option_counts) {
    // One more than the options, as 0 stands for no answer: five options give base 6. The clamp
    // keeps each base between 2 and 1001.
    bases.push_back(static_cast<std::uint32_t>(std::clamp(options, 1, 1000) + 1));
  }
  bases.push_back(static_cast<std::uint32_t>(layout.option_counts.size() + 1));  // the right count
  bases.push_back(4);                                                            // the guessing verdict
  return bases;
}

std::vector<std::uint32_t> Digits(const CodeContent& content, const CodeLayout& layout) {
  const std::vector<std::uint32_t> bases = Bases(layout);
  std::vector<std::uint32_t> digits;
  for (std::size_t i = 0; i + 2 < bases.size(); ++i) {
    const int chosen = i < content.chosen.size() ? content.chosen[i] : 0;
    // A digit must stay below its base, or it would spill into the digit before it. A choice out
    // of range, or one missing from a shorter list, is therefore packed as 0.
    digits.push_back(chosen >= 0 && static_cast<std::uint32_t>(chosen) < bases[i] ? chosen : 0);
  }
  // The bound is the number of questions, since two of the bases are not questions.
  digits.push_back(static_cast<std::uint32_t>(std::clamp(content.right, 0, static_cast<int>(bases.size() - 2))));
  digits.push_back(static_cast<std::uint32_t>(content.guessing));
  return digits;
}

std::uint32_t HashBits(const std::string& text, int bits) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const Sha256Digest digest = Sha256(std::span<const unsigned char>(bytes, text.size()));
  const std::uint32_t first =
      (std::uint32_t{digest[0]} << 24) | (std::uint32_t{digest[1]} << 16) | (std::uint32_t{digest[2]} << 8) | digest[3];
  // Takes the topmost bits. Zero bits need their own case, because shifting a 32-bit value by 32
  // is undefined.
  return bits <= 0 ? 0 : first >> (32 - bits);
}

std::string IdentityText(const CodeLayout& layout) {
  return "marvolin result code\n" + layout.test_name + "\n" + layout.bank_digest;
}

// Moves the number up by some bits and puts the value in the space freed. The value must fit in
// those bits, and bits must stay below 32 for the shift.
void ShiftIn(BigNumber& number, int bits, std::uint32_t value) { number.MultiplyAdd(std::uint32_t{1} << bits, value); }

}  // namespace

CodeShape ShapeOf(const CodeLayout& layout) {
  // The largest content has every digit at its base's top: the bits it takes.
  BigNumber largest;
  for (const std::uint32_t base : Bases(layout)) {
    largest.MultiplyAdd(base, base - 1);
  }
  const int content_bits = largest.BitLength();
  CodeShape shape;
  // Rounds up to whole groups. 29 questions of five options take 82 bits; with 16 for the checks
  // that is 98, so five groups of 20. The spare 18 bits are then split 9 and 9.
  shape.groups = std::max(1, (content_bits + kLeastCheckBits + kBitsPerGroup - 1) / kBitsPerGroup);
  const int spare = (shape.groups * kBitsPerGroup) - content_bits;
  // The rounding leaves 16 to 35 spare bits, so each check gets at least 8; an odd bit goes to the
  // whole check.
  shape.identity_bits = std::min(spare / 2, 31);
  shape.check_bits = std::min(spare - shape.identity_bits, 31);
  return shape;
}

std::uint32_t IdentityBits(const CodeLayout& layout, int bits) { return HashBits(IdentityText(layout), bits); }

std::uint32_t WholeCheckBits(const CodeLayout& layout, const CodeContent& content, int bits) {
  std::string text = IdentityText(layout) + "\n";
  // Hashes the digits as they are packed, after out-of-range values have been replaced, so content
  // read back from a code gives the same check.
  for (const std::uint32_t digit : Digits(content, layout)) {
    text += std::to_string(digit) + ",";
  }
  return HashBits(text, bits);
}

std::vector<int> PackCode(const CodeContent& content, const CodeLayout& layout) {
  const CodeShape shape = ShapeOf(layout);
  const std::vector<std::uint32_t> bases = Bases(layout);
  const std::vector<std::uint32_t> digits = Digits(content, layout);
  BigNumber number;
  for (std::size_t i = 0; i < bases.size(); ++i) {
    // One question of four options has bases 5, 2 and 4. Option 3 chosen, one right and guessing
    // value 0 give 3, then 3 × 2 + 1 = 7, then 7 × 4 + 0 = 28.
    number.MultiplyAdd(bases[i], digits[i]);
  }
  ShiftIn(number, shape.identity_bits, IdentityBits(layout, shape.identity_bits));
  // The whole check goes in last and so lies lowest; UnpackCode has to take the parts out in the
  // reverse order.
  ShiftIn(number, shape.check_bits, WholeCheckBits(layout, content, shape.check_bits));
  std::vector<int> values(static_cast<std::size_t>(shape.groups * kContentPerGroup));
  // Filled from the end, as each division yields the lowest 5 bits. A small number leaves zeros in
  // front, so the length depends on the layout alone.
  for (std::size_t i = values.size(); i-- > 0;) {
    values[i] = static_cast<int>(number.DivideBy(32));
  }
  return values;
}

UnpackedCode UnpackCode(const std::vector<int>& values, const CodeLayout& layout) {
  const CodeShape shape = ShapeOf(layout);
  BigNumber number;
  for (const int value : values) {
    number.MultiplyAdd(32, static_cast<std::uint32_t>(value));
  }
  UnpackedCode unpacked;
  unpacked.check = number.DivideBy(std::uint32_t{1} << shape.check_bits);
  unpacked.identity = number.DivideBy(std::uint32_t{1} << shape.identity_bits);
  const std::vector<std::uint32_t> bases = Bases(layout);
  std::vector<std::uint32_t> digits(bases.size());
  // The last digit packed is the lowest, so the bases are walked backwards.
  for (std::size_t i = bases.size(); i-- > 0;) {
    digits[i] = number.DivideBy(bases[i]);
  }
  // Something left over means that the number is larger than any content of this layout can give.
  // The content stays empty, though both checks are already filled in.
  if (!number.IsZero()) {
    return unpacked;
  }
  CodeContent content;
  content.guessing = static_cast<Guessing>(digits.back());
  content.right = static_cast<int>(digits[digits.size() - 2]);
  content.chosen.assign(digits.begin(), digits.end() - 2);
  unpacked.content = std::move(content);
  return unpacked;
}

CodeLayout MakeCodeLayout(const TestIdentity& test, const std::vector<int>& option_counts, bool guessing_check) {
  CodeLayout layout{test.name, test.bank_digest, {}, option_counts};
  for (std::size_t i = 0; i < option_counts.size(); ++i) {
    layout.bank_numbers.push_back(static_cast<int>(i + 1));
  }
  // The repeat goes last with the first question's option count; an empty bank has nothing to
  // repeat.
  if (guessing_check && !option_counts.empty()) {
    layout.bank_numbers.push_back(1);
    layout.option_counts.push_back(option_counts.front());
  }
  return layout;
}

}  // namespace marvolin::results
