#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace marvolin {

inline constexpr std::string_view kEllipsis = "…";

// UTF-16, as Windows keeps its texts; a malformed byte becomes U+FFFD.
std::u16string Utf16(std::string_view text);

// The first characters of a title, as many as make `characters` with "…" at
// the end.
std::string CutTitle(std::string_view title, std::size_t characters);

}  // namespace marvolin
