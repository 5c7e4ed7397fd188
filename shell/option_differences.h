#pragma once

#include <string>
#include <vector>

namespace marvolin {

// Options that differ only in punctuation, blanks or letter case sound alike
// when read aloud, yet telling them apart is what a spelling question asks.
// For each option, the words that spell out what sets it apart from such a
// near twin among `options` ("слято", "с малко тире", "с главна буква"), or
// an empty text where no other option reads the same.
[[nodiscard]] std::vector<std::string> OptionDifferences(const std::vector<std::string>& options);

}  // namespace marvolin
