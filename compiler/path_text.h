#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace marvolin {

// A path as UTF-8 text, for messages and for Qt. On Windows path::string()
// goes through the C library's locale, which holds no Cyrillic: a teacher's
// C:\Users\Мария would throw there. Windows' separators throughout, where a
// bank's picture name brought a /.
inline std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = std::filesystem::path(path).make_preferred().u8string();
  return {text.begin(), text.end()};
}

// The path that UTF-8 text names (an argument, a name from a bank), on every
// system.
inline std::filesystem::path PathOf(std::string_view utf8) { return {std::u8string(utf8.begin(), utf8.end())}; }

}  // namespace marvolin
