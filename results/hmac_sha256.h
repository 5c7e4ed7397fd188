#pragma once

#include <span>
#include <string>
#include <string_view>

#include "bank/sha256.h"

namespace marvolin::results {

// RFC 2104's HMAC over SHA-256: a result file's authentication and the keys
// made from the teacher's secret.
Sha256Digest HmacSha256(std::span<const unsigned char> key, std::span<const unsigned char> message);
Sha256Digest HmacSha256(std::span<const unsigned char> key, std::string_view message);

// Whether two digests are equal, in a time that does not tell how many of
// their first bytes agree.
bool SameDigest(const Sha256Digest& a, const Sha256Digest& b);

// The digest as 64 lower-case hex digits.
std::string HexText(std::span<const unsigned char> bytes);

}  // namespace marvolin::results
