#include "bank/compiler/source_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_layout.h"

namespace marvolin {
namespace {

// The body of a C++ string literal written with printable ASCII and \ooo
// escapes only, decoded; nothing when it holds anything else.
std::optional<std::string> DecodeLiteral(std::string_view body) {
  std::string bytes;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c != '\\') {
      if (c < 0x20 || c > 0x7E || c == '"') {
        return std::nullopt;
      }
      bytes += c;
      continue;
    }
    if (i + 3 >= body.size() || body.substr(i + 1, 3).find_first_not_of("01234567") != std::string_view::npos) {
      return std::nullopt;
    }
    bytes += static_cast<char>(((body[i + 1] - '0') << 6) | ((body[i + 2] - '0') << 3) | (body[i + 3] - '0'));
    i += 3;
  }
  return bytes;
}

struct View {
  std::string bytes;
  std::size_t length;  // the length the source gives the view
};

// Every std::string_view{"...", n} of the source, in order.
std::vector<View> Views(const std::string& source) {
  static constexpr std::string_view kOpen = "std::string_view{\"";
  std::vector<View> views;
  for (std::size_t at = source.find(kOpen); at != std::string::npos; at = source.find(kOpen, at)) {
    at += kOpen.size();
    const std::size_t close = source.find("\", ", at);
    const std::optional<std::string> bytes = DecodeLiteral(std::string_view(source).substr(at, close - at));
    EXPECT_TRUE(bytes.has_value()) << source.substr(at, close - at);
    views.push_back({bytes.value_or(""), std::stoul(source.substr(close + 3))});
    at = close;
  }
  return views;
}

const std::vector<std::string> kHardTexts = {
    "2см.;    ",  // trailing blanks stay
    "БОЛК по Геометрия - правоъгълен триъгълник",
    R"("quoted" and back\slash)",
    "?\?= is no trigraph",
    std::string("\x01") + "7 after an escape",  // a digit must not join the escape
    "tab\there\nand a line break",
    "",
};

BankLayout HardLayout() {
  BankDocument document;
  document.settings = {kHardTexts[1], "a - 0", "b - 1", kHardTexts[0], "d - 1", "e - 0"};
  document.questions.push_back({kHardTexts[0],
                                {kHardTexts[2], kHardTexts[3], kHardTexts[0]},
                                3,
                                {kHardTexts[4], kHardTexts[5], kHardTexts[6]},
                                {0x00, 0xFF, 0x7F, 0x10},
                                kHardTexts[3]});
  return LayOut(document);
}

TEST(WriteSourceTest, SourceIsPrintableAscii) {
  const std::string source = WriteSource(HardLayout());
  for (const char c : source) {
    ASSERT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E)) << "byte " << static_cast<int>(static_cast<unsigned char>(c));
  }
}

TEST(WriteSourceTest, EveryTextDecodesToItsExactBytesAndLength) {
  const std::vector<View> views = Views(WriteSource(HardLayout()));
  std::map<std::string, int> found;
  for (const View& view : views) {
    EXPECT_EQ(view.length, view.bytes.size()) << view.bytes;
    ++found[view.bytes];
  }
  for (const std::string& text : kHardTexts) {
    EXPECT_GT(found[text], 0) << "missing: " << text;
  }
  // The trailing-blank text is question text, option 3, key row and settings row 3.
  EXPECT_EQ(found[kHardTexts[0]], 4);
  // The question-mark text is option 2 and the picture's description.
  EXPECT_EQ(found[kHardTexts[3]], 2);
}

TEST(WriteSourceTest, RowsKeepTheirOrderWithinACollection) {
  const std::vector<View> views = Views(WriteSource(HardLayout()));
  std::vector<std::string> texts;
  texts.reserve(views.size());
  for (const View& view : views) {
    texts.push_back(view.bytes);
  }
  const std::vector<std::string> question = {kHardTexts[0], kHardTexts[2], kHardTexts[3], kHardTexts[0]};
  EXPECT_NE(std::search(texts.begin(), texts.end(), question.begin(), question.end()), texts.end());
  // The settings rows, then one picture description for each slot.
  std::vector<std::string> last = {kHardTexts[1], "a - 0", "b - 1", kHardTexts[0], "d - 1", "e - 0"};
  last.resize(last.size() + kQuestionSlots);
  last[last.size() - kQuestionSlots + 1] = kHardTexts[3];
  EXPECT_TRUE(std::equal(last.rbegin(), last.rend(), texts.rbegin()));
}

// The picture of a slot: the pieces of its string literal, decoded and joined,
// and the length its view is given.
View Picture(const std::string& source, int slot) {
  const std::string name = "kPicture1_" + std::to_string(slot);
  std::size_t at = source.find("] =", source.find(name + "["));
  View picture{"", 0};
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << name;
    return picture;
  }
  // Pieces in quotes until the semicolon; a quote inside a piece is escaped.
  for (at = source.find_first_not_of(" \n", at + 3); at < source.size() && source[at] == '"';
       at = source.find_first_not_of(" \n", at)) {
    const std::size_t close = source.find('"', at + 1);
    const std::optional<std::string> bytes = DecodeLiteral(std::string_view(source).substr(at + 1, close - at - 1));
    EXPECT_TRUE(bytes.has_value()) << source.substr(at, close - at + 1);
    picture.bytes += bytes.value_or("");
    at = close + 1;
  }
  EXPECT_EQ(source[at], ';');
  const std::string view = "Image{" + name + ", ";
  const std::size_t length = source.find(view);
  EXPECT_NE(length, std::string::npos) << view;
  picture.length = length == std::string::npos ? 0 : std::stoul(source.substr(length + view.size()));
  return picture;
}

TEST(WriteSourceTest, PictureBytesAreWrittenInOrder) {
  const View picture = Picture(WriteSource(HardLayout()), 1);
  EXPECT_EQ(picture.bytes, std::string("\x00\xFF\x7F\x10", 4));
  EXPECT_EQ(picture.length, 4U);
}

// Lines of the literal end anywhere in the picture, escapes included.
TEST(WriteSourceTest, ALargePictureComesBackWhole) {
  BankDocument document;
  document.settings = {"h", "a - 0", "b - 0", "t", "d - 0", "e - 0"};
  std::vector<unsigned char> bytes(1000);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<unsigned char>((i * 37U) % 256U);
  }
  document.questions.push_back({"q", {"1", "2"}, 1, {}, bytes, {}});
  const View picture = Picture(WriteSource(LayOut(document)), 1);
  EXPECT_EQ(picture.bytes, std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(picture.length, bytes.size());
}

}  // namespace
}  // namespace marvolin
