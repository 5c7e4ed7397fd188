// The Windows program's load configuration: the DLLs the program imports are
// looked for in System32 only. The loader would otherwise try the program's
// own folder first, and a program run from a USB stick or a share that pupils
// can write to would load any version.dll or winmm.dll put beside it.
// Debian's GNU ld (2.40) does not take the load configuration from this
// symbol, as the linkers of Windows do: packaging/load_config_main.cpp points the
// header to it after the link, found by the mark in its time stamp, which it
// clears.
#include <cstdint>

namespace {

// IMAGE_LOAD_CONFIG_DIRECTORY64 as far as Windows 10 (1709) reads it, every
// field but its size and the load flags left 0: no security cookie, no
// control-flow guard tables.
struct LoadConfig {
  std::uint32_t size;
  std::uint32_t time_stamp;
  std::uint8_t before_flags[0x4e - 8];
  std::uint16_t dependent_load_flags;
  std::uint8_t after_flags[0x118 - 0x50];
};
static_assert(sizeof(LoadConfig) == 0x118);

constexpr std::uint32_t kMark = 0x4c56524d;       // "MRVL"
constexpr std::uint16_t kSearchSystem32 = 0x800;  // LOAD_LIBRARY_SEARCH_SYSTEM32

}  // namespace

// The name is the one Windows' linkers look for; extern "C" and kept though unused.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" __attribute__((used)) const LoadConfig _load_config_used{sizeof(LoadConfig), kMark, {}, kSearchSystem32, {}};
