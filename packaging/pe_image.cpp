/*
 * Parses the headers of a PE file once, then answers questions about its layout from the stored
 * offsets. Read has to succeed first, since it fills in the section table and the directory
 * positions that the address conversions and the resource search work from. The object keeps
 * offsets and not the bytes, so FindResource and UpdateChecksum are given the file again and rely
 * on its layout being unchanged.
 */
#include "packaging/pe_image.h"

#include <algorithm>

namespace marvolin {
namespace {

constexpr std::size_t kDirectorySize = 8;  // an address and a size

}  // namespace

// Low byte first, whatever the computer's own byte order. Nothing is checked here: the caller must
// know that at + 1 lies inside bytes, and at + 3 for ReadU32.
std::uint16_t ReadU16(std::span<const unsigned char> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t ReadU32(std::span<const unsigned char> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(ReadU16(bytes, at)) | (static_cast<std::uint32_t>(ReadU16(bytes, at + 2)) << 16);
}

void WriteU32(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
  }
}

std::optional<PeImage> PeImage::Read(std::span<const unsigned char> file, std::string& fault) {
  fault = "it is no Windows program";
  if (file.size() < 0x40 || file[0] != 'M' || file[1] != 'Z') {
    return std::nullopt;
  }
  const std::size_t pe = ReadU32(file, 0x3c);
  // Comparing pe with the size first keeps the subtraction from wrapping. The 24 bytes are the
  // 4-byte signature and the 20-byte file header.
  if (pe > file.size() || file.size() - pe < 24 || ReadU32(file, pe) != 0x00004550) {
    return std::nullopt;
  }
  const std::size_t sections = ReadU16(file, pe + 6);
  const std::size_t optional_size = ReadU16(file, pe + 20);
  const std::size_t optional = pe + 24;
  const std::size_t table = optional + optional_size;
  // 112 bytes of optional header cover the checksum at 64 and the directory count in both forms,
  // at 92 in PE32 and at 108 in PE32+, so the reads below stay inside the file.
  if (file.size() < table + sections * 40 || optional_size < 112) {
    return std::nullopt;
  }
  // PE32+ (64-bit) puts the data directories 16 bytes later than PE32.
  const std::uint16_t magic = ReadU16(file, optional);
  if (magic != 0x10b && magic != 0x20b) {
    return std::nullopt;
  }
  const std::size_t directories = optional + (magic == 0x20b ? 112 : 96);
  const std::size_t directory_count = ReadU32(file, directories - 4);
  PeImage image;
  image.checksum_offset_ = optional + 64;
  image.directories_ = directories;
  // The header's count is capped by the room before the section table: a PE32+ optional header of
  // 240 bytes holds at most (240 - 112) / 8 = 16 entries.
  image.directory_count_ = std::min<std::size_t>(directory_count, (table - directories) / 8);
  if (directory_count > 2 && directories + 3 * kDirectorySize <= table) {
    image.resource_rva_ = ReadU32(file, directories + 2 * kDirectorySize);
  }
  for (std::size_t i = 0; i < sections; ++i) {
    const std::size_t at = table + i * 40;
    // Section's order is address, virtual size, raw offset, raw size, which is not the order of
    // the header's fields.
    image.sections_.push_back(
        {ReadU32(file, at + 12), ReadU32(file, at + 8), ReadU32(file, at + 20), ReadU32(file, at + 16)});
  }
  fault.clear();
  return image;
}

// For a section at address 0x1000 with raw offset 0x400 and raw size 0x200, address 0x1010 gives
// 0x410, while 0x1200 has no bytes in the file and gives nothing.
std::optional<std::size_t> PeImage::FileOffset(std::uint32_t rva) const {
  for (const Section& section : sections_) {
    if (rva >= section.rva && rva - section.rva < section.raw_size) {
      return std::size_t{section.raw_offset} + (rva - section.rva);
    }
  }
  return std::nullopt;
}

std::optional<std::uint32_t> PeImage::Rva(std::size_t file_offset) const {
  for (const Section& section : sections_) {
    if (file_offset >= section.raw_offset && file_offset - section.raw_offset < section.raw_size &&
        file_offset - section.raw_offset < section.virtual_size) {
      return static_cast<std::uint32_t>(section.rva + (file_offset - section.raw_offset));
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> PeImage::DirectoryEntry(std::size_t index) const {
  if (index >= directory_count_) {
    return std::nullopt;
  }
  return directories_ + index * 8;
}

std::optional<PeImage::Resource> PeImage::FindResource(std::span<const unsigned char> file, std::uint16_t type,
                                                       std::uint16_t id) const {
  const auto root = FileOffset(resource_rva_);
  if (resource_rva_ == 0 || !root) {
    return std::nullopt;
  }
  // Each level is a table of named entries, then numbered ones; an entry's
  // high bit marks a table of the next level, its offset from the root.
  const auto entry_at = [&](std::size_t table, std::optional<std::uint16_t> wanted) -> std::optional<std::uint32_t> {
    if (table + 16 > file.size()) {
      return std::nullopt;
    }
    const std::size_t named = ReadU16(file, table + 12);
    const std::size_t numbered = ReadU16(file, table + 14);
    for (std::size_t i = 0; i < named + numbered; ++i) {
      const std::size_t at = table + 16 + i * 8;
      if (at + 8 > file.size()) {
        return std::nullopt;
      }
      const std::uint32_t name = ReadU32(file, at);
      // Without a wanted number the first entry will do. Otherwise named entries are passed over,
      // as their first field is no number to compare.
      if (!wanted || (i >= named && name == *wanted)) {
        return ReadU32(file, at + 4);
      }
    }
    return std::nullopt;
  };
  constexpr std::uint32_t kTable = 0x80000000U;
  std::size_t table = *root;
  for (const std::optional<std::uint16_t> wanted :
       {std::optional<std::uint16_t>(type), std::optional<std::uint16_t>(id), std::optional<std::uint16_t>()}) {
    const auto next = entry_at(table, wanted);
    if (!next) {
      return std::nullopt;
    }
    const std::size_t at = *root + (*next & ~kTable);
    if (!wanted.has_value()) {
      // The language level must end in a 16-byte data entry, not a further table. Its first field
      // is an address in the loaded image, unlike the offsets from the root above it, hence
      // FileOffset.
      if ((*next & kTable) != 0 || at + 16 > file.size()) {
        return std::nullopt;
      }
      const auto data = FileOffset(ReadU32(file, at));
      const std::uint32_t size = ReadU32(file, at + 4);
      if (!data || *data > file.size() || file.size() - *data < size) {
        return std::nullopt;
      }
      return Resource{at, *data, size};
    }
    if ((*next & kTable) == 0) {
      return std::nullopt;
    }
    table = at;
  }
  return std::nullopt;
}

void PeImage::UpdateChecksum(std::vector<unsigned char>& file) const {
  if (ReadU32(file, checksum_offset_) == 0) {
    return;
  }
  // The sum of the file's 16-bit words with the carries folded in, the
  // checksum's own place read as 0, plus the file's length.
  std::uint64_t sum = 0;
  for (std::size_t at = 0; at < file.size(); at += 2) {
    if (at >= checksum_offset_ && at < checksum_offset_ + 4) {
      continue;
    }
    // An odd last byte counts as a word with a zero high byte. The fold then brings a carry back
    // in at the bottom: 0xffff + 2 = 0x10001 becomes 2.
    sum += at + 1 < file.size() ? ReadU16(file, at) : file[at];
    sum = (sum & 0xffff) + (sum >> 16);
  }
  sum = (sum & 0xffff) + (sum >> 16);
  WriteU32(file, checksum_offset_, static_cast<std::uint32_t>(sum + file.size()));
}

}  // namespace marvolin
