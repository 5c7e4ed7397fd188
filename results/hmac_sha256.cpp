/*
 * Computes a keyed digest of a message in two SHA-256 passes, and compares and prints digests. The
 * key is first brought to one 64-byte block. That block, mixed with one pad byte, is hashed ahead
 * of the message; mixed with another, it is hashed ahead of the first digest. Both overloads take
 * this path, and nothing is kept between calls.
 */
#include "results/hmac_sha256.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace marvolin::results {

namespace {

constexpr std::size_t kBlockSize = 64;

// A key longer than a block is hashed first; a shorter one is padded with zeros.
std::array<unsigned char, kBlockSize> BlockKey(std::span<const unsigned char> key) {
  std::array<unsigned char, kBlockSize> block{};
  // A key of exactly 64 bytes is used as it is; from 65 bytes on, its 32-byte digest takes its
  // place and the rest of the block stays zero.
  if (key.size() > kBlockSize) {
    const Sha256Digest digest = Sha256(key);
    std::copy(digest.begin(), digest.end(), block.begin());
  } else {
    std::copy(key.begin(), key.end(), block.begin());
  }
  return block;
}

Sha256Digest PaddedHash(const std::array<unsigned char, kBlockSize>& block, unsigned char pad,
                        std::span<const unsigned char> message) {
  std::vector<unsigned char> input(kBlockSize + message.size());
  for (std::size_t i = 0; i < kBlockSize; ++i) {
    input[i] = static_cast<unsigned char>(block[i] ^ pad);
  }
  std::copy(message.begin(), message.end(), input.begin() + kBlockSize);
  return Sha256(input);
}

}  // namespace

Sha256Digest HmacSha256(std::span<const unsigned char> key, std::span<const unsigned char> message) {
  const auto block = BlockKey(key);
  const Sha256Digest inner = PaddedHash(block, 0x36, message);
  // The inner digest is the message of the second pass, so the two calls cannot be swapped.
  return PaddedHash(block, 0x5c, inner);
}

Sha256Digest HmacSha256(std::span<const unsigned char> key, std::string_view message) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
  return HmacSha256(key, std::span<const unsigned char>(bytes, message.size()));
}

bool SameDigest(const Sha256Digest& a, const Sha256Digest& b) {
  unsigned char difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Gathers the differing bits of each pair without an early return, so the loop runs the whole
    // length wherever the digests differ.
    difference = static_cast<unsigned char>(difference | (a[i] ^ b[i]));
  }
  return difference == 0;
}

std::string HexText(std::span<const unsigned char> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const unsigned char byte : bytes) {
    // The high half comes first: 0xA3 gives "a3".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0f];
  }
  return text;
}

}  // namespace marvolin::results
