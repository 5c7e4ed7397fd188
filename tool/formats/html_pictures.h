#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/finding.h"

namespace marvolin {

// ASCII letters in lower case, for finding tags written in either case.
std::string Lowercase(std::string_view text);

// The bytes of a data:image/jpeg;base64 source (or png, gif: the import makes
// them JPEG); nothing for another source or broken base64.
std::optional<std::vector<unsigned char>> JpegData(std::string_view source);

// The alt text of a question's picture as the picture's description, its
// blanks as a browser shows them; empty, with the warning set, when the bank
// cannot hold it.
std::string PictureDescription(std::string_view alt, std::optional<Finding>& warning);

}  // namespace marvolin
