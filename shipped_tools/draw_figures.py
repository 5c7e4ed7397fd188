#!/usr/bin/python3
"""Draws the figures of the shipped bank into bank/shipped/images/qNN.jpg.

Every figure is described in figure_data.py in plain geometry (points in the
test's own lengths, y pointing up); the script fits it into the 225 x 137
picture box of the window, draws it four times larger and scales it down for
smooth lines.
Each JPEG's quality is tuned so that the file lands in the size range the bank
expects, and the sizes are reported.
"""

import math
import pathlib
import sys

from PIL import Image, ImageDraw, ImageFont

from figure_data import HEIGHT, WIDTH, figures

SCALE = 4  # drawn this much larger, then scaled down
MIN_BYTES, MAX_BYTES = 2000, 4600

# Liberation first: the project's dependencies install it, so redrawing gives the same pictures.
FONTS = [
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
]

BACKGROUND = (255, 255, 255)
SIDE = (20, 30, 120)
HELPER = (0, 120, 40)
MARK = (90, 90, 90)
VERTEX = (0, 0, 0)
GIVEN = (170, 30, 30)
ASKED = (220, 0, 0)
FILL = (255, 246, 200)
ANGLE_SIGN = "\u2220"

ROOT = pathlib.Path(__file__).resolve().parents[1]
OUT_DIR = ROOT / "bank" / "shipped" / "images"


def font(size):
    for path in FONTS:
        if pathlib.Path(path).exists():
            return ImageFont.truetype(path, size * SCALE)
    sys.exit("draw_figures: no DejaVu or Liberation font under /usr/share/fonts")


def unit(v):
    length = math.hypot(v[0], v[1])
    return (v[0] / length, v[1] / length) if length else (0.0, 0.0)


class Canvas:
    """Maps figure coordinates to pixels and draws on the enlarged image."""

    def __init__(self, fig):
        self.fig = fig
        self.points = fig["points"]
        xs, ys = [], []
        for x, y in self.points.values():
            xs.append(x)
            ys.append(y)
        for centre, radius in self.circles():
            xs += [centre[0] - radius, centre[0] + radius]
            ys += [centre[1] - radius, centre[1] + radius]
        left, right, bottom, top = min(xs), max(xs), min(ys), max(ys)
        # The part of the picture the geometry is fitted into; labels go around it.
        box_x, box_y, room_w, room_h = fig.get("box", (22, 18, WIDTH - 44, HEIGHT - 36))
        self.k = min(room_w / (right - left), room_h / (top - bottom)) * SCALE
        used_w = (right - left) * self.k
        used_h = (top - bottom) * self.k
        self.x0 = box_x * SCALE + (room_w * SCALE - used_w) / 2 - left * self.k
        self.y0 = box_y * SCALE + (room_h * SCALE - used_h) / 2 + top * self.k
        self.image = Image.new("RGB", (WIDTH * SCALE, HEIGHT * SCALE), BACKGROUND)
        self.draw = ImageDraw.Draw(self.image)
        self.small = font(11)
        self.label_font = font(12)

    def circles(self):
        return [(self.resolve(c["centre"]), c["radius"]) for c in self.fig.get("circles", [])]

    def resolve(self, p):
        return self.points[p] if isinstance(p, str) else p

    def px(self, p):
        x, y = self.resolve(p)
        return (self.x0 + x * self.k, self.y0 - y * self.k)

    def centroid(self):
        tri = [self.px(n) for n in ("A", "B", "C")]
        return (sum(p[0] for p in tri) / 3, sum(p[1] for p in tri) / 3)

    def line(self, a, b, colour, width=1.6, dashed=False):
        pa, pb = self.px(a), self.px(b)
        w = round(width * SCALE)
        if not dashed:
            self.draw.line([pa, pb], fill=colour, width=w)
            return
        length = math.dist(pa, pb)
        d = unit((pb[0] - pa[0], pb[1] - pa[1]))
        step, on = 7 * SCALE, 4 * SCALE
        t = 0.0
        while t < length:
            e = min(t + on, length)
            self.draw.line([(pa[0] + d[0] * t, pa[1] + d[1] * t), (pa[0] + d[0] * e, pa[1] + d[1] * e)],
                           fill=colour, width=w)
            t += step

    def text(self, at, text, colour, fnt=None):
        """Writes text centred on at, kept inside the picture; "∠" is drawn by hand, as the font lacks it."""
        fnt = fnt or self.small
        pieces = text.split(ANGLE_SIGN)
        sign_w = fnt.size * 0.8
        widths = [self.draw.textlength(p, font=fnt) for p in pieces]
        w = sum(widths) + sign_w * (len(pieces) - 1)
        box = self.draw.textbbox((0, 0), text.replace(ANGLE_SIGN, "A"), font=fnt)
        h = box[3] - box[1]
        x = min(max(at[0] - w / 2, SCALE), WIDTH * SCALE - w - SCALE)
        y = min(max(at[1] - h / 2, SCALE), HEIGHT * SCALE - h - 2 * SCALE)
        for i, piece in enumerate(pieces):
            self.draw.text((x, y - box[1]), piece, fill=colour, font=fnt)
            x += widths[i]
            if i + 1 < len(pieces):
                cap = self.draw.textbbox((0, 0), "A", font=fnt)
                top, base = y - box[1] + cap[1], y - box[1] + cap[3]
                line_w = max(1, round(0.09 * fnt.size))
                self.draw.line([(x + sign_w * 0.7, top), (x + sign_w * 0.18, base),
                                (x + sign_w * 0.82, base)], fill=colour, width=line_w)
                x += sign_w

    def right_angle(self, vertex, p, q):
        v = self.px(vertex)
        u = unit((self.px(p)[0] - v[0], self.px(p)[1] - v[1]))
        w = unit((self.px(q)[0] - v[0], self.px(q)[1] - v[1]))
        s = 7 * SCALE
        a = (v[0] + u[0] * s, v[1] + u[1] * s)
        b = (v[0] + (u[0] + w[0]) * s, v[1] + (u[1] + w[1]) * s)
        c = (v[0] + w[0] * s, v[1] + w[1] * s)
        self.draw.line([a, b, c], fill=MARK, width=SCALE)

    def angle(self, vertex, p, q, label=None, radius=14, ticks=0, colour=GIVEN, label_gap=11):
        v = self.px(vertex)
        a1 = math.degrees(math.atan2(self.px(p)[1] - v[1], self.px(p)[0] - v[0]))
        a2 = math.degrees(math.atan2(self.px(q)[1] - v[1], self.px(q)[0] - v[0]))
        start, end = a1, a2
        if (end - start) % 360 > 180:
            start, end = end, start
        sweep = (end - start) % 360
        r = radius * SCALE
        self.draw.arc([v[0] - r, v[1] - r, v[0] + r, v[1] + r], start, start + sweep, fill=colour,
                      width=round(1.3 * SCALE))
        mid = math.radians(start + sweep / 2)
        d = (math.cos(mid), math.sin(mid))
        for i in range(ticks):
            t = math.radians(start + sweep * (i + 1) / (ticks + 1))
            e = (math.cos(t), math.sin(t))
            self.draw.line([(v[0] + e[0] * (r - 3 * SCALE), v[1] + e[1] * (r - 3 * SCALE)),
                            (v[0] + e[0] * (r + 3 * SCALE), v[1] + e[1] * (r + 3 * SCALE))],
                           fill=colour, width=round(1.3 * SCALE))
        if label:
            g = (radius + label_gap) * SCALE
            self.text((v[0] + d[0] * g, v[1] + d[1] * g), label, colour)

    def ticks(self, a, b, count):
        pa, pb = self.px(a), self.px(b)
        m = ((pa[0] + pb[0]) / 2, (pa[1] + pb[1]) / 2)
        d = unit((pb[0] - pa[0], pb[1] - pa[1]))
        n = (-d[1], d[0])
        s = 4 * SCALE
        for i in range(count):
            off = (i - (count - 1) / 2) * 3 * SCALE
            c = (m[0] + d[0] * off, m[1] + d[1] * off)
            self.draw.line([(c[0] - n[0] * s, c[1] - n[1] * s), (c[0] + n[0] * s, c[1] + n[1] * s)], fill=MARK,
                           width=round(1.3 * SCALE))

    def side_label(self, a, b, text, colour, side=1, gap=3, shift=0.5):
        """Writes text beside segment ab; side +1 or -1 picks the half plane, 0 the one away from the centroid."""
        pa, pb = self.px(a), self.px(b)
        m = (pa[0] + (pb[0] - pa[0]) * shift, pa[1] + (pb[1] - pa[1]) * shift)
        d = unit((pb[0] - pa[0], pb[1] - pa[1]))
        n = (-d[1], d[0])
        if side == 0:
            c = self.centroid()
            side = 1 if (m[0] - c[0]) * n[0] + (m[1] - c[1]) * n[1] > 0 else -1
        # Keep the whole text box clear of the line, whatever the line's slope.
        box = self.draw.textbbox((0, 0), text, font=self.small)
        reach = (abs(n[0]) * (box[2] - box[0]) + abs(n[1]) * (box[3] - box[1])) / 2
        g = gap * SCALE + reach
        self.text((m[0] + n[0] * side * g, m[1] + n[1] * side * g), text, colour)

    def vertex_label(self, name, direction=None, text=None):
        p = self.px(name)
        if direction is None:
            c = self.centroid()
            d = unit((p[0] - c[0], p[1] - c[1]))
        else:
            d = unit((direction[0], -direction[1]))
        g = 9 * SCALE
        self.text((p[0] + d[0] * g, p[1] + d[1] * g), text or name, VERTEX, self.label_font)

    def circle(self, centre, radius, colour):
        c = self.px(centre)
        r = radius * self.k
        self.draw.ellipse([c[0] - r, c[1] - r, c[0] + r, c[1] + r], outline=colour, width=round(1.3 * SCALE))

    def dot(self, p, colour=VERTEX):
        c = self.px(p)
        r = 1.8 * SCALE
        self.draw.ellipse([c[0] - r, c[1] - r, c[0] + r, c[1] + r], fill=colour)

    def fill(self, names, colour):
        self.draw.polygon([self.px(n) for n in names], fill=colour)


def render(fig):
    cv = Canvas(fig)
    if "fill" in fig:
        cv.fill(fig["fill"], FILL)
    for c in fig.get("circles", []):
        cv.circle(c["centre"], c["radius"], c.get("colour", HELPER))
    for a, b in fig.get("helpers", []):
        cv.line(a, b, HELPER, 1.3)
    for a, b in fig.get("dashed", []):
        cv.line(a, b, HELPER, 1.2, dashed=True)
    for a, b in fig.get("sides", [("A", "B"), ("B", "C"), ("C", "A")]):
        cv.line(a, b, SIDE)
    for vertex, p, q in fig.get("right", [("C", "A", "B")]):
        cv.right_angle(vertex, p, q)
    for a in fig.get("angles", []):
        cv.angle(*a["at"], label=a.get("label"), radius=a.get("radius", 14), ticks=a.get("ticks", 0),
                 colour=ASKED if a.get("label") == "?" else GIVEN, label_gap=a.get("gap", 11))
    for a, b, count in fig.get("ticks", []):
        cv.ticks(a, b, count)
    for p in fig.get("dots", []):
        cv.dot(p)
    for s in fig.get("lengths", []):
        a, b, text = s[:3]
        opts = s[3] if len(s) > 3 else {}
        cv.side_label(a, b, text, ASKED if "?" in text else GIVEN, **opts)
    for name, direction in fig.get("labels", {}).items():
        cv.vertex_label(name, direction)
    for at, text in fig.get("notes", []):
        cv.text((at[0] * SCALE, at[1] * SCALE), text, ASKED if "?" in text else GIVEN)
    return cv.image.resize((WIDTH, HEIGHT), Image.LANCZOS)


def save_tuned(image, path):
    """Saves with the best quality whose file still fits the size range."""
    for quality in range(95, 9, -1):
        image.save(path, "JPEG", quality=quality, optimize=True)
        size = path.stat().st_size
        if size <= MAX_BYTES:
            return size, quality
    return path.stat().st_size, quality


def main():
    preview_dir = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else None
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    faults = 0
    for number, fig in sorted(figures().items()):
        image = render(fig)
        path = OUT_DIR / f"q{number:02d}.jpg"
        size, quality = save_tuned(image, path)
        verdict = "ok" if MIN_BYTES <= size <= MAX_BYTES else "OUT OF RANGE"
        faults += verdict != "ok"
        print(f"{path.relative_to(ROOT)}: {size} bytes, quality {quality}, {verdict}")
        if preview_dir:
            preview_dir.mkdir(parents=True, exist_ok=True)
            image.save(preview_dir / f"q{number:02d}.png")
    if faults:
        sys.exit(f"draw_figures: {faults} image(s) outside {MIN_BYTES}..{MAX_BYTES} bytes")


if __name__ == "__main__":
    main()
