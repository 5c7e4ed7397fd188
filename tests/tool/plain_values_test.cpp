#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tool/formats/base64.h"
#include "tool/formats/text_lines.h"

namespace marvolin {
namespace {

// Base64 as a data: URL holds it: blanks and line breaks between the groups
// are allowed, anything else that is not base64 (bad padding too) gives nothing.
TEST(Base64, ReadsWhatDataUrlsHoldAndNothingElse) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> bytes;
  };
  const std::vector<Case> cases = {
      {"plain", "QUJD", "ABC"},
      {"padded", "QQ==", "A"},
      {"over_lines", "QU\r\nJD\n RE\tVG", "ABCDEF"},
      {"empty", "", ""},
      {"a_character_outside", "QU*D", std::nullopt},
      {"padding_in_the_middle", "QQ==QQ==", std::nullopt},
      {"padding_short", "QQ=", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = DecodeBase64(c.text);
    ASSERT_EQ(decoded.has_value(), c.bytes.has_value());
    if (decoded) {
      EXPECT_EQ(std::string(decoded->begin(), decoded->end()), *c.bytes);
    }
  }
  const std::vector<unsigned char> all = {0x00, 0xFF, 0x10, 0x80, 0x7F};
  EXPECT_EQ(DecodeBase64(EncodeBase64(all)), all);
  EXPECT_EQ(EncodeBase64(std::vector<unsigned char>{'A', 'B'}), "QUI=");
}

// A number as a teacher writes it, the same in every locale: the shortest text
// that reads back as the number, without an exponent.
TEST(Decimal, IsTheShortestPlainText) {
  EXPECT_EQ(text::Decimal(50), "50");
  EXPECT_EQ(text::Decimal(-33.3), "-33.3");
  EXPECT_EQ(text::Decimal(0.3), "0.3");
  EXPECT_EQ(text::Decimal(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(text::Decimal(83.33333), "83.33333");
  EXPECT_EQ(text::Decimal(0.0000125), "0.0000125");
}

}  // namespace
}  // namespace marvolin
