// The bank as a program's area holds it: its digest, its encoding, the area's
// header, and how the writer refuses what it must not write.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_layout.h"
#include "bank/sha256.h"
#include "bank/written_bank.h"
#include "compiler/program_writer.h"

namespace marvolin {
namespace {

// Writes the high half of a byte first and uses lower-case digits, so the text compares directly
// with the published digests: 0xE3 becomes "e3".
std::string Hex(const Sha256Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : digest) {
    text += kDigits[byte >> 4U];
    text += kDigits[byte & 15U];
  }
  return text;
}

// Returns a view and copies nothing, so the text must outlive the span. A temporary string passed
// straight into Sha256 lives until the end of that full expression, which is long enough.
std::span<const unsigned char> Bytes(std::string_view text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

TEST(Sha256Test, PublishedVectors) {
  const struct {
    std::string input;
    const char* digest;
  } kCases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Hex(Sha256(Bytes(c.input))), c.digest) << c.input.size() << " bytes";
  }
  // Every length around the block and padding edges gives its own digest.
  std::vector<std::string> seen;
  // SHA-256 works in 64-byte blocks and pads with one byte and an 8-byte length. 55 bytes still
  // fit one block (55 + 1 + 8 = 64) and 56 need a second; the same step comes again at 119 and
  // 120. The range 50 to 129 crosses both steps and the full blocks at 64 and 128.
  for (std::size_t length = 50; length < 130; ++length) {
    seen.push_back(Hex(Sha256(Bytes(std::string(length, 'x')))));
  }
  // std::unique compares neighbours only, so equal digests must first be brought side by side.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
}

// Texts the encoding must carry unchanged: trailing blanks, NUL-free control
// characters, Cyrillic, empty rows, an empty slot, a picture with zero bytes.
BankLayout HardLayout() {
  BankDocument document;
  document.settings = {"Настройки - последната цифра",
                       "ЧЕО - 0",
                       "Проверка за Тото - 1",
                       "Заглавие \"с\" \\",
                       "Дава описание - 1",
                       "Дава обяснения - 1"};
  // This question fills all its slots: option 1 ends in blanks, option 3 is two control
  // characters, the explanation opens with an empty row, and the picture has a zero byte in its
  // middle that would end a C string early.
  QuestionEntry first{"Колко е 2 + 2?", {"2см.;    ", "4", "\x01\t"}, 1,
                      {"", "ред"},      {0xFF, 0xD8, 0x00, 0xD9},     "Чертеж"};
  // With no explanation, picture or description, this question leaves its slots empty. They must
  // come back empty and must not shift the third question's slots.
  QuestionEntry second{"Второ", {"да", "не"}, 2, {}, {}, ""};
  QuestionEntry third{"Трето", {"а", "б", "в", "г", "д"}, 5, {"обяснение"}, {}, ""};
  document.questions = {first, second, third};
  return LayOut(document);
}

TEST(WrittenBankTest, DecodesWhatWasEncodedSlotBySlot) {
  const BankLayout layout = HardLayout();
  const std::vector<unsigned char> encoded = EncodeBank(layout, "marvolin-proba");
  // The decoded bank points into these bytes, as the address checks at the end of this test show,
  // so the encoded vector must stay alive and unchanged while the bank is used.
  const std::optional<WrittenBank> bank = WrittenBank::Decode(encoded);
  ASSERT_TRUE(bank.has_value());
  EXPECT_EQ(bank->ProgramName(), "marvolin-proba");
  const BankSource& source = bank->Source();
  for (std::size_t k = 0; k < layout.list1.size(); ++k) {
    // The rows come back as views, so they are copied into strings before they can be compared
    // with the layout's own vectors.
    EXPECT_EQ(std::vector<std::string>(source.list1[k].begin(), source.list1[k].end()), layout.list1[k]) << k;
  }
  for (std::size_t k = 0; k < layout.obqsnenie.size(); ++k) {
    EXPECT_EQ(std::vector<std::string>(source.obqsnenie[k].begin(), source.obqsnenie[k].end()), layout.obqsnenie[k]);
    EXPECT_EQ(std::vector<unsigned char>(source.picture1[k].begin(), source.picture1[k].end()), layout.picture1[k]);
    EXPECT_EQ(source.picture_description[k], layout.picture_description[k]);
  }
  for (std::size_t i = 0; i < layout.settings.size(); ++i) {
    EXPECT_EQ(source.settings[i], layout.settings[i]);
  }
  // The pictures are read where they lie, not copied.
  EXPECT_GE(source.picture1[1].data(), encoded.data());
  // Together with the check before it this is a half-open range: the picture has to start inside
  // the encoded bytes, and one past the end is already outside.
  EXPECT_LT(source.picture1[1].data(), encoded.data() + encoded.size());
}

// Each shorter prefix is tried, from no bytes at all to one byte short, then the full encoding
// with one zero byte added. Decode must therefore account for exactly the bytes it is given, even
// when the surplus is only a zero.
TEST(WrittenBankTest, RefusesEveryCutAndATrailingByte) {
  const std::vector<unsigned char> encoded = EncodeBank(HardLayout(), "marvolin");
  for (std::size_t length = 0; length < encoded.size(); ++length) {
    ASSERT_FALSE(WrittenBank::Decode(std::span(encoded).first(length)).has_value()) << "cut to " << length;
  }
  std::vector<unsigned char> longer = encoded;
  longer.push_back(0);
  EXPECT_FALSE(WrittenBank::Decode(longer).has_value());
}

constexpr std::string_view kVersion = "1.0.0";

// A stand-in program: bytes before and after an area whose header the build
// set as it sets a real one.
std::vector<unsigned char> Program(std::string_view version = kVersion, std::size_t capacity = 4096) {
  // With the default capacity the program is 300 bytes of 0x90, the area of 4096 bytes at offset
  // 300, and 200 bytes of 0xCC: 4596 in all. The two fillings differ from the area's zeros, so a
  // write past either edge shows.
  std::vector<unsigned char> program(300, 0x90);
  const std::size_t at = program.size();
  program.resize(at + capacity, 0);
  for (std::size_t i = 0; i < bank_area::kMarkBytes; ++i) {
    // The constant holds the mark with its bits inverted, and the area holds the plain mark. The ~
    // works on an int, so the cast is needed to keep only the low eight bits.
    program[at + i] = static_cast<unsigned char>(~bank_area::kInvertedMark[i]);
  }
  program[at + bank_area::kLayoutAt] = static_cast<unsigned char>(bank_area::kLayout);
  // The capacity is stored with its lowest byte first: 4096 is 0x1000 and is written as 00 10 00
  // 00.
  for (std::size_t i = 0; i < 4; ++i) {
    program[at + bank_area::kCapacityAt + i] = static_cast<unsigned char>(capacity >> (8U * i));
  }
  // Copies the characters without a terminator. The area was filled with zeros beforehand, so a
  // zero follows the version.
  std::memcpy(&program[at + bank_area::kProgramVersionAt], version.data(), version.size());
  program.insert(program.end(), 200, 0xCC);
  return program;
}

// Both optionals are dereferenced unchecked, so this is only for programs with a single area that
// can be found and a header that can be read. The result is a view into the program and goes stale
// if the vector reallocates.
std::span<const unsigned char> AreaOf(const std::vector<unsigned char>& program) {
  const std::size_t at = *FindBankArea(program);
  return std::span(program).subspan(at, ReadBankAreaFacts(std::span(program).subspan(at))->capacity);
}

TEST(ProgramWriterTest, WritesABankThatReadsBackWholeAndClearsALongerOne) {
  std::vector<unsigned char> program = Program();
  const std::vector<unsigned char> bare = program;
  EXPECT_FALSE(WrittenBytes(AreaOf(program), kVersion).has_value()) << "the bare program holds no bank";

  BankLayout long_layout = HardLayout();
  // The extra 600 bytes make the first bank longer than the second, so the second write has old
  // bytes behind its own end that it must clear.
  long_layout.picture1[2].assign(600, 0x42);
  ASSERT_EQ(WriteBankIntoProgram(program, long_layout, "marvolin-a", kVersion), std::nullopt);
  ASSERT_EQ(WriteBankIntoProgram(program, HardLayout(), "marvolin-b", kVersion), std::nullopt);

  const auto bytes = WrittenBytes(AreaOf(program), kVersion);
  ASSERT_TRUE(bytes.has_value());
  const auto bank = WrittenBank::Decode(*bytes);
  ASSERT_TRUE(bank.has_value());
  EXPECT_EQ(bank->ProgramName(), "marvolin-b");
  EXPECT_EQ(bank->Source().settings[3], HardLayout().settings[3]);
  // Nothing outside the area changed, and nothing of the longer bank is left.
  const std::size_t at = *FindBankArea(program);
  // The first byte after the shorter bank. From here on the program must equal the bare one: zeros
  // up to the end of the area, which covers the tail of the longer bank, then the bytes behind the
  // area.
  const std::size_t end = at + bank_area::kHeaderBytes + bytes->size();
  EXPECT_TRUE(std::equal(program.begin(), program.begin() + static_cast<std::ptrdiff_t>(at), bare.begin()));
  EXPECT_TRUE(std::equal(program.begin() + static_cast<std::ptrdiff_t>(end), program.end(),
                         bare.begin() + static_cast<std::ptrdiff_t>(end)));
}

TEST(ProgramWriterTest, AnyChangeToTheWrittenAreaIsNoticed) {
  std::vector<unsigned char> written = Program();
  ASSERT_EQ(WriteBankIntoProgram(written, HardLayout(), "marvolin", kVersion), std::nullopt);
  const std::size_t at = *FindBankArea(written);
  const std::size_t length = WrittenBytes(AreaOf(written), kVersion)->size();
  // Every byte of the length, the digest, the writer's version and the bank.
  std::vector<std::size_t> places;
  for (std::size_t i = bank_area::kLengthAt; i < bank_area::kHeaderBytes + length; ++i) {
    // The five characters of "1.0.0" and the byte after them make the six tested bytes of the
    // writer's version. Header bytes from there up to the start of the bank are not tried.
    if (i < bank_area::kWriterVersionAt + 6 || i >= bank_area::kHeaderBytes) {
      places.push_back(i);
    }
  }
  for (const std::size_t place : places) {
    // A fresh copy each time, so that every refusal is due to one flipped bit and not to damage
    // left from an earlier round.
    std::vector<unsigned char> damaged = written;
    damaged[at + place] ^= 0x01U;
    EXPECT_FALSE(WrittenBytes(AreaOf(damaged), kVersion).has_value()) << "byte " << place << " of the area";
  }
  // Here the bytes are undamaged and only the version asked for differs, so the refusal comes from
  // the version alone.
  EXPECT_FALSE(WrittenBytes(AreaOf(written), "1.0.1").has_value()) << "a bank written by another version";
}

TEST(ProgramWriterTest, RefusesAndLeavesTheBytesAsTheyWere) {
  BankLayout too_large = HardLayout();
  // A picture of 5000 bytes is by itself more than the 3968 the area has room for. That room is
  // the capacity of 4096 less 128, so the header counts as part of the capacity.
  too_large.picture1[1].assign(5000, 0x11);
  // Two whole programs end to end, so the mark occurs twice. The writer must refuse instead of
  // picking one of the areas.
  std::vector<unsigned char> two_areas = Program();
  const std::vector<unsigned char> second = Program();
  two_areas.insert(two_areas.end(), second.begin(), second.end());
  const struct {
    const char* what;
    std::vector<unsigned char> program;
    BankLayout layout;
    // Pieces the English message has to contain. An empty list leaves only the refusal, the
    // Bulgarian opening and the untouched bytes to be checked.
    std::vector<std::string> said;
  } kCases[] = {
      {"no area", std::vector<unsigned char>(5000, 0x90), HardLayout(), {"not a Marvolin test program"}},
      {"two areas", two_areas, HardLayout(), {"not a Marvolin test program"}},
      {"another version", Program("0.9.0"), HardLayout(), {"version 0.9.0", "version 1.0.0"}},
      {"too large", Program(), too_large, {"room for a bank of 3968 bytes", "this bank takes "}},
      {"a capacity beyond the file", Program(kVersion, 1U << 20U), HardLayout(), {}},
  };
  for (const auto& c : kCases) {
    std::vector<unsigned char> program = c.program;
    if (std::string_view(c.what) == "a capacity beyond the file") {
      // Program always builds the whole area, so the file is cut afterwards: 1,049,076 bytes less
      // 524,288 leave 524,788, while the header still claims 1,048,576 from offset 300.
      program.resize(program.size() - (1U << 19U));
    }
    // Taken after the cut above, so the comparison at the end of the loop sees only what the
    // writer did.
    const std::vector<unsigned char> before = program;
    const std::optional<Finding> problem = WriteBankIntoProgram(program, c.layout, "marvolin", kVersion);
    ASSERT_TRUE(problem.has_value()) << c.what;
    const std::string said = ProgramWriterWords(*problem, Language::kEnglish);
    for (const std::string& words : c.said) {
      EXPECT_NE(said.find(words), std::string::npos) << c.what << ": " << said;
    }
    // In Bulgarian it starts with a Cyrillic letter: lead byte 0xD0 or 0xD1.
    const std::string bulgarian = ProgramWriterWords(*problem, Language::kBulgarian);
    EXPECT_TRUE(!bulgarian.empty() && (static_cast<unsigned char>(bulgarian[0]) & 0xFEU) == 0xD0U) << bulgarian;
    EXPECT_EQ(program, before) << c.what;
  }
}

}  // namespace
}  // namespace marvolin
