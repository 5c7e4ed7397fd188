/*
 * Turns an attempt into its typed result code. LayoutOf takes what the test fixes, ContentOf takes
 * what the pupil did, and both walk the questions through InCodeOrder, so index i means the same
 * question in bank_numbers, option_counts and chosen. ResultCode packs the two into values and
 * spells them as dash-joined groups, each closed by a check character.
 */
#include <algorithm>
#include <cstddef>
#include <set>

#include "results/code_check.h"
#include "results/code_packing.h"
#include "results/result_code.h"

namespace marvolin::results {

namespace {

// The attempt's questions in the code's order: each bank question where the
// bank has it, and a question shown a second time (the guessing check's
// repeat) after all of them.
std::vector<const ShownQuestion*> InCodeOrder(const Attempt& attempt) {
  std::vector<std::pair<bool, const ShownQuestion*>> keyed;
  // The returned pointers point into attempt.questions, so the attempt must outlive them and stay
  // unmodified.
  std::set<int> seen;
  for (const ShownQuestion& question : attempt.questions) {
    // insert gives false for a number seen before, which marks the repeat: bank numbers 5, 2, 5
    // are keyed (false, 5), (false, 2), (true, 5) and come out as 2, 5, 5.
    keyed.emplace_back(!seen.insert(question.bank_number).second, &question);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? b.first : a.second->bank_number < b.second->bank_number;
  });
  std::vector<const ShownQuestion*> ordered;
  ordered.reserve(keyed.size());
  for (const auto& [repeat, question] : keyed) {
    ordered.push_back(question);
  }
  return ordered;
}

}  // namespace

CodeLayout LayoutOf(const Attempt& attempt) {
  CodeLayout layout{attempt.test.name, attempt.test.bank_digest, {}, {}};
  for (const ShownQuestion* question : InCodeOrder(attempt)) {
    layout.bank_numbers.push_back(question->bank_number);
    layout.option_counts.push_back(static_cast<int>(question->order.size()));
  }
  return layout;
}

CodeContent ContentOf(const Attempt& attempt) {
  CodeContent content{attempt.right, attempt.guessing, {}};
  for (const ShownQuestion* question : InCodeOrder(attempt)) {
    content.chosen.push_back(question->chosen);
  }
  return content;
}

int CodeLength(const CodeLayout& layout) { return ShapeOf(layout).groups * kCodeGroupLength; }

std::string ResultCode(const CodeContent& content, const CodeLayout& layout) {
  const std::vector<int> values = PackCode(content, layout);
  constexpr std::size_t kContent = kCodeGroupLength - 1;
  std::string code;
  // PackCode has to fill whole groups, since each span takes kContent values whatever is left.
  for (std::size_t start = 0; start < values.size(); start += kContent) {
    const std::span<const int> group(values.data() + start, kContent);
    if (!code.empty()) {
      code += '-';
    }
    for (const int value : group) {
      code += kCodeAlphabet[static_cast<std::size_t>(value)];
    }
    // The group's index counts from zero here, as in the reader's GroupHolds call; the two must
    // agree.
    code += kCodeAlphabet[static_cast<std::size_t>(GroupCheck(group, static_cast<int>(start / kContent)))];
  }
  return code;
}

std::string ResultCode(const Attempt& attempt) { return ResultCode(ContentOf(attempt), LayoutOf(attempt)); }

}  // namespace marvolin::results
