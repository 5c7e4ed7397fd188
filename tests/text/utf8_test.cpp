/*
 * Checks that text is counted and cut by characters, not bytes, and that malformed UTF-8 is found
 * at its first byte.
 */
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace marvolin::utf8 {
namespace {

TEST(Utf8, CountsCharactersNotBytes) {
  EXPECT_EQ(CharCount("Марволин"), 8U);
  EXPECT_EQ(CharCount("90°"), 3U);
  EXPECT_EQ(CharCount(""), 0U);
  EXPECT_EQ(LastChar("Тото - 1"), "1");
  EXPECT_EQ(LastChar("изход"), "д");
  EXPECT_EQ(LastChar(""), "");
  EXPECT_EQ(CharLength("ъгъл", 0), 2U);
  EXPECT_EQ(CharLength("a", 1), 0U);
}

TEST(Utf8, FindsTheFirstMalformedSequence) {
  struct Case {
    std::string text;
    std::size_t at;
  };
  // Besides stray bytes, the cases hold overlong forms (C0 AF), a surrogate (ED A0 80) and a value
  // above U+10FFFF (F4 90 80 80).
  for (const Case& c : {Case{"ъгъл ACB=90°", std::string::npos}, Case{"ok\xFF", 2}, Case{"\xD0", 0},
                        Case{"a\xC0\xAF", 1}, Case{"\xED\xA0\x80", 0}, Case{"\xF4\x90\x80\x80", 0},
                        Case{"ab\xE0\x80\xAF", 2}, Case{"\xF0\x9F\x98\x80!", std::string::npos}, Case{"x\x80", 1}}) {
    EXPECT_EQ(FirstInvalid(c.text), c.at);
  }
}

}  // namespace
}  // namespace marvolin::utf8
