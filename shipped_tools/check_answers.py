#!/usr/bin/python3
"""Checks the shipped bank's answers from its own question texts and figures.

    check_answers.py [BANK_FOLDER]

Every question's givens are read from its text (and, where the text leaves a
given to the figure, from the figure's labels in figure_data.py); a right
triangle is solved from them and every value the question asks is computed
from that triangle, not typed here a second time. Then:

- the keyed option carries the asked value and its unit, and no other option
  carries the same value; every wrong option is a pupil's typical mistake,
  recomputed from the same givens, or listed as left without one;
- every label and note of the figure agrees with the solved triangle, and the
  drawn points are the triangle's shape (right angle, feet, midpoints,
  bisectors);
- the figure's description names what the figure shows (the right angle,
  each labelled length and angle, where the extra points lie) and nothing it
  does not, and does not give the answer away;
- every equation written in an explanation holds with the solved values, and
  every number an explanation names is accounted for;
- the form is the one the program needs: four distinct options, 4 to 13
  explanation lines, texts in the Windows-1251 code page.
"""

import ast
import json
import math
import operator
import pathlib
import re
import sys
from fractions import Fraction

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import figure_data  # noqa: E402

BANK_DIR = pathlib.Path(__file__).resolve().parents[1] / "bank" / "shipped"
QUESTIONS = 20

# Cyrillic capitals that look like Latin ones: question 20 writes "АВС" and
# "АL" with them, and a reader cannot tell them apart.
LOOKALIKES = str.maketrans("АВСНМ", "ABCHM")


def latin_names(text):
    """The text with point names written in Latin letters only, and its decimal commas as points."""
    text = re.sub(r"(?<=\d),(?=\d)", ".", text)
    return re.sub(r"\b[A-ZАВСНМ]{2,3}\b", lambda m: m.group(0).translate(LOOKALIKES), text)


# ---------------------------------------------------------------------------
# The right triangle ABC with the right angle at C: a = BC, b = AC, c = AB.
# H is the foot of the height from C, M the midpoint of AB, L the point where
# the bisector from A meets BC.

def quantities(a, b):
    c = math.hypot(a, b)
    alpha, beta = math.degrees(math.atan2(a, b)), math.degrees(math.atan2(b, a))
    cl, lb = a * b / (b + c), a * c / (b + c)
    q = {
        "AB": c, "AC": b, "BC": a, "AH": b * b / c, "BH": a * a / c, "CH": a * b / c,
        "AM": c / 2, "BM": c / 2, "CM": c / 2, "CL": cl, "BL": lb, "AL": math.hypot(b, cl),
        "R": c / 2, "r": (a + b - c) / 2, "S": a * b / 2, "P": a + b + c,
        "angle BAC": alpha, "angle ABC": beta, "angle ACB": 90.0,
        "sin BAC": a / c, "cos BAC": b / c, "tg BAC": a / b, "cotg BAC": b / a,
        "sin ABC": b / c, "cos ABC": a / c, "tg ABC": b / a, "cotg ABC": a / b,
        "CL : LB": cl / lb, "larger acute angle": max(alpha, beta), "smaller acute angle": min(alpha, beta),
    }
    return q


def name_of(name):
    """The key of quantities() for a segment or angle named in any order or alias."""
    if name.startswith("angle "):
        p, v, r = name[6:]
        # H and M lie on AB: angle HAC is angle BAC.
        others = {x if x not in "HM" else ("B" if v == "A" else "A") for x in (p, r)}
        for key in ("angle BAC", "angle ABC", "angle ACB"):
            if key[7] == v and set(key[6] + key[8]) == others:
                return key
        return name
    for prefix in ("sin ", "cos ", "tg ", "cotg "):
        if name.startswith(prefix):
            return prefix + name_of("angle " + name[len(prefix):])[6:]
    if re.fullmatch(r"[A-Z]{2}", name):
        for key in ("AB", "AC", "BC", "AH", "BH", "CH", "AM", "BM", "CM", "CL", "BL", "AL"):
            if set(key) == set(name):
                return key
    return name


UNITS = {"length": "см.", "area": "кв.см.", "angle": "°", "number": ""}


def kind(name):
    if name == "S":
        return "area"
    if "angle" in name:
        return "angle"
    if name.startswith(("sin", "cos", "tg", "cotg")) or ":" in name:
        return "number"
    return "length"


def solve(equations, scale_free, asked):
    """(a, b) of a triangle that meets every equation, or a reason why there is none.

    Triangles that differ only where the question does not look (the larger
    acute angle at A or at B) count as one.

    An equation is (function of the quantities, value). A question whose
    answer does not depend on the size gets the hypotenuse 1 when its givens
    fix only the shape.
    """
    if scale_free and len(equations) == 1:
        equations = equations + [(lambda q: q["AB"], 1.0)]
    if len(equations) < 2:
        return None, f"the givens fix no triangle ({len(equations)} given)"
    solutions = []
    for angle in range(5, 90, 10):
        for size in (1.0, 10.0, 40.0):
            x = [math.log(size * math.sin(math.radians(angle))), math.log(size * math.cos(math.radians(angle)))]
            for _ in range(100):
                f = residuals(equations, x)
                if max(abs(v) for v in f) < 1e-12:
                    break
                jac = [[(r2 - r1) / 1e-7 for r1, r2 in zip(f, residuals(equations, [x[0] + 1e-7 * (i == 0),
                                                                                    x[1] + 1e-7 * (i == 1)]))]
                       for i in range(2)]
                # Gauss-Newton over all equations.
                jtj = [[sum(jac[i][k] * jac[j][k] for k in range(len(f))) for j in range(2)] for i in range(2)]
                jtf = [sum(jac[i][k] * f[k] for k in range(len(f))) for i in range(2)]
                det = jtj[0][0] * jtj[1][1] - jtj[0][1] * jtj[1][0]
                if abs(det) < 1e-300:
                    break
                step = [(jtj[1][1] * jtf[0] - jtj[0][1] * jtf[1]) / det,
                        (jtj[0][0] * jtf[1] - jtj[1][0] * jtf[0]) / det]
                x = [x[0] - max(-1.0, min(1.0, step[0])), x[1] - max(-1.0, min(1.0, step[1]))]
            if max(abs(v) for v in residuals(equations, x)) < 1e-9:
                solutions.append((math.exp(x[0]), math.exp(x[1])))
    if not solutions:
        return None, "no right triangle has all these givens"
    answer = quantities(*solutions[0])[asked]
    for other in solutions[1:]:
        if not math.isclose(quantities(*other)[asked], answer, rel_tol=1e-6):
            return None, "the givens allow more than one answer"
    return solutions[0], None


def residuals(equations, x):
    q = quantities(math.exp(x[0]), math.exp(x[1]))
    return [(f(q) - v) / max(1.0, abs(v)) for f, v in equations]


# ---------------------------------------------------------------------------
# What a question text gives and asks.

NUMBER = r"(\d+(?:\.\d+)?)"
TRIG = {"синус": "sin", "косинус": "cos", "тангенс": "tg", "котангенс": "cotg"}
SPOKEN = {short: word for word, short in TRIG.items()}


def read_text(text):
    """(givens, asked, faults): givens as (what, quantity or pair, value) read from the question text."""
    text = latin_names(text)
    givens, faults = [], []
    if not re.search(r"ъгъл ACB ?= ?90°", text) and "правоъгълен триъгълник" not in text:
        faults.append("the text gives no right angle at C")
    # A length takes a blank and no full stop: "AC = 9 см".
    for seg, value in re.findall(r"\b([A-Z]{2}) = " + NUMBER + r" ?см(?!\w)", text):
        givens.append((f"{seg} = {value} см", name_of(seg), float(value)))
    for angle, value in re.findall(r"ъгъл ([A-Z]{3}) = " + NUMBER + "°", text):
        if name_of("angle " + angle) != "angle ACB":
            givens.append((f"ъгъл {angle} = {value}°", name_of("angle " + angle), float(value)))
    for word, angle, num, den in re.findall(r"(синус|косинус|тангенс|котангенс)ът на ъгъл ([A-Z]{3}) е (\d+)/(\d+)",
                                            text):
        givens.append((f"{word} {angle}", name_of(TRIG[word] + " " + angle), int(num) / int(den)))
    for first, second in re.findall(r"\b([A-Z]{2}) [^.,]*?е равна на \w+ ([A-Z]{2})\b", text):
        givens.append((f"{first} = {second}", (name_of(first), name_of(second)), 0.0))
    for first, second in re.findall(r"\b([A-Z]{2}) = ([A-Z]{2})\b", text):
        givens.append((f"{first} = {second}", (name_of(first), name_of(second)), 0.0))
    for value in re.findall(r"с " + NUMBER + r"° по-голям от другия", text):
        givens.append((f"разлика {value}°", ("larger acute angle", "smaller acute angle"), float(value)))
    return givens, asked_in(text), faults


def asked_in(text):
    m = re.search(r"Намерете (.*)", text)
    if not m:
        m = re.search(r"Точка L дели страната (BC|CB) в отношение", text)
        return "CL : LB" if m else None
    ask = m.group(1)
    for words, name in (("лицето", "S"), ("периметъра", "P"), ("радиуса на описаната", "R"),
                        ("радиуса на вписаната", "r"), ("по-големия остър ъгъл", "larger acute angle"),
                        ("по-малкия остър ъгъл", "smaller acute angle")):
        if ask.startswith(words):
            return name
    m = re.match(r"(синус|косинус|тангенс|котангенс)а на ъгъл ([A-Z]{3})", ask)
    if m:
        return name_of(TRIG[m.group(1)] + " " + m.group(2))
    m = re.match(r"ъгъл ([A-Z]{3})", ask)
    if m:
        return name_of("angle " + m.group(1))
    m = re.search(r"\b([A-Z]{2})\b", ask)
    return name_of(m.group(1)) if m else None


def equation(given):
    _, what, value = given
    if isinstance(what, tuple):
        first, second = what
        return (lambda q: q[first] - q[second]), value
    return (lambda q: q[what]), value


# ---------------------------------------------------------------------------
# What a figure shows, from figure_data.py.

def figure_facts(fig):
    """(givens, asked) that the figure's labels and notes state."""
    givens, asked = [], []
    for length in fig.get("lengths", []):
        p, q, label = length[:3]
        if label == "?":
            asked.append(name_of(p + q))
        elif m := re.fullmatch(NUMBER + " см", label):
            givens.append((f"{p}{q} = {label}", name_of(p + q), float(m.group(1))))
    for angle in fig.get("angles", []):
        v, p, q = angle["at"]
        label = angle.get("label")
        if label == "?":
            asked.append(name_of(f"angle {p}{v}{q}"))
        elif label and (m := re.fullmatch(NUMBER + "°", label)):
            givens.append((f"ъгъл {p}{v}{q} = {label}", name_of(f"angle {p}{v}{q}"), float(m.group(1))))
    for _, note in fig.get("notes", []):
        text = note.replace("∠", " ")
        if m := re.fullmatch(r"(\w+) = \?", text):
            asked.append(name_of(m.group(1)))
        elif m := re.fullmatch(r"(sin|cos|tg|cotg) ([A-Z]{3}) = \?", text):
            asked.append(name_of(f"{m.group(1)} {m.group(2)}"))
        elif m := re.fullmatch(r"(sin|cos|tg|cotg) ([A-Z]{3}) = (\d+)/(\d+)", text):
            givens.append((note, name_of(f"{m.group(1)} {m.group(2)}"), int(m.group(3)) / int(m.group(4))))
        elif m := re.fullmatch(r"([A-Z]{2}) = " + NUMBER + " см", text):
            givens.append((note, name_of(m.group(1)), float(m.group(2))))
        elif m := re.fullmatch(r"([A-Z]{2}) = ([A-Z]{2})", text):
            givens.append((note, (name_of(m.group(1)), name_of(m.group(2))), 0.0))
    return givens, asked


def drawn_angle(pts, v, p, q):
    (vx, vy), (px, py), (qx, qy) = pts[v], pts[p], pts[q]
    u, w = (px - vx, py - vy), (qx - vx, qy - vy)
    return math.degrees(math.acos((u[0] * w[0] + u[1] * w[1]) / (math.hypot(*u) * math.hypot(*w))))


def on_segment(pts, x, p, q):
    (xx, xy), (px, py), (qx, qy) = pts[x], pts[p], pts[q]
    cross = (qx - px) * (xy - py) - (qy - py) * (xx - px)
    length = math.dist(pts[p], pts[q])
    inside = min(px, qx) - 1e-9 <= xx <= max(px, qx) + 1e-9 and min(py, qy) - 1e-9 <= xy <= max(py, qy) + 1e-9
    return abs(cross) < 1e-9 * length * length and inside


def check_drawing(fig, solved):
    """The drawn triangle has the solved shape, and its extra points are where they belong."""
    faults = []
    pts = fig["points"]
    for v, p, q in fig.get("right", [("C", "A", "B")]):
        if abs(drawn_angle(pts, v, p, q) - 90) > 1e-6:
            faults.append(f"the right angle marked at {v} is drawn as {drawn_angle(pts, v, p, q):.3f}°")
    if abs(drawn_angle(pts, "A", "B", "C") - solved["angle BAC"]) > 1e-6:
        faults.append(f"angle BAC is drawn as {drawn_angle(pts, 'A', 'B', 'C'):.3f}° but is "
                      f"{solved['angle BAC']:.3f}°")
    for a in fig.get("angles", []):
        v, p, q = a["at"]
        m = re.fullmatch(NUMBER + "°", a.get("label") or "")
        if m and abs(drawn_angle(pts, v, p, q) - float(m[1])) > 1e-6:
            faults.append(f"the angle at {v} labelled {a['label']} is drawn as {drawn_angle(pts, v, p, q):.3f}°")
    return faults


def labelled_points(fig):
    return set(fig.get("labels", {}))


def side_of(pts, x):
    """The side of the triangle that point x lies on, or None."""
    for p, q in (("A", "B"), ("B", "C"), ("C", "A")):
        if x not in (p, q) and on_segment(pts, x, p, q):
            return p + q
    return None


def clauses(text):
    return [c.strip() for c in re.split(r"[.;,:]", text) if c.strip()]


def names(name):
    return f"({name}|{name[::-1]})"


def find_clause(text, *patterns):
    return any(all(re.search(p, c) for p in patterns) for c in clauses(text))


def check_description(description, fig, key_text):
    """The words say what the figure shows, and nothing that it does not."""
    faults = []
    d = description
    pts = fig["points"]
    for v, p, q in fig.get("right", [("C", "A", "B")]):
        if not find_clause(d, "прав ъгъл", rf"при (върха |точка )?{v}\b"):
            faults.append(f"the description does not say that the angle at {v} is right")
    for length in fig.get("lengths", []):
        p, q, label = length[:3]
        if re.fullmatch(r"[A-Za-z]", label):
            # A radius drawn to no named point is named by its letter.
            if not find_clause(d, "радиус", rf"\b{label}\b"):
                faults.append(f"the description does not name the radius {label}")
            continue
        wanted = "въпросителен знак" if label == "?" else re.escape(label) + r"\b"
        if not find_clause(d, rf"\b{names(p + q)}\b", wanted):
            faults.append(f"the description does not give {label!r} at {p}{q}")
    ticked = [a for a in fig.get("angles", []) if a.get("ticks")]
    for a in fig.get("angles", []):
        v, p, q = a["at"]
        vertex = rf"(\b{names(p + v + q)}\b|при (върха )?{v}\b)"
        label = a.get("label")
        wanted = "въпросителен знак" if label == "?" else (re.escape(label) if label else "[Ъъ]гъл")
        if not find_clause(d, "[Ъъ]гъл", vertex, wanted):
            faults.append(f"the description does not say what is marked at the angle at {v}"
                          + (f" ({label})" if label else ""))
    if ticked and not re.search("[Ъъ]глополовящ", d):
        faults.append("the description does not say that the two equal angles make a bisector")
    groups = {}
    for p, q, count in fig.get("ticks", []):
        groups.setdefault(count, []).append(p + q)
    for group in groups.values():
        if not find_clause(d, *[rf"\b{names(s)}\b" for s in group]):
            faults.append(f"the description does not say that {' and '.join(group)} are marked equal")
    for p, q in fig.get("helpers", []):
        if not re.search(rf"\b{names(p + q)}\b", d):
            faults.append(f"the description does not name the segment {p}{q}")
    if fig.get("circles") and "окръжност" not in d:
        faults.append("the description does not mention the circle")
    for _, note in fig.get("notes", []):
        tokens = note.replace("∠", " ").split()
        # A function the figure writes as "cos" is said in words: "косинус на ъгъл BAC".
        patterns = ["въпросителен знак|\\?" if t == "?" else rf"(?<!\w)({re.escape(t)}|{SPOKEN[t]})(?!\w)"
                    if t in SPOKEN else rf"(?<!\w){re.escape(t)}(?!\w)" for t in tokens]
        if not find_clause(d, *patterns):
            faults.append(f"the description does not give the note {note!r}")
    shown = labelled_points(fig)
    for x in shown - {"A", "B", "C"}:
        side = side_of(pts, x)
        if side and not find_clause(d, rf"\b{x}\b", rf"\b{names(side)}\b"):
            faults.append(f"the description does not say that {x} lies on {side}")
    letters = shown | {t[2] for t in fig.get("lengths", []) if re.fullmatch("[A-Za-z]", t[2])}
    letters |= set("".join(re.findall(r"\b[A-Z]\b", " ".join(n for _, n in fig.get("notes", [])))))
    for word in re.findall(r"\b[A-Z]{1,3}\b", d):
        for letter in set(word) - letters:
            faults.append(f"the description names {letter!r} in {word!r}, which the figure does not show")
    for m in re.finditer(r"\b([A-Z]{2}) е (вертикал|хоризонтал)", d):
        (px, py), (qx, qy) = pts[m[1][0]], pts[m[1][1]]
        vertical = m[2] == "вертикал"
        if vertical != (abs(px - qx) < 1e-9) or (not vertical) != (abs(py - qy) < 1e-9):
            faults.append(f"the description calls {m[1]} {'vertical' if vertical else 'horizontal'}, "
                          "which it is not in the figure")
    for m in re.finditer(r"\b([A-Z]) е средата на \w+ ([A-Z]{2})\b", d):
        x, (p, q) = m[1], m[2]
        if math.dist(pts[x], pts[p]) - math.dist(pts[x], pts[q]) > 1e-9 or not on_segment(pts, x, p, q):
            faults.append(f"the description calls {x} the midpoint of {p}{q}, which it is not in the figure")
    for m in re.finditer(r"[Вв]исочината ([A-Z])([A-Z])", d):
        top, foot = m[1], m[2]
        side = side_of(pts, foot)
        if not side or abs(drawn_angle(pts, foot, side[0] if side[0] != foot else side[1], top) - 90) > 1e-6:
            faults.append(f"the description calls {top}{foot} a height, which it is not in the figure")
    for m in re.finditer(r"[Мм]едианата ([A-Z])([A-Z])", d):
        top, foot = m[1], m[2]
        p, q = [y for y in "ABC" if y != top]
        if not on_segment(pts, foot, p, q) or abs(math.dist(pts[foot], pts[p]) - math.dist(pts[foot], pts[q])) > 1e-9:
            faults.append(f"the description calls {top}{foot} a median, which it is not in the figure")
    for m in re.finditer(r"[Ъъ]глополовящата ([A-Z])([A-Z])", d):
        v, x = m[1], m[2]
        p, q = [y for y in "ABC" if y != v]
        if abs(drawn_angle(pts, v, p, x) - drawn_angle(pts, v, x, q)) > 1e-6:
            faults.append(f"the description calls {v}{x} a bisector, which it is not in the figure")
    answer = key_text.rstrip(" ").removesuffix(";").removesuffix("см.").removesuffix("кв.см.").strip()
    if re.search(rf"(?<![\d.]){re.escape(answer)}(?![\d/])", d) and answer not in " ".join(fig_texts(fig)):
        faults.append(f"the description gives the answer {answer!r} away")
    return faults


def fig_texts(fig):
    return [t[2] for t in fig.get("lengths", [])] + [n for _, n in fig.get("notes", [])] + [
        a.get("label") or "" for a in fig.get("angles", [])]


# ---------------------------------------------------------------------------
# Options.

OPTION = re.compile(r"^(\d+(?:,\d+)?)(?:/(\d+)| : (\d+))?(кв\.см\.|см\.|°)?;( *)$")


def option_value(text):
    """(value, unit) of an option such as "15см.;", "8/17;" or "1 : 2;"."""
    m = OPTION.match(text)
    if not m:
        raise ValueError(f"unreadable option {text!r}")
    num = Fraction(m.group(1).replace(",", "."))
    den = m.group(2) or m.group(3)
    return (num / int(den) if den else num), m.group(4) or ""


# Question -> wrong option -> (the mistake, its value from the solved
# triangle q of the question's own givens).
MISTAKES = {
    1: {
        "21см.;": ("the legs added instead of their squares", lambda q: q["AC"] + q["BC"]),
        "225см.;": ("AB^2 left without its square root", lambda q: q["AB"] ** 2),
        "18см.;": ("AB = 2 * AC, the 30-degree rule without a 30-degree angle", lambda q: 2 * q["AC"]),
    },
    2: {
        "8см.;": ("the sides subtracted instead of their squares", lambda q: q["AB"] - q["AC"]),
        "18см.;": ("the sides added instead of subtracted", lambda q: q["AB"] + q["AC"]),
        "144см.;": ("BC^2 left without its square root", lambda q: q["BC"] ** 2),
    },
    3: {
        "15/17;": ("sin instead of cos: BC / AB", lambda q: q["sin BAC"]),
        "8/15;": ("adjacent over opposite leg, the cotangent", lambda q: q["cotg BAC"]),
        "15/8;": ("opposite over adjacent leg, the tangent", lambda q: q["tg BAC"]),
    },
    4: {
        "35°;": ("the smaller angle", lambda q: q["smaller acute angle"]),
        "65°;": ("half the right angle plus the difference",
                 lambda q: 90 / 2 + q["larger acute angle"] - q["smaller acute angle"]),
        "70°;": ("the difference taken for the smaller angle",
                 lambda q: 90 - (q["larger acute angle"] - q["smaller acute angle"])),
    },
    5: {
        "20см.;": ("doubling instead of halving", lambda q: 2 * q["AB"]),
        "10/3см.;": ("sides taken in proportion to their angles, 30 : 90", lambda q: q["AB"] * q["angle BAC"] / 90),
        "8,66см.;": ("the adjacent leg AC = AB cos 30, rounded", lambda q: round(q["AC"], 2)),
    },
    6: {
        "13см.;": ("the hypotenuse AH + BH", lambda q: q["AH"] + q["BH"]),
        "6,5см.;": ("the arithmetic mean instead of the geometric", lambda q: (q["AH"] + q["BH"]) / 2),
        "36см.;": ("CH^2 left without its square root", lambda q: q["AH"] * q["BH"]),
    },
    7: {
        "12см.;": ("the height CH = root(AH * BH)", lambda q: q["CH"]),
        "16см.;": ("the other projection BH", lambda q: q["BH"]),
        "20см.;": ("the other leg BC", lambda q: q["BC"]),
    },
    8: {
        "20см.;": ("the whole hypotenuse, not halved", lambda q: q["AB"]),
        "14см.;": ("the mean of the legs", lambda q: (q["AC"] + q["BC"]) / 2),
        "9,6см.;": ("the height to the hypotenuse instead of the median", lambda q: q["CH"]),
    },
    9: {
        "68кв.см.;": ("the hypotenuse taken for a height: AC * AB / 2", lambda q: q["AC"] * q["AB"] / 2),
        "120кв.см.;": ("the product of the legs, not halved", lambda q: q["AC"] * q["BC"]),
        "136кв.см.;": ("leg times hypotenuse, not halved", lambda q: q["AC"] * q["AB"]),
    },
    10: {
        "9см.;": ("the projection AH", lambda q: q["AH"]),
        "16см.;": ("the projection BH", lambda q: q["BH"]),
        "25см.;": ("the hypotenuse", lambda q: q["AB"]),
    },
    11: {
        "2см.;": ("halved twice", lambda q: q["AC"] / 4),
        "16см.;": ("doubling instead of halving", lambda q: 2 * q["AC"]),
        "8/3см.;": ("sides taken in proportion to their angles, 30 : 90", lambda q: q["AC"] * q["angle BAC"] / 90),
    },
    12: {
        "26см.;": ("the diameter, not halved", lambda q: q["AB"]),
        "17см.;": ("the mean of the legs", lambda q: (q["AC"] + q["BC"]) / 2),
        "4см.;": ("the inradius instead of the circumradius", lambda q: q["r"]),
    },
    13: {
        "12см.;": ("the other leg BC", lambda q: q["BC"]),
        "8см.;": ("cos taken as 1 - sin", lambda q: q["AB"] * (1 - q["sin BAC"])),
        "256см.;": ("AC^2 left without its square root", lambda q: q["AC"] ** 2),
    },
    14: {
        "1см.;": ("S over the perimeter instead of the semi-perimeter", lambda q: q["S"] / q["P"]),
        "4см.;": ("a + b - c, not halved", lambda q: 2 * q["r"]),
        "5см.;": ("the circumradius instead of the inradius", lambda q: q["R"]),
    },
    15: {
        "60°;": ("the other acute angle, BAC", lambda q: q["angle BAC"]),
        "45°;": ("the triangle taken for isosceles", lambda q: 90 / 2),
        # The median taken for the bisector: angle ACM = 45, and the isosceles
        # triangle ACM gives angle BAC = (180 - 45) / 2.
        "22,5°;": ("the median taken for the bisector", lambda q: 90 - (180 - 45) / 2),
    },
    16: {
        "50кв.см.;": ("AC * BC, not halved", lambda q: q["AC"] * q["BC"]),
        "100кв.см.;": ("AB^2", lambda q: q["AB"] ** 2),
        "12,5кв.см.;": ("the legs taken as half the hypotenuse", lambda q: (q["AB"] / 2) ** 2 / 2),
    },
    17: {
        "36см.;": ("the ratio turned over, BC / AC = 3/4",
                   lambda q: q["AC"] + q["AC"] * q["tg ABC"] + math.hypot(q["AC"], q["AC"] * q["tg ABC"])),
        "28см.;": ("the hypotenuse left out", lambda q: q["AC"] + q["BC"]),
        "24см.;": ("the semi-perimeter", lambda q: q["P"] / 2),
    },
    18: {
        "20см.;": ("the leg AC", lambda q: q["AC"]),
        "9см.;": ("the projection BH", lambda q: q["BH"]),
        "28см.;": ("AH + CH", lambda q: q["AH"] + q["CH"]),
    },
    19: {
        "21см.;": ("sides taken in proportion to their angles, 90 : 30", lambda q: q["BC"] * 90 / q["angle BAC"]),
        "3,5см.;": ("halving instead of doubling", lambda q: q["BC"] / 2),
        "10,5см.;": ("sides in proportion to their angles, 90 : 60 with the given angle",
                     lambda q: q["BC"] * 90 / q["angle ABC"]),
    },
}

# Wrong options that model no particular mistake: question 20 stays as the
# test's first author wrote it.
UNNAMED = {20: {"1 : 3;", "2 : 3;", "1 : 4;"}}


def same(x, y):
    # Options are written with at most two decimals.
    return math.isclose(float(x), float(y), rel_tol=1e-9, abs_tol=5e-3 if float(x) != round(float(x)) else 1e-9)


def check_options(k, options, values, key, solved):
    faults = []
    named = MISTAKES.get(k, {})
    unnamed = UNNAMED.get(k, set())
    for text, value in zip(options, values):
        if text == key:
            if text in named or text in unnamed:
                faults.append(f"question {k}: the key {text!r} is listed as a mistake")
            continue
        if text in named:
            mistake, computed = named[text]
            if not same(value, computed(solved)):
                faults.append(f"question {k}: {text!r} says {float(value):g} but {mistake} gives {computed(solved):g}")
        elif text not in unnamed:
            faults.append(f"question {k}: wrong option {text!r} is neither a named mistake nor listed as unnamed")
    for text in [*named, *unnamed]:
        if text not in options:
            faults.append(f"question {k}: {text!r} is listed but is not an option")
    return faults


# ---------------------------------------------------------------------------
# Explanations.

OPS = {ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv,
       ast.Pow: operator.pow}
FUNCTIONS = {"sin": math.sin, "cos": math.cos, "tg": math.tan}


def evaluate(node, symbols):
    if isinstance(node, ast.Expression):
        return evaluate(node.body, symbols)
    if isinstance(node, ast.Constant) and isinstance(node.value, (int, float)):
        return Fraction(str(node.value))
    if isinstance(node, ast.Name) and node.id in symbols:
        return symbols[node.id]
    if isinstance(node, ast.BinOp) and type(node.op) in OPS:
        return OPS[type(node.op)](evaluate(node.left, symbols), evaluate(node.right, symbols))
    if isinstance(node, ast.UnaryOp) and isinstance(node.op, ast.USub):
        return -evaluate(node.operand, symbols)
    if isinstance(node, ast.Call) and getattr(node.func, "id", "") == "root":
        value = evaluate(node.args[0], symbols)
        if isinstance(value, Fraction):
            r = Fraction(math.isqrt(value.numerator), math.isqrt(value.denominator))
            if r * r == value:
                return r
        return math.sqrt(value)
    if isinstance(node, ast.Call) and getattr(node.func, "id", "") in FUNCTIONS:
        return FUNCTIONS[node.func.id](math.radians(evaluate(node.args[0], symbols)))
    raise ValueError("not arithmetic")


def symbols_of(solved):
    """Point names and angles as the explanations write them, with their solved values."""
    table = {}
    for name in ("AB", "AC", "BC", "AH", "BH", "CH", "AM", "BM", "CM", "CL", "BL", "AL"):
        table[name] = table[name[::-1]] = solved[name]
    for name in ("R", "r", "S", "P"):
        table[name] = solved[name]
    for angle in ("BAC", "ABC", "ACB", "HAC", "CAH", "MAC", "CAM"):
        table["angle_" + angle] = table["angle_" + angle[::-1]] = solved[name_of("angle " + angle)]
    return table


def expression(piece, symbols):
    """The value of a piece of an equation, or None when it is not one."""
    text = piece.strip().rstrip(".").strip()
    text = re.sub(r"(кв\. ?см\.?|см\.?|°)", "", text)
    text = re.sub(r"корен квадратен от (\d+)", r"root(\1)", text)
    text = re.sub(r"(sin|cos|tg) ?\(?[Ъъ]гъл ([A-Z]{3})\)?", r"\1(angle_\2)", text)
    text = re.sub(r"(sin|cos|tg) (\d+)", r"\1(\2)", text)
    text = re.sub(r"[Ъъ]гъл ([A-Z]{3})", r"angle_\1", text)
    text = text.replace("·", "*").replace("^", "**").replace(" : ", " / ").strip()
    if not text or not re.fullmatch(r"[\w ()+\-*/.]+", text) or not re.search(r"[\dA-Z]", text):
        return None
    try:
        return evaluate(ast.parse(text, mode="eval"), symbols)
    except (ValueError, SyntaxError, ZeroDivisionError, KeyError, TypeError):
        return None


def longest(words, symbols, from_end):
    """The value of the longest run of words at one end of a piece that is an expression."""
    for n in range(len(words), 0, -1):
        run = words[-n:] if from_end else words[:n]
        value = expression(" ".join(run), symbols)
        if value is not None:
            return value
    return None


SEPARATORS = r",|;|(?<=\w): | и | а | или |\bоткъдето\b|\bт\.е\.|\bследователно\b|\bзатова\b|\bзащото\b"


def check_equations(line, solved):
    """Every two neighbouring pieces of an '=' chain are equal; gives the faults and the numbers checked."""
    faults, checked = [], []
    # A line that supposes something ("ако ...") holds only with its own numbers.
    symbols = {} if re.search(r"\b[Аа]ко\b", line) else symbols_of(solved)
    for clause in re.split(SEPARATORS, latin_names(line)):
        pieces = clause.split("=")
        if len(pieces) < 2:
            continue
        values = []
        for i, piece in enumerate(pieces):
            words = piece.split()
            if i == 0:
                values.append(longest(words, symbols, from_end=True))
            elif i == len(pieces) - 1:
                values.append(longest(words, symbols, from_end=False))
            else:
                values.append(expression(piece, symbols))
        known = [v for v in values if v is not None]
        for left, right in zip(known, known[1:]):
            if not math.isclose(float(left), float(right), rel_tol=1e-9):
                faults.append(f"{float(left):g} != {float(right):g} in {line!r}")
        if len(known) >= 2 and not faults:
            checked += [float(n) for n in re.findall(r"\d+(?:\.\d+)?", clause)]
    return faults, checked


def accounted(number, known):
    return any(math.isclose(number, k, rel_tol=1e-9, abs_tol=1e-9) for k in known)


def check_numbers(lines, solved, givens, option_values, checked):
    """Every number an explanation names is a given, a value of the triangle, an option's or a checked one."""
    known = {1, 2, 3, 90, 180, 30, 45, 60, 100}
    for value in solved.values():
        known |= {value, value * value}
    known |= {g[2] for g in givens}
    for value in option_values:
        known |= {float(value), float(value.numerator), float(value.denominator)}
    known |= set(checked)
    faults = []
    for line in lines:
        for number in re.findall(r"(?<![\w.])\d+(?:\.\d+)?", latin_names(line)):
            if not accounted(float(number), known):
                faults.append(f"the number {number} in {line!r} is no given, no value of the triangle and no "
                              f"option, and no equation of the explanation checks it")
    return faults


# ---------------------------------------------------------------------------

def check_question(k, q, fig, bank_dir):
    where = f"question {k}"
    faults = []
    options = q["options"]
    if len(options) != 4 or len(set(options)) != 4:
        faults.append(f"{where}: options must be four distinct texts")
    if not 4 <= len(q["explanation"]) <= 13:
        faults.append(f"{where}: {len(q['explanation'])} explanation lines")
    for text in [q["text"], *options, *q["explanation"], q.get("image_description", "")]:
        try:
            text.encode("cp1251")
        except UnicodeEncodeError as e:
            faults.append(f"{where}: {text[e.start:e.end]!r} has no Windows-1251 code")
    givens, asked, text_faults = read_text(q["text"])
    faults += [f"{where}: {f}" for f in text_faults]
    if asked is None:
        return faults + [f"{where}: the text asks for nothing this check can compute"]
    fig_givens, fig_asked = figure_facts(fig) if fig else ([], [])
    for name in fig_asked:
        if name != asked:
            faults.append(f"{where}: the figure asks for {name} but the text for {asked}")
    scale_free = kind(asked) in ("angle", "number")
    needed = 1 if scale_free else 2
    used = list(givens)
    if len(used) < needed:
        # What the text leaves to the figure ("От чертежа ...").
        used += fig_givens[:needed - len(used)]
    triangle, why = solve([equation(g) for g in used], scale_free, asked)
    if triangle is None:
        return faults + [f"{where}: {why} (givens: {', '.join(g[0] for g in used) or 'none'})"]
    solved = quantities(*triangle)
    for given in givens + fig_givens:
        f, value = equation(given)
        if not math.isclose(f(solved), value, rel_tol=1e-9, abs_tol=1e-9):
            source = "figure" if given in fig_givens else "text"
            faults.append(f"{where}: the {source} gives {given[0]}, but the other givens make it {f(solved):.6g}")
    expected = solved[asked]
    try:
        parsed = [option_value(o) for o in options]
    except ValueError as error:
        return faults + [f"{where}: {error}"]
    values = [v for v, _ in parsed]
    unit = UNITS[kind(asked)]
    for text, (_, option_unit) in zip(options, parsed):
        if option_unit != unit:
            faults.append(f"{where}: option {text!r} has the unit {option_unit or 'none'!r}; "
                          f"{asked} is measured in {unit or 'no unit'!r}")
    if len(set(values)) != len(values):
        faults.append(f"{where}: two options have the same value")
    key = options[q["correct"] - 1]
    if not same(values[q["correct"] - 1], expected):
        faults.append(f"{where}: key {key!r} but {asked} is {expected:.6g}")
    carriers = [o for o, v in zip(options, values) if same(v, expected)]
    if len(carriers) != 1:
        faults.append(f"{where}: {len(carriers)} options carry the answer {expected:.6g}")
    faults += check_options(k, options, values, key, solved)
    checked = []
    for line in q["explanation"]:
        line_faults, line_checked = check_equations(line, solved)
        faults += [f"{where}: {f}" for f in line_faults]
        checked += line_checked
    faults += [f"{where}: {f}" for f in check_numbers(q["explanation"], solved, givens + fig_givens, values, checked)]
    image = q.get("image")
    if (fig is None) != (image is None):
        faults.append(f"{where}: " + ("a figure is drawn but the question has no image" if image is None
                                      else "no figure is drawn for its image"))
    if image and not (bank_dir / image).is_file():
        faults.append(f"{where}: {image} missing")
    if fig is not None:
        faults += [f"{where}: figure: {f}" for f in check_drawing(fig, solved)]
        description = q.get("image_description", "")
        if not description:
            faults.append(f"{where}: the figure has no description")
        else:
            faults += [f"{where}: {f}" for f in check_description(latin_names(description), fig, key)]
    elif "image_description" in q:
        faults.append(f"{where}: a description without a figure")
    print(f"{k:2}: key {key!r:14} {asked} = {expected:.6g}")
    return faults


def check(bank_dir, figures):
    bank = json.loads((bank_dir / "bank.json").read_text(encoding="utf-8"))
    questions = bank["questions"]
    faults = [] if len(questions) == QUESTIONS else [f"{len(questions)} questions, not {QUESTIONS}"]
    for k, q in enumerate(questions, 1):
        faults += check_question(k, q, figures.get(k), bank_dir)
    return faults


def main():
    bank_dir = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else BANK_DIR
    faults = check(bank_dir, figure_data.figures())
    if faults:
        print("\n".join(faults))
        sys.exit(1)
    print("all answers agree")


if __name__ == "__main__":
    main()
