#pragma once

#include <string>
#include <string_view>

namespace marvolin {

// Whether the Windows-1251 code page has a byte for the character.
bool InCp1251(char32_t c);

// The characters of a UTF-8 text that Windows-1251 cannot hold, in order, as
// UTF-8; empty when it holds them all.
std::string NotInCp1251(std::string_view text);

}  // namespace marvolin
