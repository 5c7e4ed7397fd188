#!/usr/bin/python3
"""A whole run of a test by keys alone, as a blind pupil takes it, checked by what Orca says.

    orca_test.py <marvolin> <bank folder>

Debian's screen reader Orca runs on a private X server with its own buses; the
keys go to the program as a keyboard's would, and every step is checked
against the speech that Orca wrote into its debug file: the new question
after a page turn, each option whole, the count after a first answer, the
score and the verdict after the evaluation, the review's marks and the
author's message. The bank folder is the one built into the program: it tells
which option is right and what each question says. A failure prints the keys
pressed and what Orca said; a pass prints the whole run, key by key.
"""

import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from bank_file import BankFile, flag, plain  # noqa: E402
from desktop_session import DesktopSession, wait_for  # noqa: E402
from orca_session import Orca  # noqa: E402

SLOTS = "ABCDE"
KEY_HOLD_MS = 80


class NotHeard(AssertionError):
    """Orca did not say what the pupil needed to hear."""




class Bank(BankFile):
    def key(self, q):
        question = self.questions[q]
        return plain(question["options"][question["correct"] - 1])

    def options(self, q):
        return [plain(option) for option in self.questions[q]["options"]]

    def question_in(self, said):
        """The question whose whole text was said; the longest, where one text holds another."""
        heard = [(len(plain(q["text"])), i) for i, q in enumerate(self.questions) if plain(q["text"]) in said]
        return max(heard)[1] if heard else None

    def option_named(self, q, name):
        """The option of q that a button's name gives: Orca may end a name with a full stop of its own."""
        for candidate in (name, name[:-1] if name.endswith(".") else None):
            if candidate is not None and candidate in self.options(q):
                return candidate
        return None


class Ear:
    """Presses keys and listens to Orca; keeps the transcript of the run."""

    def __init__(self, orca, env):
        self.orca = orca
        self.env = env
        self.transcript = []

    def press(self, key, *expected, patterns=(), timeout=10.0):
        """Presses `key`, waits until Orca has said every fragment of `expected` and
        matched every regular expression of `patterns`, and returns what it said."""
        start = self.orca.poll()
        # Held as a hand holds a key: a bare Alt pressed and let go at once
        # passes the menu bar by while Orca and the bus handle it.
        subprocess.run(["xdotool", "key", "--delay", str(KEY_HOLD_MS * 2), key], env=self.env, check=True)
        return self.listen(key, start, expected, patterns, timeout)

    def listen(self, what, start, expected=(), patterns=(), timeout=10.0):
        deadline = time.monotonic() + timeout

        def missing():
            said = plain(" ".join(self.orca.since(start)))
            return [f for f in expected if plain(f) not in said] + [p for p in patterns if not re.search(p, said)]

        while missing() and time.monotonic() < deadline:
            time.sleep(0.05)
        utterances = self.orca.settle(start)
        self.transcript.append((what, self.orca.said_since(start)))
        lacking = missing()
        if lacking:
            raise NotHeard(f"after {what}: Orca did not say {lacking}")
        return plain(" ".join(utterances))

    def condensed(self, last=None):
        steps = self.transcript if last is None else self.transcript[-last:]
        return "\n".join(f"  {key:>10} -> {' | '.join(said) if said else '(nothing)'}" for key, said in steps)


def focus_window(env, process):
    # No window manager runs here to give the new window the keyboard.
    def window():
        if process.poll() is not None:
            raise NotHeard(f"marvolin ended before its window appeared (exit code {process.returncode})")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)], env=env,
                               capture_output=True, text=True, check=False)
        return found.stdout.split()

    ids = wait_for("the window of marvolin", window, timeout=20)
    subprocess.run(["xdotool", "windowfocus", ids[-1]], env=env, check=True)


def radio_heard(bank, q, said):
    """(slot, option text, marked) of the option button whose name Orca said."""
    match = re.search(r"Отговор ([A-E]): (.*?)(, избран)?\.? (?:not )?selected radio button", said)
    if not match:
        raise NotHeard(f"no option button's name in {said!r}")
    name = match.group(2)
    text = bank.option_named(q, name) or bank.option_named(q, name + ".")
    if text is None:
        raise NotHeard(f"option button {match.group(1)}: {name!r} is no whole option of the question")
    return match.group(1), text, match.group(3) is not None


def answering_page(bank, ear, key, row, marked=None):
    """Turns to `row` by `key` and checks what the page says; returns the question heard."""
    rows = bank.rows
    said = ear.press(key, f"Въпрос {row + 1} от {rows} read only text")
    q = bank.question_in(said)
    if q is None:
        raise NotHeard(f"after {key}: no question of the bank was said whole in {said!r}")
    expected = [f"{len(bank.questions[q]['options'])} отговора"]
    expected.append("Без отговор" if marked is None else f": {marked}")
    lacking = [f for f in expected if f not in said]
    if lacking:
        raise NotHeard(f"page {row + 1}: Orca did not say {lacking} in {said!r}")
    if ("image" in bank.questions[q]) != ("Чертеж към въпроса" in said):
        raise NotHeard(f"page {row + 1}: the figure was {'not ' if 'image' in bank.questions[q] else ''}"
                       f"announced in {said!r}")
    # The author's words for the figure let a pupil who cannot see it solve the question.
    words = bank.questions[q].get("image_description", "")
    if words and words not in said:
        raise NotHeard(f"page {row + 1}: Orca did not say the figure's description {words!r} in {said!r}")
    return q


def hear_options(bank, ear, q):
    """Tabs through the option boxes into the group and arrows through it: slot -> text, all heard whole."""
    boxes = {}
    for _ in range(8):
        said = ear.press("Tab", patterns=[r"read only text|radio button"])
        if "radio button" in said:
            break
        box = re.search(r"Отговор ([A-E]) read only text", said)
        if box:
            shown = said[box.end():]
            heard = [o for o in bank.options(q) if o in shown]
            if not heard:
                raise NotHeard(f"text box 'Отговор {box.group(1)}': no whole option in {said!r}")
            boxes[box.group(1)] = max(heard, key=len)
    else:
        raise NotHeard("Tab never reached the option buttons")
    slot, text, _ = radio_heard(bank, q, said)
    radios = {slot: text}
    # The group takes the focus where it last had it: right to the last
    # option, then left to the first.
    last = SLOTS[len(bank.options(q)) - 1]
    steps = ["Right"] * (SLOTS.index(last) - SLOTS.index(slot)) + ["Left"] * SLOTS.index(last)
    for key in steps if slot != "A" else steps[: SLOTS.index(last)]:
        slot, text, marked = radio_heard(bank, q, ear.press(key, patterns=[r"selected radio button"]))
        if marked:
            raise NotHeard(f"{key} marked option {slot} of a question without an answer")
        radios[slot] = text
    if sorted(radios.values()) != sorted(bank.options(q)):
        raise NotHeard(f"the option buttons said {radios}, the question's options are {bank.options(q)}")
    for slot, text in boxes.items():
        if radios.get(slot) != text:
            raise NotHeard(f"slot {slot}: the text box said {text!r}, the button {radios.get(slot)!r}")
    return radios


def review_page(bank, said, row, q, chosen, copy):
    rows = bank.rows
    lacking = [] if f"Въпрос {row + 1} от {rows}" in said else [f"Въпрос {row + 1} от {rows}"]
    right = chosen == bank.key(q)
    mark = re.search(rf"Избран Отговор [A-E]: {re.escape(chosen)}, (верен|грешен)", said)
    if not mark or mark.group(1) != ("верен" if right else "грешен"):
        lacking.append(f"Избран Отговор ?: {chosen}, {'верен' if right else 'грешен'}")
    if not right and not re.search(rf"Верен Отговор [A-E]: {re.escape(bank.key(q))}", said):
        lacking.append(f"Верен Отговор ?: {bank.key(q)}")
    if flag(bank.settings, 4) > 0:
        # The copy of question 1 keeps the explanation of the bank's last slot.
        lines = [] if copy else bank.questions[q].get("explanation", [])
        explanation = plain("Обяснение: " + " ".join(lines)) if lines else "Обяснение:"
        if explanation not in said:
            lacking.append(explanation)
    if lacking:
        raise NotHeard(f"review page {row + 1}: Orca did not say {lacking} in {said!r}")


def run_whole_test(bank, ear, process):
    rows = bank.rows
    start = ear.orca.poll()
    focus_window(ear.env, process)
    said = ear.listen("(window shown)", start, ["frame", "Описание read only text", plain(bank.settings[3])],
                      timeout=20)
    address = re.search(r"(\S+) {2,}БОЛК - Марволин frame", " ".join(ear.orca.since(start)))
    if not address:
        raise NotHeard(f"the window's name was not said: {said!r}")

    # Forward through the test: each option heard whole, then one marked by its digit.
    choices = []
    for row in range(rows):
        # At the start the focus is in the description, which keeps Page Down
        # for its own long text; Tab leaves it for the question.
        q = answering_page(bank, ear, "Tab" if row == 0 else "Next", row)
        radios = hear_options(bank, ear, q)
        earlier = [text for question, text in choices if question == q]
        others = [text for text in radios.values() if text != bank.key(q)]
        if earlier:
            # The same question twice, answered differently: the guessing check says so.
            chosen = next(text for text in radios.values() if text != earlier[0])
        else:
            chosen = others[0] if row in (0, 3) else bank.key(q)
        slot = next(s for s, text in radios.items() if text == chosen)
        ear.press(str(SLOTS.index(slot) + 1), f"Отговор {slot}: {chosen}, избран",
                  f"Въведени отговори: {row + 1}/{rows}")
        choices.append((q, chosen))

    # Back two pages: each says its mark; on the second Space marks another
    # option, and the count, already full, is not said again.
    for row in (rows - 2, rows - 3):
        q, chosen = choices[row]
        answering_page(bank, ear, "Prior", row, marked=chosen)
    q, chosen = choices[rows - 3]
    for _ in range(8):
        said = ear.press("Tab", patterns=[r"read only text|radio button"])
        if "radio button" in said:
            break
    slot, text, marked = radio_heard(bank, q, said)
    if marked != (text == chosen):
        raise NotHeard(f"option {slot} {text!r} was said {'' if marked else 'not '}marked; the mark is on {chosen!r}")
    key = "Right" if slot != SLOTS[len(bank.options(q)) - 1] else "Left"
    slot, other, marked = radio_heard(bank, q, ear.press(key, patterns=[r"selected radio button"]))
    if other == chosen:
        ear.press(key, patterns=[r"selected radio button"])
        slot, other, marked = radio_heard(bank, q, ear.press(key, patterns=[r"selected radio button"]))
    ear.press("space", f"Отговор {slot}: {other}, избран")
    if "Въведени отговори" in plain(" ".join(ear.transcript[-1][1])):
        raise NotHeard("the count was said again for a question that already had an answer")
    choices[rows - 3] = (q, other)

    # The evaluation, from its button: the score and the verdict, then the first page.
    for _ in range(6):
        if "Оценяване push button" in ear.press("Tab", patterns=[r"push button|read only text"]):
            break
    else:
        raise NotHeard("Tab never reached 'Оценяване'")
    correct = sum(1 for q, chosen in choices if chosen == bank.key(q))
    score = f"Резултат: {correct}/{rows} = {correct * 100 // rows}%"
    expected = [score, f"Въпрос 1 от {rows}"]
    if flag(bank.settings, 2) > 0:
        first = [chosen for q, chosen in choices if q == 0]
        verdict = "Проверка - Да" if len(set(first)) == 1 else "Вероятно!"
        expected.insert(1, f"Проверка за налучкване: {verdict}")
    said = ear.press("space", *expected)
    if said.find(score) > said.find(f"Въпрос 1 от {rows}"):
        raise NotHeard(f"the score came after the first review page: {said!r}")
    copies = {row for row, (q, _) in enumerate(choices) if bank.guessing and q == 0 and row != rows - 1}
    review_page(bank, said, 0, choices[0][0], choices[0][1], 0 in copies)

    # Review pages, where the test offers them; else Page Down turns nothing.
    if flag(bank.settings, 5) == 1:
        for row, key in [(row, "Next") for row in range(1, rows)] + [(rows - 2, "Prior")]:
            said = ear.press(key, f"Въпрос {row + 1} от {rows}")
            review_page(bank, said, row, choices[row][0], choices[row][1], row in copies)
    else:
        said = ear.press("Next")
        if "Въпрос 2" in said:
            raise NotHeard(f"review turned a page in a test without review paging: {said!r}")

    # The menu, by Alt and the arrows: the author's message, then the end.
    ear.press("alt", "Изход")
    ear.press("Right", "Автор")
    ear.press("Return", "Описание read only text", f"За повече информация посетете {address.group(1)}.")
    ear.press("alt", "Изход")
    subprocess.run(["xdotool", "key", "--delay", str(KEY_HOLD_MS * 2), "Return"], env=ear.env, check=True)
    ear.transcript.append(("Return", ["(the program ends)"]))
    try:
        wait_for("marvolin to end after 'Изход'", lambda: process.poll() is not None, timeout=10)
    except TimeoutError as error:
        raise NotHeard(str(error)) from None
    if process.returncode != 0:
        raise NotHeard(f"marvolin ended with exit code {process.returncode} after 'Изход'")
    return f"{rows} pages answered and heard, {score!r}"


def main():
    # Stopped from outside (a test runner's timeout), it still stops what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped from outside"))
    program, bank_folder = sys.argv[1], sys.argv[2]
    bank = Bank(bank_folder)
    with DesktopSession() as session, tempfile.TemporaryDirectory(prefix="marvolin-orca-") as folder:
        orca = Orca(session, folder)
        ear = Ear(orca, session.env)
        try:
            orca.start()
            process = session.start_program([program])
            summary = run_whole_test(bank, ear, process)
        except BaseException as failure:
            print(f"FAILED: {failure}\n--- the last keys and what Orca said ---\n{ear.condensed(last=15)}",
                  file=sys.stderr)
            print("--- Orca's output ---\n" + orca.output()[-3000:], file=sys.stderr)
            print("--- the program's output ---\n" + session.program_output(), file=sys.stderr)
            if isinstance(failure, NotHeard):
                sys.exit(1)
            raise
    print("--- the whole run: key -> what Orca said ---")
    print(ear.condensed())
    print(f"passed: {summary}")


if __name__ == "__main__":
    main()
