#!/usr/bin/python3
"""Checks the shipped bank's answers against an independent solution.

Every question's answer is recomputed below from the givens of its text, by a
route of its own (coordinates or trigonometry where the explanation uses
Euclid's relations), and compared with the keyed option; no other option may
carry the same value. The arithmetic written out in the explanation lines is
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
NUMBER = re.compile(r"^(\d+)(?:\s*/\s*(\d+)|\s*:\s*(\d+))?$")


def option_value(text):
    body = text.rstrip(" ").removesuffix(";")
    body = UNIT.sub("", body).strip()
    m = NUMBER.match(body)
    if not m:
        raise ValueError(f"unreadable option {text!r}")
    num = Fraction(int(m.group(1)))
    den = m.group(2) or m.group(3)
    return num / int(den) if den else num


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
