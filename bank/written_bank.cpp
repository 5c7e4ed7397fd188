/*
 * Turns a bank into one run of bytes and back, and places that run in a program's reserved area.
 * On the writing side EncodeBank produces the bytes and WriteBankArea stores them behind the
 * header with their size, digest and writer's version. On the reading side WrittenBytes checks the
 * header and digest first, and Decode then builds views onto the bytes it returns. Encoder and
 * decoder must walk the same fields in the same order, since nothing in the bytes names a field.
 */
#include "bank/written_bank.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "bank/sha256.h"

namespace marvolin {
namespace {

// Lowest byte first, whatever the machine's own order: 300 in four bytes is 2C 01 00 00.
void PutNumber(std::vector<unsigned char>& out, std::uint64_t value, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) {
    out.push_back(static_cast<unsigned char>(value >> (8U * i)));
  }
}

std::uint64_t GetNumber(std::span<const unsigned char> bytes, std::size_t at, std::size_t count) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The byte is widened to 64 bits before the shift, since an eight-byte number shifts by up to
    // 56, more than an int holds.
    value |= std::uint64_t{bytes[at + i]} << (8U * i);
  }
  return value;
}

void SetNumber(std::span<unsigned char> bytes, std::size_t at, std::uint64_t value, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    bytes[at + i] = static_cast<unsigned char>(value >> (8U * i));
  }
}

void PutBytes(std::vector<unsigned char>& out, std::span<const unsigned char> bytes) {
  PutNumber(out, bytes.size(), 4);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

void PutText(std::vector<unsigned char>& out, std::string_view text) {
  PutBytes(out, {reinterpret_cast<const unsigned char*>(text.data()), text.size()});
}

void PutRows(std::vector<unsigned char>& out, const std::vector<std::string>& rows) {
  PutNumber(out, rows.size(), 4);
  for (const std::string& row : rows) {
    PutText(out, row);
  }
}

// Reads the encoding front to back; a length beyond the end stops it for good.
class Reader {
 public:
  explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  std::optional<std::uint32_t> Count() {
    // at_ never passes the end, so this subtraction cannot wrap; comparing what is left also
    // avoids an overflowing at_ + length.
    if (bytes_.size() - at_ < 4) {
      return std::nullopt;
    }
    const auto count = static_cast<std::uint32_t>(GetNumber(bytes_, at_, 4));
    at_ += 4;
    return count;
  }

  std::optional<std::span<const unsigned char>> Bytes() {
    // The length is consumed even when its bytes turn out to be missing, so callers must give up
    // at the first empty result.
    const std::optional<std::uint32_t> length = Count();
    if (!length || bytes_.size() - at_ < *length) {
      return std::nullopt;
    }
    const std::span<const unsigned char> bytes = bytes_.subspan(at_, *length);
    at_ += *length;
    return bytes;
  }

  std::optional<std::string_view> Text() {
    const auto bytes = Bytes();
    if (!bytes) {
      return std::nullopt;
    }
    return std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  }

  [[nodiscard]] bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::span<const unsigned char> bytes_;
  std::size_t at_ = 0;
};

std::string VersionField(std::span<const unsigned char> area, std::size_t at) {
  const auto* begin = reinterpret_cast<const char*>(area.data() + at);
  // A field filled to its last byte has no NUL; the bound keeps the read inside its 32 bytes.
  return {begin, strnlen(begin, bank_area::kVersionBytes)};
}

void SetVersionField(std::span<unsigned char> area, std::size_t at, std::string_view version) {
  // Clearing the whole field first removes the rest of a longer earlier version. At most 31 bytes
  // are copied, so a NUL always follows the text.
  std::fill_n(area.begin() + static_cast<std::ptrdiff_t>(at), bank_area::kVersionBytes, 0);
  const std::size_t length = std::min(version.size(), bank_area::kVersionBytes - 1);
  std::memcpy(area.data() + at, version.data(), length);
}

void PutEdition(std::vector<unsigned char>& out, const TestEdition& edition) {
  PutText(out, edition.name);
  PutText(out, edition.version);
  PutNumber(out, edition.results ? 1 : 0, 4);
  if (edition.results) {
    PutText(out, edition.results->folder);
    PutBytes(out, edition.results->key);
    PutText(out, edition.results->key_id);
  }
}

std::optional<TestEdition> ReadEdition(Reader& in) {
  TestEdition edition;
  const auto name = in.Text();
  // Each read happens only if the one before it succeeded, so testing the last result covers all
  // three. A results mark other than 0 or 1 is refused.
  const auto version = name ? in.Text() : std::nullopt;
  const auto results = version ? in.Count() : std::nullopt;
  if (!results || *results > 1) {
    return std::nullopt;
  }
  edition.name = *name;
  edition.version = *version;
  if (*results == 0) {
    return edition;
  }
  ResultsSettings& settings = edition.results.emplace();
  const auto folder = in.Text();
  const auto key = folder ? in.Bytes() : std::nullopt;
  const auto key_id = key ? in.Text() : std::nullopt;
  // The key must have exactly 32 bytes, because the copy below fills a fixed array and does not
  // check its room.
  if (!key_id || key->size() != settings.key.size()) {
    return std::nullopt;
  }
  settings.folder = *folder;
  std::copy(key->begin(), key->end(), settings.key.begin());
  settings.key_id = *key_id;
  return edition;
}

}  // namespace

// Only row lists carry a count. The number of slots is fixed by the arrays and is not written, so
// changing a slot count changes the encoding and calls for a new bank_area::kLayout. An empty slot
// still takes four bytes, its zero count or length.
std::vector<unsigned char> EncodeBank(const BankLayout& layout, std::string_view program_name,
                                      const TestEdition& edition) {
  std::vector<unsigned char> out;
  PutText(out, program_name);
  for (const auto& rows : layout.list1) {
    PutRows(out, rows);
  }
  for (const auto& rows : layout.obqsnenie) {
    PutRows(out, rows);
  }
  for (const auto& picture : layout.picture1) {
    PutBytes(out, picture);
  }
  for (const std::string& row : layout.settings) {
    PutText(out, row);
  }
  for (const std::string& text : layout.picture_description) {
    PutText(out, text);
  }
  PutEdition(out, edition);
  return out;
}

std::optional<WrittenBank> WrittenBank::Decode(std::span<const unsigned char> bytes) {
  WrittenBank bank;
  Reader in(bytes);
  const auto name = in.Text();
  if (!name) {
    return std::nullopt;
  }
  bank.program_name_ = *name;
  // Every slot's rows first, so that the spans set below see no vector move.
  bank.rows_.resize(static_cast<std::size_t>(kList1Slots) + static_cast<std::size_t>(kQuestionSlots));
  for (auto& rows : bank.rows_) {
    const auto count = in.Count();
    if (!count) {
      return std::nullopt;
    }
    // Rows are added one at a time with nothing reserved from the count, so an absurd count ends
    // at the first missing row instead of asking for a huge block of memory.
    for (std::uint32_t i = 0; i < *count; ++i) {
      const auto row = in.Text();
      if (!row) {
        return std::nullopt;
      }
      rows.push_back(*row);
    }
  }
  for (std::size_t k = 0; k < bank.source_.list1.size(); ++k) {
    bank.source_.list1[k] = bank.rows_[k];
  }
  for (std::size_t k = 0; k < bank.source_.obqsnenie.size(); ++k) {
    // Both collections share rows_: places 0 to 39 belong to list1, so obqsnenie[0] is place 40
    // and obqsnenie[29] is place 69.
    bank.source_.obqsnenie[k] = bank.rows_[bank.source_.list1.size() + k];
  }
  for (Image& picture : bank.source_.picture1) {
    const auto picture_bytes = in.Bytes();
    if (!picture_bytes) {
      return std::nullopt;
    }
    picture = *picture_bytes;
  }
  for (std::string_view& row : bank.source_.settings) {
    const auto text = in.Text();
    if (!text) {
      return std::nullopt;
    }
    row = *text;
  }
  for (std::string_view& text : bank.source_.picture_description) {
    const auto read = in.Text();
    if (!read) {
      return std::nullopt;
    }
    text = *read;
  }
  std::optional<TestEdition> edition = ReadEdition(in);
  // Bytes left over after the edition mean that this is not the encoding expected here, so they
  // fail the decoding just as missing ones do.
  if (!edition || !in.AtEnd()) {
    return std::nullopt;
  }
  bank.edition_ = std::move(*edition);
  return bank;
}

std::optional<BankAreaFacts> ReadBankAreaFacts(std::span<const unsigned char> area) {
  // Only the header has to be present. The values are returned as they stand, and comparing them
  // with the real size is left to the caller.
  if (area.size() < bank_area::kHeaderBytes) {
    return std::nullopt;
  }
  BankAreaFacts facts;
  facts.layout = static_cast<std::uint32_t>(GetNumber(area, bank_area::kLayoutAt, 4));
  facts.capacity = static_cast<std::size_t>(GetNumber(area, bank_area::kCapacityAt, 4));
  facts.program_version = VersionField(area, bank_area::kProgramVersionAt);
  facts.written = static_cast<std::size_t>(GetNumber(area, bank_area::kLengthAt, 8));
  return facts;
}

void WriteBankArea(std::span<unsigned char> area, std::span<const unsigned char> encoded,
                   std::string_view writer_version) {
  // The mark, layout, capacity and program version stay as the build set them. The area must hold
  // at least 128 bytes plus the encoded bank, as none of the copies below checks for room.
  SetNumber(area, bank_area::kLengthAt, encoded.size(), 8);
  const Sha256Digest digest = Sha256(encoded);
  std::copy(digest.begin(), digest.end(), area.begin() + bank_area::kDigestAt);
  SetVersionField(area, bank_area::kWriterVersionAt, writer_version);
  std::copy(encoded.begin(), encoded.end(), area.begin() + bank_area::kHeaderBytes);
  // Nothing of an earlier, longer bank stays behind the new one.
  std::fill(area.begin() + static_cast<std::ptrdiff_t>(bank_area::kHeaderBytes + encoded.size()), area.end(), 0);
}

std::optional<std::span<const unsigned char>> WrittenBytes(std::span<const unsigned char> area,
                                                           std::string_view program_version) {
  const std::optional<BankAreaFacts> facts = ReadBankAreaFacts(area);
  // The order matters: facts exist only if the header fits, so subtracting its size cannot wrap,
  // and the written size is bounded before subspan uses it. An area of 1128 bytes takes a bank of
  // 1 to 1000 bytes.
  if (!facts || facts->layout != bank_area::kLayout || facts->capacity != area.size() || facts->written == 0 ||
      facts->written > area.size() - bank_area::kHeaderBytes ||
      VersionField(area, bank_area::kWriterVersionAt) != program_version) {
    return std::nullopt;
  }
  const std::span<const unsigned char> bytes = area.subspan(bank_area::kHeaderBytes, facts->written);
  const Sha256Digest digest = Sha256(bytes);
  if (!std::equal(digest.begin(), digest.end(), area.begin() + bank_area::kDigestAt)) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace marvolin
