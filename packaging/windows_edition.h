#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marvolin {

// What makes one test's Windows files its own.
struct WindowsEdition {
  std::string stem;     // "marvolin-NAME": file names, install folder, Apps entry key
  std::string title;    // the test's title (one line, UTF-8): FileDescription/ProductName, shortcut, setup pages
  std::string version;  // e.g. "1.0.0+20261218.093015"
  std::string maker;    // the maker's address, e.g. "www.marvolin.bg" (publisher)
  // Where the pupils' results go, as the teacher gave it, for the setup's
  // finish page; empty for a test made without results.
  std::string results;
};

// The four 16-bit numbers of a Windows version. They grow with every edition,
// also with two of one day: major, minor and patch in the first two, the
// seconds from 2020 to the date and time in the version (1.0.0+20261218.093015)
// in the last two.
std::array<std::uint16_t, 4> WindowsVersionNumbers(std::string_view version);

// Writes the edition's title, version and names into the program's version
// information in place (its .rc reserves room for them). A title too long for
// the room is cut, with "…" at its end. Gives why it cannot, or nothing.
std::optional<std::string> StampWindowsProgram(std::vector<unsigned char>& exe, const WindowsEdition& edition);

// The title as the Windows files show it: one line of at most this many
// characters, a longer one cut with "…" at its end (the setup's pages and the
// version information have room for no more).
inline constexpr std::size_t kWindowsTitleLength = 160;
std::string WindowsTitle(std::string_view title);

// The same for the setup program's own version information: "TITLE: инсталиране".
std::optional<std::string> StampWindowsSetup(std::vector<unsigned char>& setup, const WindowsEdition& edition);

// One edition's setup program: the prebuilt setup (a real NSIS setup that
// carries the prebuilt program) with a trailer appended that it reads at run
// time: the edition's texts, and the bytes in which written_exe differs from
// prebuilt_exe, which it writes into the program it installs. Its own version
// information says "TITLE: инсталиране". Throws std::invalid_argument when
// written_exe is shorter than prebuilt_exe or the setup has no version
// information to stamp.
std::vector<unsigned char> WriteWindowsSetup(std::span<const unsigned char> prebuilt_setup,
                                             std::span<const unsigned char> prebuilt_exe,
                                             std::span<const unsigned char> written_exe, const WindowsEdition& edition);

}  // namespace marvolin
