#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marvolin {

// ASCII letters in lower case, for finding tags written in either case.
std::string Lowercase(std::string_view text);

// The bytes of a data:image/jpeg;base64 source (or png, gif: the import makes
// them JPEG); nothing for another source or broken base64.
std::optional<std::vector<unsigned char>> JpegData(std::string_view source);

}  // namespace marvolin
