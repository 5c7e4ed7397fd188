#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marvolin {

// Base64 as data: URLs use it; line breaks and blanks inside are allowed on
// reading, anything else that is not base64 gives nothing.
std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text);
std::string EncodeBase64(std::span<const unsigned char> bytes);

}  // namespace marvolin
