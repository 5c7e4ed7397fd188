#pragma once

#include <string>
#include <string_view>

namespace marvolin {

// Whether the pupils' window's font, Liberation Serif, has a glyph for the
// character (text/window_font_ranges.inc, read from the font by
// shipped_tools/window_font_ranges.py).
bool WindowFontHasGlyph(char32_t c);

// Whether the pupils' window shows the character as it is: its font has a
// glyph for it, or it is no sign at all (a control, or an invisible one such
// as a soft hyphen, a joiner or a variation selector, which no font draws).
bool WindowFontShows(char32_t c);

// The characters of a UTF-8 text that the window has no sign for, each once,
// in order, as UTF-8; empty when it shows them all.
std::string NotInWindowFont(std::string_view text);

}  // namespace marvolin
