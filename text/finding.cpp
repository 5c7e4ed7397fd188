#include "text/finding.h"

#include <cstddef>
#include <iterator>

namespace marvolin {

namespace {

#define MARVOLIN_FINDING_NAME(name) , std::string_view(#name)
// A plain array: std::array's deduction from hundreds of names passes a
// compiler's limit of nested expressions.
constexpr std::string_view kNames[] = {std::string_view("") MARVOLIN_FINDING_CODES(MARVOLIN_FINDING_NAME)};
#undef MARVOLIN_FINDING_NAME

}  // namespace

std::string_view FindingCodeName(FindingCode code) {
  // kNames starts with one blank entry, as a list of no codes must still
  // declare an array.
  const auto index = static_cast<std::size_t>(code) + 1;
  return index < std::size(kNames) ? kNames[index] : std::string_view("?");
}

const std::vector<FindingCode>& AllFindingCodes() {
  static const std::vector<FindingCode> codes = [] {
    std::vector<FindingCode> all;
    for (std::size_t i = 1; i < std::size(kNames); ++i) {
      all.push_back(static_cast<FindingCode>(i - 1));
    }
    return all;
  }();
  return codes;
}

}  // namespace marvolin
