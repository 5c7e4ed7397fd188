#include "test_results/system_names.h"

#include <string_view>

#include "text/utf8.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <vector>
#endif

namespace marvolin {
namespace {

// A name that is not UTF-8 is left out rather than written garbled.
std::string Valid(const std::string& name) {
  return utf8::FirstInvalid(name) == std::string_view::npos ? name : std::string();
}

#if defined(_WIN32)
std::string Utf8(const wchar_t* text, DWORD length) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
  if (bytes > 0) {
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), out.data(), bytes, nullptr, nullptr);
  }
  return out;
}

std::string ComputerName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
  return GetComputerNameW(name, &length) ? Utf8(name, length) : std::string();
}

std::string UserName() {
  wchar_t name[257] = {};
  DWORD length = 257;
  // The length given back counts the closing NUL.
  return GetUserNameW(name, &length) && length > 0 ? Utf8(name, length - 1) : std::string();
}
#else
std::string ComputerName() {
  std::array<char, 256> name{};
  if (gethostname(name.data(), name.size() - 1) != 0) {
    return {};
  }
  return name.data();
}

std::string UserName() {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr) {
    return found->pw_name;
  }
  // A user the system's database does not list, as in some containers.
  const char* user = std::getenv("USER");
  return user != nullptr ? user : "";
}
#endif

}  // namespace

SystemNames SystemNameSource::Names() { return {Valid(ComputerName()), Valid(UserName())}; }

}  // namespace marvolin
