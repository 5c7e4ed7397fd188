#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "packaging/pe_image.h"
#include "packaging/windows_edition.h"
#include "packaging/windows_text.h"

// The trailer that packaging/installer.nsi.in reads from the end of its own
// file, after everything NSIS wrote (its own check covers only that):
//
//   the bytes of the program's patches, then of the uninstaller's
//   the texts, UTF-16LE lines ending in CR LF:
//     Marvolin setup 2 / stem / title / shortcut name / version / publisher /
//     the program's size / the results folder, or an empty line / the number
//     of the program's patches, and for each
//     its offset and its length, a line each / the same for the uninstaller
//   "MARVOLIN-TRAILER 0xTTTTTTTT 0xPPPPPPPP" CR LF, UTF-16LE, 80 bytes: the
//     texts' and the patches' lengths in bytes (NSIS reads a number with a
//     leading 0 as octal, one with 0x as hexadecimal)
//
// The setup writes the prebuilt program it carries and then each patch at its
// offset. Its uninstaller is a copy of the setup's own first part, stamped
// too, which its check sum (made by makensis) does not expect: the second
// patches put the prebuilt bytes back there. The uninstaller gets the texts
// and the last line, so that it knows which test it removes.
namespace marvolin {
namespace {

// Differences closer than this are one patch: each costs the setup a seek and
// a line, a few equal bytes cost nothing.
constexpr std::size_t kJoinGap = 64;

struct Patch {
  std::size_t offset;
  std::size_t length;
};

std::vector<Patch> Differences(std::span<const unsigned char> before, std::span<const unsigned char> after) {
  std::vector<Patch> patches;
  std::size_t at = 0;
  while (at < after.size()) {
    if (at < before.size() && before[at] == after[at]) {
      ++at;
      continue;
    }
    std::size_t end = at + 1;
    std::size_t same = 0;
    for (std::size_t probe = end; probe < after.size() && same < kJoinGap; ++probe) {
      if (probe < before.size() && before[probe] == after[probe]) {
        ++same;
      } else {
        same = 0;
        end = probe + 1;
      }
    }
    patches.push_back({at, end - at});
    at = end;
  }
  return patches;
}

// A file name takes none of \ / : * ? " < > |, nor a dot or a blank at its end.
std::string ShortcutName(std::string_view title) {
  std::string name;
  for (const char c : title) {
    const bool barred = std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
    if (!barred) {
      name += c;
    } else if (!name.ends_with('-')) {
      name += '-';
    }
  }
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) {
    name.pop_back();
  }
  return name.empty() ? std::string("Marvolin") : name;
}

void AppendLine(std::vector<unsigned char>& out, std::string_view line) {
  for (const char16_t unit : Utf16(line) + u"\r\n") {
    out.push_back(static_cast<unsigned char>(unit));
    out.push_back(static_cast<unsigned char>(unit >> 8));
  }
}

// The CRC-32 of zlib and NSIS.
std::uint32_t Crc32(std::span<const unsigned char> bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t crc = n;
      for (int bit = 0; bit < 8; ++bit) {
        crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
      }
      entries[n] = crc;
    }
    return entries;
  }();
  std::uint32_t crc = 0xffffffffU;
  for (const unsigned char byte : bytes) {
    crc = table[(crc ^ byte) & 0xffU] ^ (crc >> 8);
  }
  return ~crc;
}

// NSIS's data begins with a header at a 512-byte bound: flags, 0xDEADBEEF,
// "NullsoftInst", the header's length and the length of all the data.
std::size_t NsisStart(std::span<const unsigned char> setup) {
  static constexpr std::string_view kSignature("\xef\xbe\xad\xdeNullsoftInst", 16);
  for (std::size_t at = 512; at + 28 <= setup.size(); at += 512) {
    if (std::string_view(reinterpret_cast<const char*>(setup.data() + at + 4), kSignature.size()) == kSignature) {
      return at;
    }
  }
  throw std::invalid_argument("the prebuilt setup program holds no NSIS data");
}

// NSIS checks its file from byte 512 (past the headers) up to its own check
// sum, which ends its data; the stamped version information lies inside, so
// the sum is written anew.
void RewriteNsisCheck(std::vector<unsigned char>& setup) {
  const std::size_t start = NsisStart(setup);
  const std::size_t end = start + ReadU32(setup, start + 24) - 4;
  if (end < start || end + 4 > setup.size()) {
    throw std::invalid_argument("the prebuilt setup program's NSIS data is cut");
  }
  WriteU32(setup, end, Crc32(std::span(setup).subspan(512, end - 512)));
}

std::string Hex(std::size_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08zX", value);
  return text;
}

}  // namespace

std::vector<unsigned char> WriteWindowsSetup(std::span<const unsigned char> prebuilt_setup,
                                             std::span<const unsigned char> prebuilt_exe,
                                             std::span<const unsigned char> written_exe,
                                             const WindowsEdition& edition) {
  if (written_exe.size() < prebuilt_exe.size()) {
    throw std::invalid_argument("the written program is shorter than the prebuilt one");
  }
  std::vector<unsigned char> setup(prebuilt_setup.begin(), prebuilt_setup.end());
  if (const auto fault = StampWindowsSetup(setup, edition)) {
    throw std::invalid_argument("the prebuilt setup program: " + *fault);
  }
  RewriteNsisCheck(setup);
  const std::size_t nsis_start = NsisStart(setup);
  const std::vector<Patch> patches = Differences(prebuilt_exe, written_exe);
  const std::vector<Patch> uninstaller_patches =
      Differences(std::span(setup).first(nsis_start), prebuilt_setup.first(nsis_start));
  std::size_t patch_bytes = 0;
  for (const Patch& patch : patches) {
    setup.insert(setup.end(), written_exe.begin() + static_cast<std::ptrdiff_t>(patch.offset),
                 written_exe.begin() + static_cast<std::ptrdiff_t>(patch.offset + patch.length));
    patch_bytes += patch.length;
  }
  for (const Patch& patch : uninstaller_patches) {
    setup.insert(setup.end(), prebuilt_setup.begin() + static_cast<std::ptrdiff_t>(patch.offset),
                 prebuilt_setup.begin() + static_cast<std::ptrdiff_t>(patch.offset + patch.length));
    patch_bytes += patch.length;
  }
  const std::size_t texts_start = setup.size();
  const std::string title = WindowsTitle(edition.title);
  for (const std::string& line :
       {std::string("Marvolin setup 2"), edition.stem, title, ShortcutName(title), edition.version,
        "Marvolin (" + edition.maker + ")", std::to_string(written_exe.size()), edition.results}) {
    AppendLine(setup, line);
  }
  for (const std::vector<Patch>* list : {&patches, &uninstaller_patches}) {
    AppendLine(setup, std::to_string(list->size()));
    for (const Patch& patch : *list) {
      AppendLine(setup, std::to_string(patch.offset));
      AppendLine(setup, std::to_string(patch.length));
    }
  }
  AppendLine(setup, "MARVOLIN-TRAILER " + Hex(setup.size() - texts_start) + " " + Hex(patch_bytes));
  return setup;
}

}  // namespace marvolin
