// Points a Windows program's header to the load configuration that
// window/load_config.cpp puts into it, for a linker that does not:
//
//   marvolin_load_config PROGRAM.exe
//
// The structure is found by its size, its mark and its load flags, once in
// the file; the mark is cleared, the header's data directory set to it.
#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "packaging/pe_image.h"

namespace {

constexpr std::size_t kSize = 0x118;
constexpr std::size_t kFlagsAt = 0x4e;
constexpr std::size_t kLoadConfigDirectory = 10;

bool IsLoadConfig(const std::vector<unsigned char>& file, std::size_t at) {
  using marvolin::ReadU16;
  using marvolin::ReadU32;
  if (ReadU32(file, at) != kSize || ReadU32(file, at + 4) != 0x4c56524d || ReadU16(file, at + kFlagsAt) != 0x800) {
    return false;
  }
  for (std::size_t i = 8; i < kSize; ++i) {
    if (file[at + i] != 0 && (i < kFlagsAt || i >= kFlagsAt + 2)) {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: marvolin_load_config PROGRAM.exe\n";
    return 2;
  }
  std::vector<unsigned char> file;
  {
    std::ifstream in(argv[1], std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string fault;
  const auto image = marvolin::PeImage::Read(file, fault);
  const auto entry = image ? image->DirectoryEntry(kLoadConfigDirectory) : std::nullopt;
  if (!entry) {
    std::cerr << argv[1] << ": " << (fault.empty() ? "its header has no place for a load configuration" : fault)
              << "\n";
    return 1;
  }
  std::vector<std::size_t> found;
  for (std::size_t at = 0; at + kSize <= file.size(); at += 4) {
    if (IsLoadConfig(file, at)) {
      found.push_back(at);
    }
  }
  const auto rva = found.size() == 1 ? image->Rva(found[0]) : std::nullopt;
  if (!rva) {
    std::cerr << argv[1] << ": " << found.size() << " marked load configurations, not one\n";
    return 1;
  }
  marvolin::WriteU32(file, found[0] + 4, 0);
  marvolin::WriteU32(file, *entry, *rva);
  marvolin::WriteU32(file, *entry + 4, static_cast<std::uint32_t>(kSize));
  image->UpdateChecksum(file);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return out.flush() ? 0 : 1;
}
