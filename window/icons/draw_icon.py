#!/usr/bin/python3
"""Draws the program's icon: the window's own, and the set a desktop menu uses.

A right triangle with a check mark on the window's light-blue ground.

- window/icons/marvolin-16.png and -32.png, built into the program: each size is
  drawn eight times larger and reduced to a fixed 16-colour palette, so the
  edges get a few blended shades and the file stays a 16-colour image.
- window/icons/hicolor/marvolin-<size>.png for the sizes that menus and software
  centres ask for, in full colour, and window/icons/hicolor/marvolin.svg, the
  same drawing as vector shapes. The package installs them under its own name.
- window/icons/marvolin.ico, the Windows program's icon: the sizes Explorer, the
  task bar and the Start menu ask for, each drawn for its size, not scaled.
"""

import pathlib

from PIL import Image, ImageDraw

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT_DIR = ROOT / "window" / "icons"
MENU_DIR = OUT_DIR / "hicolor"
SCALE = 8
MENU_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
WINDOWS_SIZES = (16, 24, 32, 48, 64, 128, 256)

GROUND = (192, 192, 255)  # the window's background, #C0C0FF
NAVY = (20, 30, 120)
PAPER = (255, 250, 215)
GREEN = (0, 170, 0)
DARK_GREEN = (0, 90, 0)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


# The palette: the five colours and the shades between the pairs that meet at edges.
PALETTE = [GROUND, NAVY, PAPER, GREEN, DARK_GREEN,
           mix(GROUND, NAVY, 0.33), mix(GROUND, NAVY, 0.67),
           mix(PAPER, NAVY, 0.33), mix(PAPER, NAVY, 0.67),
           mix(PAPER, GREEN, 0.5), mix(GROUND, GREEN, 0.5),
           mix(GREEN, DARK_GREEN, 0.5), mix(NAVY, GREEN, 0.5),
           mix(GROUND, PAPER, 0.5), mix(PAPER, DARK_GREEN, 0.5), (255, 255, 255)]
assert len(PALETTE) == 16


def palette_image():
    flat = [c for colour in PALETTE for c in colour]
    image = Image.new("P", (1, 1))
    image.putpalette(flat + [0] * (768 - len(flat)))
    return image


# The design on a 32-unit grid: (kind, points, colour, stroke width, round
# joints). Below
# 32 px the outline and the right-angle mark are drawn heavier so they survive
# the reduction.
TRIANGLE = [(3, 4), (3, 29), (28, 29)]
MARK = [(3, 23), (9, 23), (9, 29)]
CHECK = [(14, 13), (19, 19), (29, 4)]


def shapes(size):
    small = size < 32
    return [("fill", TRIANGLE, PAPER, 0, False),
            ("line", TRIANGLE + [TRIANGLE[0]], NAVY, 2.2 * (1.3 if small else 1), True),
            ("line", MARK, NAVY, 1.4 * (1.4 if small else 1), False),
            ("line", CHECK, DARK_GREEN, 6, True),
            ("line", CHECK, GREEN, 3.6, True)]


def draw_rgb(size):
    big = size * SCALE
    u = big / 32
    image = Image.new("RGB", (big, big), GROUND)
    d = ImageDraw.Draw(image)
    for kind, points, colour, width, round_joints in shapes(size):
        xy = [(x * u, y * u) for x, y in points]
        if kind == "fill":
            d.polygon(xy, fill=colour)
        else:
            d.line(xy, fill=colour, width=round(width * u), joint="curve" if round_joints else None)
    return image.resize((size, size), Image.LANCZOS)


def draw(size):
    icon = draw_rgb(size).quantize(palette=palette_image(), dither=Image.Dither.NONE)
    # Keep only the sixteen entries, so the PNG is written as a 4-bit palette image.
    icon.putpalette([c for colour in PALETTE for c in colour])
    return icon


def svg():
    def hex_colour(colour):
        return "#%02x%02x%02x" % colour

    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">',
             f'<rect width="32" height="32" fill="{hex_colour(GROUND)}"/>']
    for kind, points, colour, width, round_joints in shapes(256):
        xy = " ".join(f"{x:g},{y:g}" for x, y in points)
        if kind == "fill":
            lines.append(f'<polygon points="{xy}" fill="{hex_colour(colour)}"/>')
        else:
            lines.append(f'<polyline points="{xy}" fill="none" stroke="{hex_colour(colour)}" '
                         f'stroke-width="{width:g}" stroke-linejoin="{"round" if round_joints else "miter"}"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for size in (16, 32):
        icon = draw(size)
        path = OUT_DIR / f"marvolin-{size}.png"
        icon.save(path, optimize=True)
        saved = Image.open(path)
        entries = len(saved.getpalette()) // 3
        print(f"{path.relative_to(ROOT)}: {saved.size[0]} x {saved.size[1]}, {saved.mode}, {entries} palette entries")
        if saved.mode != "P" or entries != len(PALETTE):
            raise SystemExit(f"draw_icon: {path} is not a {len(PALETTE)}-colour palette image")
    MENU_DIR.mkdir(parents=True, exist_ok=True)
    for size in MENU_SIZES:
        path = MENU_DIR / f"marvolin-{size}.png"
        draw_rgb(size).save(path, optimize=True)
        print(f"{path.relative_to(ROOT)}: {size} x {size}, {path.stat().st_size} bytes")
    path = OUT_DIR / "marvolin.ico"
    largest, *others = [draw_rgb(size) for size in reversed(WINDOWS_SIZES)]
    largest.save(path, sizes=[(size, size) for size in WINDOWS_SIZES], append_images=others)
    sizes = sorted(Image.open(path).info["sizes"])
    print(f"{path.relative_to(ROOT)}: {', '.join(f'{w} x {h}' for w, h in sizes)}, {path.stat().st_size} bytes")
    if sizes != [(size, size) for size in WINDOWS_SIZES]:
        raise SystemExit(f"draw_icon: {path} holds the sizes {sizes}")
    path = MENU_DIR / "marvolin.svg"
    path.write_text(svg(), encoding="utf-8")
    print(f"{path.relative_to(ROOT)}: {path.stat().st_size} bytes")


if __name__ == "__main__":
    main()
