#!/usr/bin/python3
"""Checks the shipped bank's answers against an independent solution.

Every question's answer is recomputed below from the givens of its text, by a
route of its own (coordinates or trigonometry where the explanation uses
Euclid's relations), and compared with the keyed option; no other option may
carry the same value. Every wrong option is either the result of a pupil's
typical mistake, recomputed from the givens in MISTAKES, or listed as left
without one in UNNAMED. The arithmetic written out in the explanation lines is
re-evaluated too, and the form of the bank is checked as the program needs it:
four distinct options, one key, 4 to 13 explanation lines, texts the Windows-1251
code page can hold, and the figures the questions name.
"""

import ast
import json
import math
import operator
import pathlib
import re
import sys
from fractions import Fraction

BANK_DIR = pathlib.Path(__file__).resolve().parents[1] / "shipped"


def deg(x):
    return math.radians(x)


def right_angle_partner(a, c):
    """The point B on the x-axis that makes angle ACB right, for A on the axis and C off it."""
    ax, _ = a
    cx, cy = c
    # (A - C) . (B - C) = 0 with B = (bx, 0)
    return (cx + cy * cy / (cx - ax), 0.0)


def solve():
    """Question number -> the value of its answer, computed from the givens."""
    s = {}
    s[1] = math.hypot(9, 12)
    s[2] = math.sqrt(13**2 - 5**2)
    s[3] = 8 / math.hypot(8, 15)
    s[4] = (90 + 20) / 2
    s[5] = 10 * math.sin(deg(30))
    # Q6: place the hypotenuse on the x-axis and find C on the Thales circle above H.
    a, b, h = (0.0, 0.0), (13.0, 0.0), 4.0
    centre, radius = (a[0] + b[0]) / 2, (b[0] - a[0]) / 2
    s[6] = math.sqrt(radius**2 - (h - centre) ** 2)
    # Q7: C on the Thales circle over AB = 25 above H with AH = 9.
    cy = math.sqrt(12.5**2 - (9 - 12.5) ** 2)
    s[7] = math.hypot(9, cy)
    s[8] = math.hypot(12, 16) / 2
    s[9] = 8 * math.sqrt(17**2 - 8**2) / 2
    # Q10: the distance from C to the line AB, with C at the origin.
    ax, by = 15.0, 20.0  # A = (15, 0), B = (0, 20)
    s[10] = abs(ax * by) / math.hypot(ax, by)
    s[11] = 8 * math.sin(deg(30))
    s[12] = math.hypot(10, 24) / 2
    s[13] = 20 * math.cos(math.asin(3 / 5))
    # Q14: the incentre of C = (0, 0), A = (0, 6), B = (8, 0) is at (r, r) with r = S / p.
    sides = (6, 8, math.hypot(6, 8))
    s[14] = (6 * 8 / 2) / (sum(sides) / 2)
    # Q15: CM = AB / 2 = AC means sin B = AC / AB = 1/2.
    s[15] = math.degrees(math.asin(0.5))
    s[16] = (10 / math.sqrt(2)) ** 2 / 2
    bc = 12 / (3 / 4)
    s[17] = 12 + bc + math.hypot(12, bc)
    # Q18: A = (0, 0), H = (16, 0), C = (16, 12); B where the angle at C is right.
    b18 = right_angle_partner((0.0, 0.0), (16.0, 12.0))
    s[18] = b18[0]
    s[19] = 7 / math.cos(deg(60))
    # Q20: C = (0, 0), B = (cot 30, 0), A = (0, 1); the bisector from A meets CB at L.
    a20, b20 = (0.0, 1.0), (1 / math.tan(deg(30)), 0.0)
    u = (0 - a20[0], 0 - a20[1])
    v = (b20[0] - a20[0], b20[1] - a20[1])
    d = (u[0] / math.hypot(*u) + v[0] / math.hypot(*v), u[1] / math.hypot(*u) + v[1] / math.hypot(*v))
    t = -a20[1] / d[1]
    lx = a20[0] + t * d[0]
    s[20] = lx / (b20[0] - lx)  # CL : LB
    return s


UNIT = re.compile(r"(кв\.см\.?|см\.?|°)")
NUMBER = re.compile(r"^(\d+(?:\.\d+)?)(?:\s*/\s*(\d+)|\s*:\s*(\d+))?$")


def option_value(text):
    body = text.rstrip(" ").removesuffix(";")
    body = UNIT.sub("", body).strip()
    m = NUMBER.match(body)
    if not m:
        raise ValueError(f"unreadable option {text!r}")
    num = Fraction(m.group(1))
    den = m.group(2) or m.group(3)
    return num / int(den) if den else num


# Question -> wrong option -> (the mistake, its value computed from the givens).
MISTAKES = {
    1: {
        "21см.;": ("the legs added instead of their squares", 9 + 12),
        "225см.;": ("AB^2 left without its square root", 9**2 + 12**2),
        "18см.;": ("AB = 2 * AC, the 30-degree rule without a 30-degree angle", 2 * 9),
    },
    2: {
        "8см.;": ("the sides subtracted instead of their squares", 13 - 5),
        "18см.;": ("the sides added instead of subtracted", 13 + 5),
        "144см.;": ("BC^2 left without its square root", 13**2 - 5**2),
    },
    3: {
        "15/17;": ("sin instead of cos: BC / AB", Fraction(15, 17)),
        "8/15;": ("adjacent over opposite leg, the cotangent", Fraction(8, 15)),
        "15/8;": ("opposite over adjacent leg, the tangent", Fraction(15, 8)),
    },
    4: {
        "35°;": ("the smaller angle", (90 - 20) / 2),
        "65°;": ("half the right angle plus the difference", 90 / 2 + 20),
        "70°;": ("the difference taken for the smaller angle", 90 - 20),
    },
    5: {
        "20см.;": ("doubling instead of halving", 2 * 10),
        "10/3см.;": ("sides taken in proportion to their angles, 30 : 90", Fraction(10 * 30, 90)),
    },
    6: {
        "13см.;": ("the hypotenuse AH + BH", 4 + 9),
        "6.5см.;": ("the arithmetic mean instead of the geometric", Fraction(4 + 9, 2)),
        "36см.;": ("CH^2 left without its square root", 4 * 9),
    },
    7: {
        "12см.;": ("the height CH = root(AH * BH)", math.sqrt(9 * (25 - 9))),
        "16см.;": ("the other projection BH", 25 - 9),
        "20см.;": ("the other leg BC", math.sqrt((25 - 9) * 25)),
    },
    8: {
        "20см.;": ("the whole hypotenuse, not halved", math.hypot(12, 16)),
        "14см.;": ("the mean of the legs", (12 + 16) / 2),
        "9.6см.;": ("the height to the hypotenuse instead of the median", 12 * 16 / math.hypot(12, 16)),
    },
    9: {
        "68кв.см.;": ("the hypotenuse taken for a height: 8 * 17 / 2", 8 * 17 / 2),
        "120кв.см.;": ("the product of the legs, not halved", 8 * math.sqrt(17**2 - 8**2)),
        "136кв.см.;": ("leg times hypotenuse, not halved", 8 * 17),
    },
    10: {
        "9см.;": ("the projection AH", 15**2 / math.hypot(15, 20)),
        "16см.;": ("the projection BH", 20**2 / math.hypot(15, 20)),
        "25см.;": ("the hypotenuse", math.hypot(15, 20)),
    },
    11: {
        "2см.;": ("halved twice", 8 / 2 / 2),
        "16см.;": ("doubling instead of halving", 2 * 8),
    },
    12: {
        "26см.;": ("the diameter, not halved", math.hypot(10, 24)),
        "17см.;": ("the mean of the legs", (10 + 24) / 2),
        "4см.;": ("the inradius instead of the circumradius", (10 + 24 - math.hypot(10, 24)) / 2),
    },
    13: {
        "12см.;": ("the other leg BC", 20 * 3 / 5),
        "8см.;": ("cos taken as 1 - sin", 20 * (1 - Fraction(3, 5))),
        "256см.;": ("AC^2 left without its square root", 20**2 - (20 * 3 / 5) ** 2),
    },
    14: {
        "1см.;": ("S over the perimeter instead of the semi-perimeter", (6 * 8 / 2) / (6 + 8 + 10)),
        "4см.;": ("a + b - c, not halved", 6 + 8 - math.hypot(6, 8)),
        "5см.;": ("the circumradius instead of the inradius", math.hypot(6, 8) / 2),
    },
    15: {
        "60°;": ("the other acute angle, BAC", 60),
        "45°;": ("the triangle taken for isosceles", 90 / 2),
    },
    16: {
        "50кв.см.;": ("AC * BC, not halved", 10**2 / 2),
        "100кв.см.;": ("AB^2", 10**2),
        "12.5кв.см.;": ("the legs taken as half the hypotenuse", (10 / 2) * (10 / 2) / 2),
    },
    17: {
        "36см.;": ("the ratio turned over, BC / AC = 3/4", 12 + 12 * 3 / 4 + math.hypot(12, 12 * 3 / 4)),
        "28см.;": ("the hypotenuse left out", 12 + 12 * 4 / 3),
        "24см.;": ("the semi-perimeter", (12 + 16 + 20) / 2),
    },
    18: {
        "20см.;": ("the leg AC", math.hypot(16, 12)),
        "9см.;": ("the projection BH", 12**2 / 16),
        "28см.;": ("AH + CH", 16 + 12),
    },
    19: {
        "21см.;": ("sides taken in proportion to their angles, 90 : 30", 7 * 90 / 30),
        "3.5см.;": ("halving instead of doubling", 7 / 2),
    },
}

# Wrong options that model no particular mistake; question 20 stays as written.
UNNAMED = {5: {"8см.;"}, 11: {"8см.;"}, 15: {"15°;"}, 19: {"7см.;"}, 20: {"1 : 3;", "2 : 3;", "1 : 4;"}}


def check_mistakes(k, options, values, key):
    faults = []
    named = MISTAKES.get(k, {})
    for text, value in zip(options, values):
        if text == key:
            if text in named or text in UNNAMED.get(k, set()):
                faults.append(f"question {k}: the key {text!r} is listed as a mistake")
            continue
        if text in named:
            mistake, computed = named[text]
            if not math.isclose(float(value), float(computed), rel_tol=1e-9):
                faults.append(f"question {k}: {text!r} says {value} but {mistake} gives {computed}")
        elif text not in UNNAMED.get(k, set()):
            faults.append(f"question {k}: wrong option {text!r} is neither a named mistake nor listed as unnamed")
    for text in [*named, *UNNAMED.get(k, set())]:
        if text not in options:
            faults.append(f"question {k}: {text!r} is listed but is not an option")
    return faults


OPS = {ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv,
       ast.Pow: operator.pow}


def evaluate(node):
    if isinstance(node, ast.Expression):
        return evaluate(node.body)
    if isinstance(node, ast.Constant) and isinstance(node.value, (int, float)):
        return Fraction(str(node.value))
    if isinstance(node, ast.BinOp) and type(node.op) in OPS:
        return OPS[type(node.op)](evaluate(node.left), evaluate(node.right))
    if isinstance(node, ast.UnaryOp) and isinstance(node.op, ast.USub):
        return -evaluate(node.operand)
    if isinstance(node, ast.Call) and getattr(node.func, "id", "") == "root":
        value = evaluate(node.args[0])
        r = Fraction(math.isqrt(value.numerator), math.isqrt(value.denominator))
        if r * r != value:
            raise ValueError("not a perfect square")
        return r
    raise ValueError("not arithmetic")


def numeric(piece):
    """The value of a piece of a formula line when it is plain arithmetic, else None."""
    text = piece.strip().rstrip(".,;")
    text = UNIT.sub("", text).strip()
    text = re.sub(r"корен квадратен от (\d+)", r"root(\1)", text)
    if not text or not re.fullmatch(r"[0-9 +\-·/^().rot]+", text) or not re.search(r"\d", text):
        return None
    try:
        return evaluate(ast.parse(text.replace("·", "*").replace("^", "**"), mode="eval"))
    except (ValueError, SyntaxError, ZeroDivisionError):
        return None


def check_arithmetic(line):
    """Every two neighbouring arithmetic pieces of an '=' chain must be equal."""
    faults = []
    values = [numeric(p) for p in line.split("=")]
    for left, right in zip(values, values[1:]):
        if left is not None and right is not None and left != right:
            faults.append(f"{left} != {right} in {line!r}")
    return faults


def main():
    bank = json.loads((BANK_DIR / "bank.json").read_text(encoding="utf-8"))
    answers = solve()
    faults = []
    questions = bank["questions"]
    if len(questions) != 20:
        faults.append(f"{len(questions)} questions, not 20")
    for k, q in enumerate(questions, 1):
        where = f"question {k}"
        options = q["options"]
        if len(options) != 4 or len(set(options)) != 4:
            faults.append(f"{where}: options must be four distinct texts")
        if not 4 <= len(q["explanation"]) <= 13:
            faults.append(f"{where}: {len(q['explanation'])} explanation lines")
        for text in [q["text"], *options, *q["explanation"]]:
            try:
                text.encode("cp1251")
            except UnicodeEncodeError as e:
                faults.append(f"{where}: {text[e.start:e.end]!r} has no Windows-1251 code")
        values = [option_value(o) for o in options]
        if len(set(values)) != 4:
            faults.append(f"{where}: two options have the same value")
        expected = answers[k]
        keyed = values[q["correct"] - 1]
        if not math.isclose(float(keyed), expected, rel_tol=1e-9):
            faults.append(f"{where}: key {options[q['correct'] - 1]!r} but the answer is {expected:.6g}")
        faults += check_mistakes(k, options, values, options[q["correct"] - 1])
        others = [o for o, v in zip(options, values) if math.isclose(float(v), expected, rel_tol=1e-9)]
        if len(others) != 1:
            faults.append(f"{where}: {len(others)} options carry the answer {expected:.6g}")
        for line in q["explanation"]:
            faults += [f"{where}: {f}" for f in check_arithmetic(line)]
        image = q.get("image")
        if (image is None) != (k == 4):
            faults.append(f"{where}: {'no' if image is None else 'a'} figure")
        if image and not (BANK_DIR / image).is_file():
            faults.append(f"{where}: {image} missing")
        print(f"{k:2}: key {options[q['correct'] - 1]!r:14} answer {expected:.6g}")
    if faults:
        print("\n".join(faults))
        sys.exit(1)
    print("all answers agree")


if __name__ == "__main__":
    main()
