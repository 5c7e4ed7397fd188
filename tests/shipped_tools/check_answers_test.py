#!/usr/bin/python3
"""shipped_tools/check_answers.py catches each change of its mutation table.

Every row changes one thing in a copy of the shipped bank or of the figure
data, as a careless edit would, and names a phrase of the fault the check
must report for it. The unchanged bank must pass.
"""

import contextlib
import copy
import io
import json
import pathlib
import shutil
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "shipped_tools"))
import check_answers  # noqa: E402
import figure_data  # noqa: E402


def edit_text(k, old, new, field="text"):
    def change(bank, figs):
        q = bank["questions"][k - 1]
        assert old in q[field], f"question {k}: {old!r} is not in its {field}"
        q[field] = q[field].replace(old, new)
    return change


def edit_line(k, old, new):
    def change(bank, figs):
        lines = bank["questions"][k - 1]["explanation"]
        hits = [i for i, line in enumerate(lines) if old in line]
        assert hits, f"question {k}: no explanation line holds {old!r}"
        lines[hits[0]] = lines[hits[0]].replace(old, new)
    return change


def edit_option(k, old, new):
    def change(bank, figs):
        options = bank["questions"][k - 1]["options"]
        options[options.index(old)] = new
    return change


def move_key(k, to):
    def change(bank, figs):
        bank["questions"][k - 1]["correct"] = to
    return change


def edit_length_label(k, old, new):
    def change(bank, figs):
        lengths = figs[k]["lengths"]
        hits = [i for i, length in enumerate(lengths) if length[2] == old]
        assert hits, f"figure {k}: no length labelled {old!r}"
        lengths[hits[0]] = (*lengths[hits[0]][:2], new, *lengths[hits[0]][3:])
    return change


def edit_angle_label(k, old, new):
    def change(bank, figs):
        angles = [dict(a) for a in figs[k]["angles"]]
        hits = [a for a in angles if a.get("label") == old]
        assert hits, f"figure {k}: no angle labelled {old!r}"
        hits[0]["label"] = new
        figs[k] = dict(figs[k], angles=angles)
    return change


def move_point(k, name, to):
    def change(bank, figs):
        figs[k] = dict(figs[k], points=dict(figs[k]["points"], **{name: to}))
    return change


# (what is changed, the change, a phrase of the fault it must cause)
MUTATIONS = [
    # A given changed in a question text.
    ("q1: BC 12 -> 40 in the text", edit_text(1, "BC = 12 см", "BC = 40 см"), "question 1: key '15см.;' but AB is"),
    ("q7: AH 9 -> 16 in the text", edit_text(7, "AH = 9 см", "AH = 16 см"), "question 7: key '15см.;'"),
    ("q13: sin 3/5 -> 4/5 in the text", edit_text(13, "е 3/5", "е 4/5"), "question 13: key"),
    ("q19: angle ABC 60 -> 30 in the text", edit_text(19, "ABC = 60°", "ABC = 30°"), "question 19: key"),
    # The question asks for something else.
    ("q3: cosine -> sine", edit_text(3, "косинуса", "синуса"), "question 3: key '8/17;' but sin BAC is"),
    ("q12: circumscribed -> inscribed circle", edit_text(12, "описаната", "вписаната"), "question 12: key"),
    # A key moved to another option.
    ("q7: key moved to option 3", move_key(7, 3), "question 7: key '20см.;' but AC is 15"),
    ("q20: key moved to option 1", move_key(20, 1), "question 20: key '1 : 3;'"),
    # A unit changed.
    ("q9: key in см. instead of кв.см.", edit_option(9, "60кв.см.;", "60см.;"), "option '60см.;' has the unit 'см.'"),
    ("q15: key in см. instead of °", edit_option(15, "30°;", "30см.;"), "option '30см.;' has the unit 'см.'"),
    ("q2: a wrong option in кв.см.", edit_option(2, "18см.;", "18кв.см.;"), "option '18кв.см.;' has the unit"),
    # A false number in an explanation.
    ("q1: 81 + 144 = 226", edit_line(1, "= 225.", "= 226."), "question 1: 225 != 226"),
    ("q3: AB = 18 см where it is 17", edit_line(3, "AB = 17 см", "AB = 18 см"), "question 3: 17 != 18"),
    ("q10: CH = 300/25 = 13 см", edit_line(10, "= 12 см.", "= 13 см."), "question 10: 12 != 13"),
    ("q20: CL : LB = 0,5 : 1 -> 0,4 : 1", edit_line(20, "AB = 0,5 : 1", "AB = 0,4 : 1"), "question 20: 0.5 != 0.4"),
    ("q2: a number no equation checks", edit_line(2, "Числото 144 е", "Числото 145 е"), "the number 145"),
    # A wrong option that no longer models its mistake, or two equal options.
    ("q1: 21см. -> 22см.", edit_option(1, "21см.;", "22см.;"), "'22см.;' is neither a named mistake"),
    ("q6: 6,5см. -> 6см.", edit_option(6, "6,5см.;", "6,0см.;"), "2 options carry the answer 6"),
    ("q5: a decimal point, not a comma", edit_option(5, "8,66см.;", "8.66см.;"), "unreadable option '8.66см.;'"),
    # The figure's labels against the texts.
    ("figure 1: 9 см -> 8 см", edit_length_label(1, "9 см", "8 см"), "question 1: the figure gives CA = 8 см"),
    ("figure 18: 16 см -> 15 см", edit_length_label(18, "16 см", "15 см"), "the figure gives AH = 15 см"),
    ("figure 20: 30° -> 45°, which only the figure gives", edit_angle_label(20, "30°", "45°"), "question 20: key"),
    ("figure 5: 30° -> 60°", edit_angle_label(5, "30°", "60°"), "the figure gives ъгъл CAB = 60°"),
    ("figure 20: L drawn in the middle of BC", move_point(20, "L", (5 * 3**0.5, 0.0)),
     "calls AL a bisector, which it is not"),
    # The description against the figure.
    ("q20: the description gives 45° at B", edit_text(20, "е 30°", "е 45°", "image_description"),
     "does not say what is marked at the angle at B (30°)"),
    ("q20: L named K", edit_text(20, "в точка L", "в точка K", "image_description"), "names 'K'"),
    ("q20: L said to lie on AB", edit_text(20, "катета BC в точка L", "хипотенузата AB в точка L",
                                           "image_description"), "does not say that L lies on BC"),
    ("q20: no right angle", edit_text(20, "с прав ъгъл при върха C", "", "image_description"),
     "does not say that the angle at C is right"),
    ("q1: 9 and 12 swapped", edit_text(1, "AC е написано 9 см, до катета BC – 12 см",
                                       "AC е написано 12 см, до катета BC – 9 см", "image_description"),
     "does not give '9 см' at CA"),
    ("q6: the height called a median", edit_text(6, "Височината CH", "Медианата CH", "image_description"),
     "calls CH a median, which it is not"),
    ("q10: the hypotenuse said to be vertical",
     edit_text(10, "AB е хоризонтална", "AB е вертикална", "image_description"), "calls AB vertical"),
    ("q1: the answer given away", edit_text(1, "има въпросителен знак.", "има въпросителен знак, а тя е 15 см.",
                                            "image_description"), "gives the answer '15' away"),
    ("q8: the description left out", lambda bank, figs: bank["questions"][7].pop("image_description"),
     "question 8: the figure has no description"),
    # What the program needs of every text.
    ("q4: a text outside Windows-1251", edit_text(4, "20°", "20° (≈ 0.35)"), "has no Windows-1251 code"),
]


def run_check(bank, figs, folder):
    (folder / "bank.json").write_text(json.dumps(bank, ensure_ascii=False), encoding="utf-8")
    with contextlib.redirect_stdout(io.StringIO()):
        return check_answers.check(folder, figs)


class CheckAnswers(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        shutil.copytree(check_answers.BANK_DIR / "images", self.folder / "images")
        self.bank = json.loads((check_answers.BANK_DIR / "bank.json").read_text(encoding="utf-8"))
        self.figs = figure_data.figures()

    def tearDown(self):
        shutil.rmtree(self.folder)

    def test_the_shipped_bank_passes(self):
        self.assertEqual(run_check(self.bank, self.figs, self.folder), [])

    def test_every_mutation_is_caught(self):
        for name, change, phrase in MUTATIONS:
            with self.subTest(name):
                bank, figs = copy.deepcopy(self.bank), copy.deepcopy(self.figs)
                change(bank, figs)
                faults = run_check(bank, figs, self.folder)
                self.assertTrue(any(phrase in f for f in faults), f"{name}: no fault says {phrase!r}; "
                                                                  f"the check said {faults}")


if __name__ == "__main__":
    unittest.main()
