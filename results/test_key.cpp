#include "results/test_key.h"

#include <string>

#include "results/hmac_sha256.h"

namespace marvolin::results {

namespace {

// Each use of the secret has a label of its own, so that no key made for one
// use can stand in for another's.
constexpr std::string_view kTestKeyLabel = "marvolin test key";
constexpr std::string_view kSecretIdLabel = "marvolin secret id";

}  // namespace

Key DeriveTestKey(std::span<const unsigned char> teacher_secret, std::string_view test_name) {
  std::string message(kTestKeyLabel);
  message += '\0';
  message += test_name;
  return HmacSha256(teacher_secret, message);
}

std::string SecretId(std::span<const unsigned char> teacher_secret) {
  const Sha256Digest digest = HmacSha256(teacher_secret, kSecretIdLabel);
  return HexText(std::span<const unsigned char>(digest.data(), 8));
}

}  // namespace marvolin::results
