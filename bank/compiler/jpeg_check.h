#pragma once

#include <optional>
#include <span>
#include <string>

namespace marvolin {

// Why the bytes are not a JPEG picture, or nothing when they are one.
std::optional<std::string> JpegProblem(std::span<const unsigned char> bytes);

}  // namespace marvolin
