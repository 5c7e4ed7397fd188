/*
 * Checks HMAC-SHA256, and the test keys and secret ids, against fixed digests written in hex.
 * Bytes and Counting make the keys and secrets, and HexText turns results into text that can be
 * compared. Beyond the fixed values, the tests want equal input to give an equal key and a changed
 * name or secret to give another.
 */
#include "results/test_key.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "results/hmac_sha256.h"

namespace marvolin::results {
namespace {

std::vector<unsigned char> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Gives the bytes 0, 1, 2 up to size - 1, so keys of different lengths share their beginning and
// differ in what follows.
std::vector<unsigned char> Counting(std::size_t size) {
  std::vector<unsigned char> bytes(size);
  std::iota(bytes.begin(), bytes.end(), static_cast<unsigned char>(0));
  return bytes;
}

// The expected digests were computed once with Python's hmac module.
TEST(HmacSha256, MatchesKnownAnswers) {
  struct Case {
    const char* name;
    std::vector<unsigned char> key;
    std::string message;
    std::string digest;
  };
  // SHA-256 works on blocks of 64 bytes. HMAC pads a key of up to 64 bytes with zeros and hashes a
  // longer one first, so the keys of 64 and 65 bytes stand on either side of that choice.
  const std::vector<Case> cases = {
      {"empty key and message", {}, "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
      {"short key, Cyrillic message", Bytes("teacher"), "Тест по геометрия",
       "af50b5dc4e16d09cb4ba21b26b1cc05cd05c9f54b297d3c4d0c4d14de319256f"},
      {"key of exactly one block", Counting(64), "exactly one block of key",
       "aed89a53f83495834369f6c764db660e0e41d224347eb2b6f2054241399e36e2"},
      {"key one byte over a block", Counting(65), "one byte over a block",
       "0b5379c38a50ee86d01e54b2a243b08207a4a9b3e9f1a443d433da159544f50a"},
      {"key longer than a block", Counting(100), "a key longer than a block is hashed first",
       "46d0171668b880ca4fbf584f638fa2c7774477130bd8629f1cbbb8e5da6e72fc"},
      {"message of several blocks", Bytes("k"), std::string(200, 'x'),
       "7f55b8eb9b40e1c69f5fa0f341afe350db760315c18608c430c5d1a4bbb043f8"},
  };
  for (const Case& c : cases) {
    const Sha256Digest digest = HmacSha256(c.key, c.message);
    EXPECT_EQ(HexText(digest), c.digest) << c.name;
  }
}

TEST(HmacSha256, SameDigestTellsEveryByte) {
  const Sha256Digest digest = HmacSha256(Bytes("k"), "m");
  EXPECT_TRUE(SameDigest(digest, digest));
  // Changes one bit in one byte at a time, so a comparison that stops early or skips a byte fails
  // at that place.
  for (std::size_t i = 0; i < digest.size(); ++i) {
    Sha256Digest changed = digest;
    changed[i] ^= 0x01;
    EXPECT_FALSE(SameDigest(digest, changed)) << "byte " << i;
  }
}

TEST(TestKey, IsTheSecretsHmacOfTheLabelledName) {
  const std::vector<unsigned char> secret = Counting(32);
  const Key key = DeriveTestKey(secret, "geometria");
  EXPECT_EQ(HexText(key), "5b07f3c0255aa51a326e9cfd1e64fcd65bbb4178f004e99ea876980ee3d228ac");
  EXPECT_EQ(DeriveTestKey(secret, "geometria"), key) << "the same test made twice gets the same key";
  // A name that only adds to the first one must still get a key of its own.
  EXPECT_EQ(HexText(DeriveTestKey(secret, "geometria-2")),
            "6879a5b747b825fe28b8c4991d4da0ba5ddc86df6caeed086cee4f2c06af2f1a");
  // This secret lacks just the last byte of the other one.
  EXPECT_NE(DeriveTestKey(Counting(31), "geometria"), key) << "another teacher's secret";
}

TEST(TestKey, SecretIdNamesTheSecretInSixteenHexDigits) {
  EXPECT_EQ(SecretId(Counting(32)), "ccf9c61a1c8a0f4e");
  EXPECT_NE(SecretId(Counting(31)), SecretId(Counting(32)));
}

}  // namespace
}  // namespace marvolin::results
