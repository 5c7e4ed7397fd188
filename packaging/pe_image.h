#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace marvolin {

// A Windows program's file as its loader reads it: enough of the PE headers to
// find a resource and to keep the header's checksum true after a change.
class PeImage {
 public:
  // The file's layout, or why it is no Windows program.
  static std::optional<PeImage> Read(std::span<const unsigned char> file, std::string& fault);

  // Where in the file the bytes of an address in the loaded image lie, if anywhere.
  [[nodiscard]] std::optional<std::size_t> FileOffset(std::uint32_t rva) const;

  struct Resource {
    std::size_t entry_offset = 0;  // the IMAGE_RESOURCE_DATA_ENTRY, whose Size may be rewritten
    std::size_t data_offset = 0;
    std::uint32_t size = 0;
  };
  // The first language of the resource of the given numeric type and id.
  [[nodiscard]] std::optional<Resource> FindResource(std::span<const unsigned char> file, std::uint16_t type,
                                                     std::uint16_t id) const;

  // The address in the loaded image of a place in the file, if it is loaded.
  [[nodiscard]] std::optional<std::uint32_t> Rva(std::size_t file_offset) const;

  // Where in the file the given data directory's address and size are, if it has one.
  [[nodiscard]] std::optional<std::size_t> DirectoryEntry(std::size_t index) const;

  // Writes the header's checksum anew when the linker set one.
  void UpdateChecksum(std::vector<unsigned char>& file) const;

 private:
  struct Section {
    std::uint32_t rva = 0;
    std::uint32_t virtual_size = 0;
    std::uint32_t raw_offset = 0;
    std::uint32_t raw_size = 0;
  };
  std::size_t checksum_offset_ = 0;
  std::size_t directories_ = 0;
  std::size_t directory_count_ = 0;
  std::uint32_t resource_rva_ = 0;
  std::vector<Section> sections_;
};

std::uint16_t ReadU16(std::span<const unsigned char> bytes, std::size_t at);
std::uint32_t ReadU32(std::span<const unsigned char> bytes, std::size_t at);
void WriteU32(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value);

}  // namespace marvolin
