/*
 * Checks how an edition's title, version and names are stamped into a Windows program, and how a
 * setup is put together from a prebuilt one, patches and lines of text. The tests build small
 * programs and setups byte by byte and read the results back with their own readers, so they run
 * without Windows. FixtureProgram, kVersionAt, kDataEntry and ReadVersion share one layout, and a
 * change to one means changing the others. The main setup test replays the patches as the
 * installer would and compares the outcome with the program that was asked for.
 */
#include "packaging/windows_edition.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace marvolin {
namespace {

using Bytes = std::vector<unsigned char>;

// Little-endian, the low byte first: the bytes 34 12 read as 0x1234. Like the helpers beside it,
// it checks no bounds, so the offset must lie inside the vector.
std::uint32_t U16(const Bytes& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t U32(const Bytes& b, std::size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) {
    b[at + i] = static_cast<unsigned char>(v >> (8 * i));
  }
}
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<unsigned char>(v);
  b[at + 1] = static_cast<unsigned char>(v >> 8);
}

// A PE32+ file of one section, .rsrc at 0x1000 (file offset 0x200), whose
// resource tree holds one version resource of `room` bytes at 0x1000 + 0x60,
// all zero, as a placeholder is to the stamp. The header's checksum is set,
// as MinGW's linker sets it.
constexpr std::size_t kVersionAt = 0x200 + 0x60;
// The data entry follows three tables of 0x18 bytes each: 3 * 0x18 = 0x48. It holds the resource's
// address and, four bytes on, its size.
constexpr std::size_t kDataEntry = 0x200 + 0x48;
// Type 16 is version information; the refusal test passes another type to get a program that has
// none.
Bytes FixtureProgram(std::size_t room, std::uint16_t resource_type = 16) {
  Bytes file(0x200 + 0x60 + room + 0x100, 0);
  file[0] = 'M';
  file[1] = 'Z';
  // The field at 0x3c says where the PE signature starts, here 0x40.
  Put32(file, 0x3c, 0x40);
  Put32(file, 0x40, 0x00004550);
  Put16(file, 0x44, 0x8664);
  Put16(file, 0x46, 1);    // sections
  Put16(file, 0x54, 240);  // optional header
  // The signature takes 4 bytes and the file header 20, so the optional header starts at 0x40 + 24
  // = 0x58.
  const std::size_t optional = 0x58;
  Put16(file, optional, 0x20b);
  Put32(file, optional + 64, 0x12345);       // a checksum to be kept true
  Put32(file, optional + 108, 16);           // data directories
  // A directory entry takes 8 bytes, so the third one is 16 bytes past the first.
  Put32(file, optional + 112 + 16, 0x1000);  // the third directory: resources
  const std::size_t section = optional + 240;
  std::copy_n(".rsrc", 5, file.begin() + static_cast<std::ptrdiff_t>(section));
  Put32(file, section + 8, static_cast<std::uint32_t>(file.size() - 0x200));
  Put32(file, section + 12, 0x1000);
  Put32(file, section + 16, static_cast<std::uint32_t>(file.size() - 0x200));
  Put32(file, section + 20, 0x200);
  // type -> id 1 -> language 0x402 -> data entry
  const auto table = [&](std::size_t at, std::uint32_t name, std::uint32_t next) {
    // One entry with a numeric id: its count is at +14, and the entry itself, an id and an offset,
    // follows at +16.
    Put16(file, at + 14, 1);
    Put32(file, at + 16, name);
    Put32(file, at + 20, next);
  };
  // Offsets in the tree count from the section's start. The high bit means that another table
  // follows; the third table's 0x48 lacks it and so leads to the data entry.
  table(0x200, resource_type, 0x80000018);
  table(0x218, 1, 0x80000030);
  table(0x230, 0x402, 0x48);
  // An address in memory and not a file offset: 0x1060 - 0x1000 + 0x200 = 0x260, which is
  // kVersionAt.
  Put32(file, kDataEntry, 0x1060);
  Put32(file, kDataEntry + 4, static_cast<std::uint32_t>(room));
  return file;
}

std::u16string Utf16Of(const std::string& text) {
  std::u16string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t n = utf8::CharLength(text, at);
    // The mask keeps the payload of the first byte, 0x1f for two bytes and 0x0f for three. For
    // "а", D0 B0, that is 0x10, then 0x10 << 6 | 0x30 = 0x430.
    char32_t c = n == 1 ? static_cast<unsigned char>(text[at]) : static_cast<unsigned char>(text[at]) & (0x7f >> n);
    for (std::size_t i = 1; i < n; ++i) {
      c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3f);
    }
    out += static_cast<char16_t>(c);  // the tests' texts are all in the basic plane
    at += n;
  }
  return out;
}

std::u16string TextAt(const Bytes& b, std::size_t at) {
  std::u16string text;
  for (; U16(b, at) != 0; at += 2) {
    text += static_cast<char16_t>(U16(b, at));
  }
  return text;
}

// Rounds up to a multiple of 4, so 38 becomes 40 and 40 stays. Offsets from the file's start will
// do, as kVersionAt is itself such a multiple.
std::size_t Align4(std::size_t at) { return (at + 3) & ~std::size_t{3}; }

// What VerQueryValue finds in a version resource: the strings of its tables,
// and the fixed part's file version.
struct VersionRead {
  std::map<std::u16string, std::u16string> strings;
  std::array<std::uint32_t, 2> file_version{};
  std::size_t length = 0;
};
VersionRead ReadVersion(const Bytes& file) {
  VersionRead read;
  const std::size_t root = kVersionAt;
  read.length = U16(file, root);
  EXPECT_EQ(TextAt(file, root + 6), u"VS_VERSION_INFO");
  // The block's header takes 6 bytes and the key 32: 15 characters and the closing zero, two bytes
  // each.
  const std::size_t fixed = Align4(root + 6 + 32);
  EXPECT_EQ(U32(file, fixed), 0xfeef04bdU);
  read.file_version = {U32(file, fixed + 8), U32(file, fixed + 12)};
  // Walks the blocks below root: every block's length covers its children.
  const std::function<void(std::size_t, std::size_t, int)> walk = [&](std::size_t at, std::size_t end, int depth) {
    while (at < end) {
      const std::size_t length = U16(file, at);
      const std::size_t value_length = U16(file, at + 2);
      const std::u16string key = TextAt(file, at + 6);
      const std::size_t value = Align4(at + 6 + 2 * (key.size() + 1));
      // Depth 0 holds the file info blocks, depth 1 the string tables and depth 2 the strings. A
      // string's value length counts UTF-16 units with the closing zero, hence the + 1 below.
      if (depth == 2 && value_length > 0) {
        read.strings[key] = TextAt(file, value);
        EXPECT_EQ(value_length, read.strings[key].size() + 1) << "the length of " << key.size();
      } else if (depth < 2 && key != u"VarFileInfo") {
        walk(value, at + length, depth + 1);
      }
      // A block of length 0 would keep the loop at the same place for ever.
      ASSERT_GT(length, 0U);
      at = Align4(at + length);
    }
  };
  // The first child comes after the fixed part, which is 52 bytes long.
  walk(Align4(fixed + 52), root + read.length, 0);
  return read;
}

const WindowsEdition kEdition{"marvolin-geometria", "Геометрия - правоъгълен триъгълник", "1.0.0+20261218.093015",
                              "www.marvolin.bg", R"(\\server\share\7а)"};

TEST(WindowsVersionNumbers, GrowWithEveryEditionAlsoTwoOfOneDay) {
  // The four numbers are the major version, minor * 256 + patch, and the two halves of the seconds
  // since 2020. So 1.2.3 gives 0x203 in second place. Numbers too large stop at 65535, and a date
  // before 2020 or none at all gives zeros.
  struct Case {
    const char* version;
    std::array<std::uint16_t, 4> numbers;
  };
  // 2026-12-18 09:30:15 UTC is 219749415 seconds after 2020-01-01: 3353 * 65536 + 7207.
  const Case cases[] = {
      {"1.0.0+20261218.093015", {1, 0, 3353, 7207}},
      {"1.0.0+20261218.093016", {1, 0, 3353, 7208}},
      {"1.0.1+20261218.093015", {1, 1, 3353, 7207}},
      {"1.2.3+20200101.000000", {1, 0x203, 0, 0}},
      {"2.1", {2, 0x100, 0, 0}},
      {"1.0.0+20191231.235959", {1, 0, 0, 0}},
      {"70000.300.300+20261218", {65535, 0xffff, 3352, 38528}},
      {"not a version", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowsVersionNumbers(c.version), c.numbers) << c.version;
  }
  // One second later, a day later, a patch later: each is greater.
  const auto as_number = [](const std::array<std::uint16_t, 4>& n) {
    // The first number weighs most, so comparing the 64-bit values compares the numbers in order.
    // This is why 1.1.0 of 2020 is above 1.0.1 of 2026.
    return (std::uint64_t{n[0]} << 48) | (std::uint64_t{n[1]} << 32) | (std::uint64_t{n[2]} << 16) | n[3];
  };
  const char* ordered[] = {"1.0.0+20261218.093015", "1.0.0+20261218.093016", "1.0.0+20261219.000000",
                           "1.0.1+20261219.000000", "1.1.0+20200101.000000"};
  for (std::size_t i = 1; i < std::size(ordered); ++i) {
    EXPECT_LT(as_number(WindowsVersionNumbers(ordered[i - 1])), as_number(WindowsVersionNumbers(ordered[i])))
        << ordered[i];
  }
}

TEST(StampWindowsProgram, WritesTheTitleVersionAndNamesInPlace) {
  Bytes exe = FixtureProgram(1200);
  const std::size_t size = exe.size();
  ASSERT_EQ(StampWindowsProgram(exe, kEdition), std::nullopt);
  EXPECT_EQ(exe.size(), size);
  // Not const, because [] on the map needs that; a name that was not found gives an empty text and
  // fails its comparison.
  VersionRead read = ReadVersion(exe);
  EXPECT_EQ(read.strings[u"FileDescription"], Utf16Of(kEdition.title));
  EXPECT_EQ(read.strings[u"ProductName"], Utf16Of(kEdition.title));
  EXPECT_EQ(read.strings[u"FileVersion"], u"1.0.0+20261218.093015");
  EXPECT_EQ(read.strings[u"OriginalFilename"], u"marvolin-geometria.exe");
  EXPECT_EQ(read.strings[u"CompanyName"], u"Marvolin (www.marvolin.bg)");
  // Each value packs two of the four numbers, the earlier one in the high half: 1 and 0, then 3353
  // and 7207.
  EXPECT_EQ(read.file_version, (std::array<std::uint32_t, 2>{0x00010000, (3353U << 16) | 7207U}));
  EXPECT_EQ(U32(exe, kDataEntry + 4), read.length) << "the resource's size is the new one";
  // The stamp rewrote the header's checksum: the sum of the file's words past it, plus its length.
  std::uint64_t sum = 0;
  // Adds the file's 16-bit words, leaving out the two that hold the checksum, and folds each carry
  // back in: 0xffff + 2 = 0x10001 becomes 2. The file's length is added at the end.
  for (std::size_t at = 0; at < exe.size(); at += 2) {
    if (at != 0x58 + 64 && at != 0x58 + 66) {
      sum += U16(exe, at);
      sum = (sum & 0xffff) + (sum >> 16);
    }
  }
  EXPECT_EQ(U32(exe, 0x58 + 64), ((sum & 0xffff) + (sum >> 16)) + exe.size());

  Bytes setup = FixtureProgram(1200);
  ASSERT_EQ(StampWindowsSetup(setup, kEdition), std::nullopt);
  EXPECT_EQ(ReadVersion(setup).strings[u"FileDescription"], Utf16Of(kEdition.title) + u": инсталиране");
}

TEST(StampWindowsProgram, CutsATitleTooLongForTheRoom) {
  std::string long_title;
  for (int i = 0; i < 60; ++i) {
    long_title += "Дълго заглавие ";
  }
  // The limit counts characters, not bytes, and includes the closing ellipsis. The 60 repeats make
  // 900 characters.
  EXPECT_EQ(utf8::CharCount(WindowsTitle(long_title)), kWindowsTitleLength);
  EXPECT_TRUE(WindowsTitle(long_title).ends_with("…"));
  // A tab or a line break becomes a blank, and blanks at both ends go.
  EXPECT_EQ(WindowsTitle("  Ред\tс\nпрекъсване  "), "Ред с прекъсване");

  // Room for the names and the version, and for only part of the title.
  Bytes exe = FixtureProgram(900);
  WindowsEdition edition = kEdition;
  edition.title = long_title;
  ASSERT_EQ(StampWindowsProgram(exe, edition), std::nullopt);
  const std::u16string shown = ReadVersion(exe).strings[u"ProductName"];
  EXPECT_GT(shown.size(), 10U);
  // Shorter than the general limit, so here it was the room that cut the title.
  EXPECT_LT(shown.size(), kWindowsTitleLength);
  EXPECT_EQ(shown.back(), u'…');
  // Apart from the ellipsis, what is shown is the unchanged start of the title.
  EXPECT_EQ(Utf16Of(long_title).substr(0, shown.size() - 1), shown.substr(0, shown.size() - 1));
}

TEST(StampWindowsProgram, RefusesWhatItCannotStamp) {
  Bytes not_a_program(4096, 'x');
  EXPECT_NE(StampWindowsProgram(not_a_program, kEdition), std::nullopt);
  Bytes no_version = FixtureProgram(1200, 24);  // a manifest, no version information
  const Bytes before = no_version;
  EXPECT_NE(StampWindowsProgram(no_version, kEdition), std::nullopt);
  // A refused program keeps its bytes as they were.
  EXPECT_EQ(no_version, before);
  Bytes no_room = FixtureProgram(200);
  const auto fault = StampWindowsProgram(no_room, kEdition);
  ASSERT_NE(fault, std::nullopt);
  EXPECT_NE(fault->find("room for 200 bytes"), std::string::npos) << *fault;
}

// A setup as NSIS writes it: a program, then at a 512-byte bound its data,
// which starts with the first header and ends with its check sum.
Bytes FixtureSetup() {
  Bytes setup = FixtureProgram(1200);
  const std::size_t header = 2048;
  // The program has 2064 bytes, so the header at 2048, a multiple of 512, starts within its
  // closing zeros and reaches 12 bytes past its end.
  setup.resize(header + 28, 0);
  const std::string_view mark("\xef\xbe\xad\xdeNullsoftInst", 16);
  std::copy(mark.begin(), mark.end(), setup.begin() + header + 4);
  Bytes data(300, 0x5a);
  setup.insert(setup.end(), data.begin(), data.end());
  // The length from the header to the end, check sum included: 28 + 300 + 4 = 332.
  const std::size_t total = setup.size() + 4 - header;
  Put32(setup, header + 24, static_cast<std::uint32_t>(total));
  // The check sum stays zero here; the test looks for the true one in what WriteWindowsSetup
  // returns.
  setup.resize(setup.size() + 4, 0);
  return setup;
}

// CRC-32 worked out bit by bit, over the bytes from from up to but not including to.
std::uint32_t Crc(const Bytes& b, std::size_t from, std::size_t to) {
  std::uint32_t crc = 0xffffffffU;
  for (std::size_t at = from; at < to; ++at) {
    crc ^= b[at];
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xedb88320U : crc >> 1;
    }
  }
  return ~crc;
}

// The trailer's lines, read as the setup reads them: from the footer back.
std::vector<std::u16string> TrailerLines(const Bytes& setup, std::size_t& patches_start) {
  // The footer is 40 UTF-16 units: a mark of 17, ten hexadecimal digits, a separator, ten more at
  // 28, and the line end at 38.
  const std::size_t footer = setup.size() - 80;
  std::u16string last;
  for (std::size_t at = footer; at < setup.size(); at += 2) {
    last += static_cast<char16_t>(U16(setup, at));
  }
  EXPECT_EQ(last.substr(0, 17), u"MARVOLIN-TRAILER ");
  EXPECT_EQ(last.substr(38), u"\r\n");
  const auto hex = [&](std::size_t at) {
    const std::u16string digits = last.substr(at, 10);
    return static_cast<std::size_t>(std::stoul(std::string(digits.begin(), digits.end()), nullptr, 16));
  };
  // The two numbers are the lengths in bytes of the texts and of the patches, so both starts are
  // found going back from the end.
  const std::size_t texts = footer - hex(17);
  patches_start = texts - hex(28);
  std::vector<std::u16string> lines(1);
  for (std::size_t at = texts; at < footer; at += 2) {
    lines.back() += static_cast<char16_t>(U16(setup, at));
    if (lines.back().ends_with(u"\r\n")) {
      lines.back().resize(lines.back().size() - 2);
      lines.emplace_back();
    }
  }
  // After the last line end an empty line has been started, which is not part of the texts.
  lines.pop_back();
  return lines;
}

TEST(WriteWindowsSetup, AppendsTheTextsAndThePatchesThatMakeTheWrittenProgram) {
  Bytes prebuilt(100000);
  // The bytes vary along the file, so a patch put at a wrong offset would show in the comparison.
  for (std::size_t i = 0; i < prebuilt.size(); ++i) {
    prebuilt[i] = static_cast<unsigned char>(i * 7 + i / 251);
  }
  struct Case {
    const char* name;
    std::vector<std::pair<std::size_t, std::size_t>> changes;  // offset, length
    std::size_t grown;
    std::size_t patches;
  };
  const Case cases[] = {
      {"the same program", {}, 0, 0},
      {"a bank area and a version resource", {{20000, 5000}, {90000, 300}}, 0, 2},
      {"two changes a few bytes apart are one patch", {{10, 1}, {40, 1}}, 0, 1},
      {"the first and the last byte", {{0, 1}, {99999, 1}}, 0, 2},
      {"a longer program", {{500, 10}}, 64, 2},
  };
  const Bytes prebuilt_setup = FixtureSetup();
  for (const Case& c : cases) {
    Bytes written = prebuilt;
    for (const auto& [offset, length] : c.changes) {
      for (std::size_t i = offset; i < offset + length; ++i) {
        // Flipping all the bits changes each byte of the range for certain, so the patches have to
        // cover the whole of it.
        written[i] ^= 0xff;
      }
    }
    written.resize(written.size() + c.grown, 0x42);
    const Bytes setup = WriteWindowsSetup(prebuilt_setup, prebuilt, written, kEdition);

    // NSIS's own part comes first, its check sum true after the stamp.
    const std::size_t nsis_end = prebuilt_setup.size();
    // The check sum leaves out the first 512 bytes and its own four at the end.
    EXPECT_EQ(U32(setup, nsis_end - 4), Crc(setup, 512, nsis_end - 4)) << c.name;
    std::size_t patches_start = 0;
    const auto lines = TrailerLines(setup, patches_start);
    EXPECT_EQ(patches_start, nsis_end) << c.name;
    ASSERT_GE(lines.size(), 8U) << c.name;
    EXPECT_EQ(lines[0], u"Marvolin setup 2");
    EXPECT_EQ(lines[1], u"marvolin-geometria");
    EXPECT_EQ(lines[2], Utf16Of(kEdition.title));
    EXPECT_EQ(lines[3], Utf16Of(kEdition.title));
    EXPECT_EQ(lines[4], u"1.0.0+20261218.093015");
    EXPECT_EQ(lines[5], u"Marvolin (www.marvolin.bg)");
    EXPECT_EQ(std::stoul(std::string(lines[6].begin(), lines[6].end())), written.size());
    EXPECT_EQ(lines[7], u"\\\\server\\share\\7а") << "the results folder, for the finish page";
    const auto number = [&](std::size_t line) {
      return std::stoul(std::string(lines[line].begin(), lines[line].end()));
    };

    // The setup's work: the prebuilt program, each patch written at its
    // offset; then its own first part, as the uninstaller, each of the second
    // patches written at its offset.
    Bytes installed = prebuilt;
    // Taken from the finished setup, so it holds the stamped program; the second group of patches
    // has to undo the stamp.
    Bytes uninstaller(setup.begin(), setup.begin() + 2048);
    // After the eight fixed lines come, for each file, a count and then an offset and a length for
    // each patch. The patches' bytes lie end to end for both files, so from runs on from the first
    // to the second.
    std::size_t line = 8;
    std::size_t from = patches_start;
    for (Bytes* file : {&installed, &uninstaller}) {
      const std::size_t count = number(line++);
      if (file == &installed) {
        EXPECT_EQ(count, c.patches) << c.name;
      }
      for (std::size_t i = 0; i < count; ++i) {
        const std::size_t offset = number(line++);
        const std::size_t length = number(line++);
        // A patch may reach past the end, which is how the longer program grows from 100000 to
        // 100064 bytes.
        file->resize(std::max(file->size(), offset + length));
        std::copy_n(setup.begin() + static_cast<std::ptrdiff_t>(from), length,
                    file->begin() + static_cast<std::ptrdiff_t>(offset));
        from += length;
      }
    }
    EXPECT_EQ(line, lines.size()) << c.name;
    // The patches must end exactly where the texts start: 80 bytes for the footer, and two bytes
    // for each unit of the lines and their line ends.
    EXPECT_EQ(
        from, setup.size() - 80 -
                  2 *
                      [&] {
                        std::size_t units = 0;
                        for (const auto& text : lines) {
                          units += text.size() + 2;
                        }
                        return units;
                      }())
        << c.name;
    EXPECT_EQ(uninstaller, Bytes(prebuilt_setup.begin(), prebuilt_setup.begin() + 2048))
        << c.name << ": the uninstaller's first part is the prebuilt one";
    EXPECT_EQ(installed, written) << c.name;
  }
}

TEST(WriteWindowsSetup, MakesAShortcutNameWindowsTakes) {
  WindowsEdition edition = kEdition;
  // Holds characters that Windows forbids in file names and ends in dots. The shortcut's name gets
  // hyphens for the former and loses the dots and the blank before them, while the title's own
  // line stays as typed.
  edition.title = "Дроби: 1/2 и 3/4? „Да“ ...";
  const Bytes prebuilt(10, 1);
  std::size_t patches_start = 0;
  const auto lines = TrailerLines(WriteWindowsSetup(FixtureSetup(), prebuilt, prebuilt, edition), patches_start);
  EXPECT_EQ(lines[2], Utf16Of(edition.title));
  EXPECT_EQ(lines[3], u"Дроби- 1-2 и 3-4- „Да“");

  // Without results the line is there, empty.
  edition.results.clear();
  // The line keeps its place even when empty, since the setup's lines are found by their position;
  // at(7) would throw if there were fewer.
  EXPECT_EQ(TrailerLines(WriteWindowsSetup(FixtureSetup(), prebuilt, prebuilt, edition), patches_start).at(7), u"");
}

TEST(WriteWindowsSetup, RefusesAShorterProgramOrASetupThatIsNotNsis) {
  const Bytes prebuilt(100, 1);
  // Patches can overwrite and lengthen a file but not shorten it, so 99 bytes from a prebuilt 100
  // are refused.
  EXPECT_THROW(WriteWindowsSetup(FixtureSetup(), prebuilt, Bytes(99, 1), kEdition), std::invalid_argument);
  // This program could be stamped, but it has no NSIS header after it.
  EXPECT_THROW(WriteWindowsSetup(FixtureProgram(1200), prebuilt, prebuilt, kEdition), std::invalid_argument);
}

}  // namespace
}  // namespace marvolin
