"""The figures of the shipped bank in plain geometry, by question number.

Points are in the test's own lengths, y pointing up. draw_figures.py draws
them; check_answers.py holds their labels and points to the question texts
and to the words that describe each figure, so that the three cannot drift
apart. Nothing here needs the drawing library.
"""

import math

WIDTH, HEIGHT = 225, 137  # the picture box: 3375 x 2055 twips at 15 twips a pixel


def hyp_layout(ac, bc):
    """Right angle at C above a horizontal hypotenuse AB; H is the foot of the altitude."""
    ab = math.hypot(ac, bc)
    ah = ac * ac / ab
    ch = ac * bc / ab
    return {"A": (0.0, 0.0), "B": (ab, 0.0), "C": (ah, ch), "H": (ah, 0.0), "M": (ab / 2, 0.0)}


def legs_layout(ac, bc):
    """Right angle at C in the lower left corner, AC up, CB to the right."""
    return {"C": (0.0, 0.0), "A": (0.0, ac), "B": (bc, 0.0)}


def points(base, **extra):
    p = dict(base)
    p.update(extra)
    return p


def figures():
    """The figure of every question that has one, by question number."""
    f = {}
    auto = {"A": None, "B": None, "C": None}
    out = {"side": 0}  # a length written on the outer side of its segment

    f[1] = {"points": legs_layout(9, 12), "labels": auto,
            "lengths": [("C", "A", "9 см", out), ("B", "C", "12 см", out), ("A", "B", "?", out)]}
    wide_left = (36, 18, WIDTH - 58, HEIGHT - 36)  # room for a length left of a steep leg
    f[2] = {"points": legs_layout(5, 12), "labels": auto, "box": wide_left,
            "lengths": [("A", "B", "13 см", out), ("C", "A", "5 см", out), ("B", "C", "?", out)]}
    f[3] = {"points": legs_layout(8, 15), "labels": auto, "box": wide_left,
            "lengths": [("C", "A", "8 см", out), ("B", "C", "15 см", out)],
            "angles": [{"at": ("A", "C", "B"), "radius": 14}],
            "notes": [((165, 30), "cos∠BAC = ?")]}
    # The 30-degree angle at A, the leg BC across from it.
    p5 = {"A": (0.0, 0.0), "C": (10 * math.cos(math.radians(30)), 0.0),
          "B": (10 * math.cos(math.radians(30)), 5.0)}
    f[5] = {"points": p5, "labels": auto,
            "lengths": [("A", "B", "10 см", out), ("C", "B", "?", out)],
            "angles": [{"at": ("A", "C", "B"), "label": "30°", "radius": 22, "gap": 14}]}
    altitude = {"labels": points(auto, H=(0, -1)), "helpers": [("C", "H")],
                "right": [("C", "A", "B"), ("H", "B", "C")]}
    f[6] = dict(altitude, points=hyp_layout(math.sqrt(4 * 13), math.sqrt(9 * 13)),
                lengths=[("A", "H", "4 см", {"side": 1, "shift": 0.45}), ("H", "B", "9 см", {"side": 1}),
                         ("H", "C", "?", {"side": 1})])
    f[7] = dict(altitude, points=hyp_layout(15, 20),
                lengths=[("A", "H", "9 см", {"side": 1, "shift": 0.45}), ("A", "C", "?", {"side": -1})],
                notes=[((180, 22), "AB = 25 см")])
    f[8] = {"points": hyp_layout(12, 16), "labels": points(auto, M=(0, -1)), "helpers": [("C", "M")],
            "ticks": [("A", "M", 1), ("M", "B", 1)],
            "lengths": [("A", "C", "12 см", {"side": -1}), ("C", "B", "16 см", {"side": -1}),
                        ("C", "M", "?", {"side": -1})]}
    f[9] = {"points": legs_layout(8, 15), "labels": auto, "fill": ("A", "B", "C"), "box": wide_left,
            "lengths": [("C", "A", "8 см", out), ("A", "B", "17 см", out)],
            "notes": [((70, 100), "S = ?")]}
    f[10] = dict(altitude, points=hyp_layout(15, 20),
                 lengths=[("A", "C", "15 см", {"side": -1}), ("C", "B", "20 см", {"side": -1}),
                          ("H", "C", "?", {"side": 1})])
    f[11] = dict(altitude, points=hyp_layout(8, 8 * math.tan(math.radians(30))),
                 lengths=[("A", "C", "8 см", {"side": -1}), ("H", "C", "?", {"side": 1})],
                 angles=[{"at": ("A", "B", "C"), "label": "30°", "radius": 26, "gap": 12}])
    # The circle fills the left part; the givens are written beside it.
    p12 = hyp_layout(10, 24)
    p12["R"] = (13 + 13 * math.cos(math.radians(35)), -13 * math.sin(math.radians(35)))
    f[12] = {"points": p12, "labels": points(auto, A=(-1, 0), B=(1, 0)), "box": (16, 8, 121, 121),
             "circles": [{"centre": "M", "radius": 13}], "dashed": [("M", "R")], "dots": ["M"],
             "lengths": [("M", "R", "R", {"side": 1})],
             "notes": [((190, 40), "AC = 10 см"), ((190, 60), "BC = 24 см"), ((190, 92), "R = ?")]}
    f[13] = {"points": {"A": (0.0, 0.0), "C": (16.0, 0.0), "B": (16.0, 12.0)}, "labels": auto,
             "lengths": [("A", "B", "20 см", out), ("A", "C", "?", out)],
             "angles": [{"at": ("A", "C", "B"), "radius": 16}],
             "notes": [((62, 20), "sin∠BAC = 3/5")]}
    f[14] = {"points": points(legs_layout(6, 8), I=(2.0, 2.0), T=(2.0, 0.0)), "labels": auto,
             "circles": [{"centre": "I", "radius": 2}], "dashed": [("I", "T")], "dots": ["I"],
             "lengths": [("C", "A", "6 см", out), ("B", "C", "8 см", out), ("T", "I", "r", {"side": -1})],
             "notes": [((170, 30), "r = ?")]}
    f[15] = {"points": hyp_layout(1, math.sqrt(3)), "labels": points(auto, M=(0, -1)), "helpers": [("C", "M")],
             "ticks": [("A", "M", 1), ("M", "B", 1), ("A", "C", 2), ("C", "M", 2)],
             "angles": [{"at": ("B", "A", "C"), "label": "?", "radius": 24, "gap": 8}],
             "notes": [((185, 22), "CM = AC")]}
    f[16] = {"points": hyp_layout(1, 1), "labels": auto, "fill": ("A", "B", "C"),
             "ticks": [("A", "C", 1), ("C", "B", 1)],
             "lengths": [("A", "B", "10 см", {"side": 1})],
             "notes": [((112, 88), "S = ?")]}
    f[17] = {"points": legs_layout(12, 16), "labels": auto,
             "lengths": [("C", "A", "12 см", out)],
             "angles": [{"at": ("B", "A", "C"), "radius": 20}],
             "notes": [((160, 22), "tg∠ABC = 3/4"), ((160, 40), "P = ?")]}
    f[18] = dict(altitude, points=hyp_layout(20, 15),
                 lengths=[("A", "H", "16 см", {"side": 1}), ("H", "C", "12 см", {"side": -1})],
                 notes=[((40, 22), "AB = ?")])
    f[19] = {"points": hyp_layout(7 * math.sqrt(3), 7), "labels": auto,
             "lengths": [("C", "B", "7 см", {"side": -1}), ("A", "B", "?", {"side": 1})],
             "angles": [{"at": ("B", "A", "C"), "label": "60°", "radius": 16, "gap": 11}]}
    # Angle ABC = 30 degrees; AL halves angle BAC and meets BC at L.
    bc = 10 * math.sqrt(3)
    p20 = {"C": (0.0, 0.0), "A": (0.0, 10.0), "B": (bc, 0.0), "L": (bc / 3, 0.0)}
    f[20] = {"points": p20, "labels": points(auto, L=(0, -1)), "helpers": [("A", "L")],
             "angles": [{"at": ("B", "A", "C"), "label": "30°", "radius": 26, "gap": 14},
                        {"at": ("A", "C", "L"), "radius": 22, "ticks": 1},
                        {"at": ("A", "L", "B"), "radius": 22, "ticks": 1}]}
    return f
