#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_layout.h"
#include "bank/bank_source.h"
#include "bank/results_settings.h"

namespace marvolin {

// A test program is built once, holding no test, with a reserved area in its
// read-only data; the bank tool writes a checked bank into a copy of it. The
// area starts with a header (all numbers little-endian):
//
//   0   16  mark, found by the tool; the program never compares it
//   16   4  layout of the area (kBankAreaLayout)
//   20   4  the area's size in bytes, header included
//   24  32  the version of the program, NUL-padded
//   56   8  the written bank's size in bytes; 0 while nothing is written
//   64  32  the SHA-256 digest of the written bank
//   96  32  the version of the tool that wrote it, NUL-padded
//   128     the written bank
namespace bank_area {
inline constexpr std::size_t kBytes = MARVOLIN_BANK_AREA_BYTES;
inline constexpr std::size_t kHeaderBytes = 128;
inline constexpr std::size_t kMarkBytes = 16;
inline constexpr std::size_t kLayoutAt = 16;
inline constexpr std::size_t kCapacityAt = 20;
inline constexpr std::size_t kProgramVersionAt = 24;
inline constexpr std::size_t kLengthAt = 56;
inline constexpr std::size_t kDigestAt = 64;
inline constexpr std::size_t kWriterVersionAt = 96;
inline constexpr std::size_t kVersionBytes = 32;
// 2: the bank ends with its edition (TestEdition).
inline constexpr std::uint32_t kLayout = 2;
// The mark, each byte inverted, so that no program holds the mark itself
// except in its area.
inline constexpr unsigned char kInvertedMark[kMarkBytes] = {0xb2, 0xbe, 0xad, 0xa9, 0xb0, 0xb3, 0xb6, 0xb1,
                                                            0xd2, 0xbd, 0xbe, 0xb1, 0xb4, 0xd2, 0xbe, 0xad};
}  // namespace bank_area

// What the bank tool's make adds to a bank: which edition of which test
// the program is, and where its pupils' results go. A program the build
// makes for itself has an empty one.
struct TestEdition {
  std::string name;                        // the test's name, as make's --name gave it
  std::string version;                     // the edition's version, as its package and its setup carry it
  std::optional<ResultsSettings> results;  // none: the test writes nothing
  bool operator==(const TestEdition&) const = default;
};

// The most an edition takes in the encoding: its name and version of at
// most 60 characters each, a results folder of at most 200 characters.
inline constexpr std::size_t kMaxEditionBytes = 1024;

// The bank's rows and pictures as the area holds them: the program's name
// (its window's class), then every slot of every collection in order, each
// text and picture as its length and its bytes; then the edition: its name,
// its version, and 0 for no results or 1 followed by the results' folder,
// key (32 bytes) and key id.
std::vector<unsigned char> EncodeBank(const BankLayout& layout, std::string_view program_name,
                                      const TestEdition& edition = {});

// A bank read back from its encoding, viewing the encoded bytes, which must
// outlive it. The pictures stay where they are: nothing is copied.
class WrittenBank {
 public:
  // Nothing when the bytes are not a whole encoding.
  static std::optional<WrittenBank> Decode(std::span<const unsigned char> bytes);
  // Moving keeps the rows where they are; a copy would view the original's.
  WrittenBank(const WrittenBank&) = delete;
  WrittenBank& operator=(const WrittenBank&) = delete;
  WrittenBank(WrittenBank&&) = default;
  WrittenBank& operator=(WrittenBank&&) = default;
  ~WrittenBank() = default;
  [[nodiscard]] const BankSource& Source() const { return source_; }
  [[nodiscard]] std::string_view ProgramName() const { return program_name_; }
  // The test's name and edition; the title is the settings' title row, and
  // the bank's digest the area's (WrittenBytes checked it).
  [[nodiscard]] const TestEdition& Edition() const { return edition_; }
  // Where the pupils' results go; none for a test made without results.
  [[nodiscard]] const std::optional<ResultsSettings>& Results() const { return edition_.results; }

 private:
  WrittenBank() = default;
  std::string_view program_name_;
  TestEdition edition_;
  std::vector<std::vector<std::string_view>> rows_;
  BankSource source_{};
};

// The header's fields of an area as the build left them.
struct BankAreaFacts {
  std::uint32_t layout = 0;
  std::size_t capacity = 0;
  std::string program_version;
  std::size_t written = 0;  // the size of the bank written there; 0 for none
};
std::optional<BankAreaFacts> ReadBankAreaFacts(std::span<const unsigned char> area);

// Writes an encoded bank into an area, with its digest and the writer's
// version. The caller has checked that it fits.
void WriteBankArea(std::span<unsigned char> area, std::span<const unsigned char> encoded,
                   std::string_view writer_version);

// The encoded bank of an area, when what was written is whole: the sizes
// agree, the digest matches and the writer is of the program's version.
std::optional<std::span<const unsigned char>> WrittenBytes(std::span<const unsigned char> area,
                                                           std::string_view program_version);

}  // namespace marvolin
