#!/usr/bin/env python3
"""Writes text/window_font_ranges.inc: the code points the pupils' window's
font has a glyph for, as ranges, read from the font's character map. The
checks warn of a character outside them without opening a font.

    shipped_tools/window_font_ranges.py [FONT.ttf] > text/window_font_ranges.inc

The font is Liberation Serif (fonts-liberation2), which the Debian package
depends on; tests/compiler/window_font_test.cpp checks the table against it.
"""
import pathlib
import struct
import sys

FONT = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf"


def tables(data):
    count = struct.unpack_from(">H", data, 4)[0]
    found = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        found[tag.decode("latin-1")] = (offset, length)
    return found


def format12(data, at):
    groups = struct.unpack_from(">I", data, at + 12)[0]
    points = set()
    for g in range(groups):
        first, last, glyph = struct.unpack_from(">III", data, at + 16 + 12 * g)
        points.update(c for c in range(first, last + 1) if glyph + c - first != 0)
    return points


def format4(data, at):
    segments = struct.unpack_from(">H", data, at + 6)[0] // 2
    ends = at + 14
    starts = ends + 2 * segments + 2
    deltas = starts + 2 * segments
    offsets = deltas + 2 * segments
    points = set()
    for s in range(segments):
        end, start = struct.unpack_from(">H", data, ends + 2 * s)[0], struct.unpack_from(">H", data, starts + 2 * s)[0]
        delta, offset = struct.unpack_from(">h", data, deltas + 2 * s)[0], struct.unpack_from(">H", data, offsets + 2 * s)[0]
        for c in range(start, end + 1):
            if c == 0xFFFF:
                continue
            if offset == 0:
                glyph = (c + delta) & 0xFFFF
            else:
                glyph = struct.unpack_from(">H", data, offsets + 2 * s + offset + 2 * (c - start))[0]
                glyph = (glyph + delta) & 0xFFFF if glyph else 0
            if glyph:
                points.add(c)
    return points


def covered(data):
    cmap = tables(data)["cmap"][0]
    count = struct.unpack_from(">H", data, cmap + 2)[0]
    subtables = {}
    for i in range(count):
        platform, encoding, offset = struct.unpack_from(">HHI", data, cmap + 4 + 8 * i)
        subtables[(platform, encoding)] = cmap + offset
    # Unicode's full repertoire first, then its basic plane.
    for key in ((3, 10), (0, 4), (3, 1), (0, 3)):
        if key in subtables:
            at = subtables[key]
            kind = struct.unpack_from(">H", data, at)[0]
            if kind == 12:
                return format12(data, at)
            if kind == 4:
                return format4(data, at)
    raise SystemExit("the font has no Unicode character map")


def ranges(points):
    out = []
    for c in sorted(points):
        if out and out[-1][1] == c - 1:
            out[-1][1] = c
        else:
            out.append([c, c])
    return out


def main():
    font = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else FONT)
    data = font.read_bytes()
    found = ranges(covered(data))
    print(f"// Written by shipped_tools/window_font_ranges.py from {font.name}: the code")
    print("// points it has a glyph for, first and last of each range. Do not edit.")
    for first, last in found:
        print(f"Range{{0x{first:04X}, 0x{last:04X}}},")


if __name__ == "__main__":
    main()
