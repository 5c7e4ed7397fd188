#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace marvolin {

using Sha256Digest = std::array<unsigned char, 32>;

// FIPS 180-4 SHA-256: the written bank's digest, so that a program can tell
// a bank altered or cut after it was written from the one the tool wrote.
Sha256Digest Sha256(std::span<const unsigned char> bytes);

}  // namespace marvolin
