#!/usr/bin/python3
"""Draws the program's icon, window/icons/marvolin-16.png and -32.png.

A right triangle with a check mark on the window's light-blue ground. Each size
is drawn eight times larger and reduced to a fixed 16-colour palette, so the
edges get a few blended shades and the file stays a 16-colour image.
"""

import pathlib

from PIL import Image, ImageDraw

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT_DIR = ROOT / "window" / "icons"
SCALE = 8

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


def draw(size):
    big = size * SCALE
    u = big / 32  # the design is laid out on a 32-unit grid
    image = Image.new("RGB", (big, big), GROUND)
    d = ImageDraw.Draw(image)
    triangle = [(3 * u, 4 * u), (3 * u, 29 * u), (28 * u, 29 * u)]
    d.polygon(triangle, fill=PAPER)
    d.line(triangle + [triangle[0]], fill=NAVY, width=round(2.2 * u * (1.3 if size == 16 else 1)), joint="curve")
    mark = 6 * u
    d.line([(3 * u, 29 * u - mark), (3 * u + mark, 29 * u - mark), (3 * u + mark, 29 * u)], fill=NAVY,
           width=round(1.4 * u * (1.4 if size == 16 else 1)))
    check = [(14 * u, 13 * u), (19 * u, 19 * u), (29 * u, 4 * u)]
    d.line(check, fill=DARK_GREEN, width=round(6 * u), joint="curve")
    d.line(check, fill=GREEN, width=round(3.6 * u), joint="curve")
    small = image.resize((size, size), Image.LANCZOS)
    icon = small.quantize(palette=palette_image(), dither=Image.Dither.NONE)
    # Keep only the sixteen entries, so the PNG is written as a 4-bit palette image.
    icon.putpalette([c for colour in PALETTE for c in colour])
    return icon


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


if __name__ == "__main__":
    main()
