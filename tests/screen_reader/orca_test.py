#!/usr/bin/python3
"""A whole run of a test by keys alone, as a blind pupil takes it, checked by what Orca says.

    orca_test.py <marvolin> <bank folder> [--language C|bg]

Debian's screen reader Orca runs on a private X server with its own buses, in
the desktop language given (English by default, or Bulgarian, as a Bulgarian
pupil's desktop has it), speaking through espeak-ng; the keys go to the
program as a keyboard's would, and every step is checked against the speech
that Orca wrote into its debug file: the new question after a page turn, once
and whole, with the count; each option whole, and what tells apart options
that sound alike; the count after a first answer and the completed phrase
after each mark; the ends of the test and a digit beyond the options; the
score and the verdict after the evaluation and through the review; the
review's marks and the author's message. No word the program adds repeats
Orca's own word for a control's state, and espeak-ng speaks the program's
texts in its Bulgarian voice on a Bulgarian desktop. The bank folder is the
one built into the program: it tells which option is right and what each
question says. A failure prints the keys pressed and what Orca said; a pass
prints the whole run, key by key.
"""

import argparse
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from bank_file import BankFile, flag, plain, spoken  # noqa: E402
from desktop_session import DesktopSession, focus_window, wait_for  # noqa: E402
from orca_session import LANGUAGES, Orca  # noqa: E402

SLOTS = "ABCDE"
KEY_HOLD_MS = 80
ALT_TRIES = 3


class NotHeard(AssertionError):
    """Orca did not say what the pupil needed to hear."""


def heard(text):
    """A text as the program has Orca say it: its blanks as one, its signs and point names in words."""
    return spoken(plain(text))


def counted(answered, rows):
    return f"Въведени отговори: {answered} от {rows} {'въпрос' if rows == 1 else 'въпроса'}"


def hearable(text):
    """What the ear takes of a text: its words, without case, signs or blanks between them."""
    return " ".join(re.findall(r"\w+", text.lower()))


def sound_alike(a, b):
    return a != b and "".join(re.findall(r"\w", a.lower())) == "".join(re.findall(r"\w", b.lower()))


class Bank(BankFile):
    def key(self, q):
        question = self.questions[q]
        return heard(question["options"][question["correct"] - 1])

    def options(self, q):
        return [heard(option) for option in self.questions[q]["options"]]

    def text(self, q):
        return heard(self.questions[q]["text"])

    def question_in(self, said):
        """The question whose whole text was said; the longest, where one text holds another."""
        found = [(len(self.text(i)), i) for i in range(len(self.questions)) if self.text(i) in said]
        return max(found)[1] if found else None

    def option_named(self, q, name):
        """(option, the words that follow it) of the option of q that a button's name starts with;
        Orca may end a name with a full stop of its own."""
        if name.endswith("."):
            name = name[:-1]
        for option in sorted(self.options(q), key=len, reverse=True):
            if name == option or name.startswith(option + ", "):
                return option, name[len(option) + 2:]
            if option.endswith(".") and name.startswith(option[:-1]) and name[len(option) - 1:] in ("", "."):
                return option, ""
        return None, None

    def twins(self, q):
        """Whether two options of q differ only in signs, blanks or case."""
        options = self.options(q)
        return any(sound_alike(a, b) for a in options for b in options)

    def phrase(self, q, option):
        """The sentence completed with `option`: the gap and the one character after it give way to it."""
        text = self.questions[q]["text"]
        gap = text.find("_")
        if gap < 0:
            gap = len(text)
        after = gap
        while after < len(text) and text[after] == "_":
            after += 1
        return heard(text[:gap] + " " + option + " " + text[after + 1:])


class Ear:
    """Presses keys and listens to Orca; keeps the transcript of the run."""

    def __init__(self, orca, env):
        self.orca = orca
        self.env = env
        self.words = orca.words
        self.transcript = []

    def text_box(self, name):
        """What Orca says of a read-only text box of that name."""
        return f"{name} {self.words['read_only']} {self.words['text']}"

    def press(self, key, *expected, patterns=(), until=None, timeout=10.0):
        """Presses `key`, waits until Orca has said every fragment of `expected`,
        matched every regular expression of `patterns` and said what until(said)
        checks, and returns what it said."""
        for attempt in range(1, ALT_TRIES + 1):
            start = self.orca.poll()
            # Held as a hand holds a key: a bare Alt pressed and let go at once
            # passes the menu bar by while Orca and the bus handle it.
            subprocess.run(["xdotool", "key", "--delay", str(KEY_HOLD_MS * 2), key], env=self.env, check=True)
            # Qt's menu bar forgets a pressed Alt when any other key or a
            # change of focus reaches the program before the Alt is let go,
            # and a key that comes while the menu bar is open may close it;
            # Qt's accessibility bridge hands each key on only once the
            # screen reader has answered for it, 100 ms at most. On a busy
            # machine a late key so made an Alt open nothing, or close the
            # menu bar again at once. Either leaves things as before the
            # Alt, so it is pressed again; any other key, or an Alt whose
            # menu Orca heard stay open, fails here. (What Orca still says
            # of the step before may come in between.)
            try:
                said = self.listen(key, start, expected, patterns, timeout, until)
            except NotHeard:
                if key != "alt" or attempt == ALT_TRIES:
                    raise
                print(f"note: Orca did not say the menu's item after Alt; pressed again, try {attempt + 1} of "
                      f"{ALT_TRIES}", file=sys.stderr)
                continue
            heard = self.orca.said_since(start)
            if key != "alt" or not expected or attempt == ALT_TRIES or plain(expected[0]) in plain(heard[-1]):
                return said
            print(f"note: the menu bar closed again at once ({heard[-1][:60]!r} after {expected[0]!r}); Alt "
                  f"pressed again, try {attempt + 1} of {ALT_TRIES}", file=sys.stderr)
        return said

    def listen(self, what, start, expected=(), patterns=(), timeout=10.0, until=None):
        """Waits for what a step needs to hear. until(said) raises NotHeard
        while what it checks has not all been said: on a busy machine the
        rest of a page may come a second after its first line. The caller
        checks what was said once more when it has settled."""
        deadline = time.monotonic() + timeout

        def missing():
            said = plain(" ".join(self.orca.since(start)))
            return [f for f in expected if plain(f) not in said] + [p for p in patterns if not re.search(p, said)]

        def unheard():
            if missing():
                return True
            if until is None:
                return False
            self.last_utterances = [plain(u) for u in self.orca.said_since(start)]
            try:
                until(plain(" ".join(self.orca.since(start))))
            except NotHeard:
                return True
            return False

        while unheard() and time.monotonic() < deadline:
            time.sleep(0.05)
        utterances = self.orca.settle(start)
        self.transcript.append((what, self.orca.said_since(start)))
        lacking = missing()
        if lacking:
            raise NotHeard(f"after {what}: Orca did not say {lacking}")
        self.last_utterances = [plain(u) for u in self.orca.said_since(start)]
        return plain(" ".join(utterances))

    def once_and_whole(self, what, text):
        """The text was said once, and no first screen line of it before or after."""
        whole = sum(1 for u in self.last_utterances if text in (u, u.rstrip(".")) or u.rstrip(".") == text.rstrip("."))
        if whole != 1:
            raise NotHeard(f"after {what}: {text!r} was said {whole} times in {self.last_utterances}")
        for utterance in self.last_utterances:
            bare = utterance.rstrip(".")
            if 1 < len(bare) < len(text) and text.startswith(bare) and text[len(bare)] in " -":
                raise NotHeard(f"after {what}: a piece of {text!r} was said on its own: {utterance!r}")

    def condensed(self, last=None):
        steps = self.transcript if last is None else self.transcript[-last:]
        return "\n".join(f"  {key:>10} -> {' | '.join(said) if said else '(nothing)'}" for key, said in steps)


def radio_heard(bank, ear, q, said):
    """(slot, option text, marked, the words after the option) of the option button whose name Orca said."""
    words = ear.words
    state = rf"(?:(?P<off>{re.escape(words['not_selected'])})|(?<!\w){re.escape(words['selected'])})"
    match = re.search(rf"Отговор ([A-E]): (.*?)\.? {state} {re.escape(words['radio'])}", said)
    if not match:
        raise NotHeard(f"no option button's name in {said!r}")
    name = match.group(2)
    text, after = bank.option_named(q, name)
    if text is None:
        raise NotHeard(f"option button {match.group(1)}: {name!r} is no whole option of the question")
    # Orca says whether the button is selected; the program's words never say it again.
    heard = re.findall(r"\w+", match.group(0).lower())
    if sum(heard.count(word) for word in ("избран", "неизбран", "selected")) != 1:
        raise NotHeard(f"option button {match.group(1)}: its state was said more than once in {match.group(0)!r}")
    return match.group(1), text, match.group("off") is None, after


def press_radio(bank, ear, q, key, *expected, patterns=()):
    """Presses `key` and returns the option button it took Orca to, as radio_heard tells it."""
    return radio_heard(bank, ear, q, ear.press(key, *expected, patterns=patterns,
                                               until=lambda said: radio_heard(bank, ear, q, said)))


def answering_page(bank, ear, key, row, answered, marked=None, end=None):
    """Turns to `row` by `key` and checks what the page says; returns the question heard."""
    rows = bank.rows
    place = f"Въпрос {row + 1} от {rows}" if end is None else f"{end}. Въпрос {row + 1} от {rows}"

    def heard(said):
        return page_heard(bank, ear, key, row, answered, marked, said)
    return heard(ear.press(key, ear.text_box(place), until=heard))


def page_heard(bank, ear, key, row, answered, marked, said):
    rows = bank.rows
    q = bank.question_in(said)
    if q is None:
        raise NotHeard(f"after {key}: no question of the bank was said whole in {said!r}")
    ear.once_and_whole(key, bank.text(q))
    expected = [f"{len(bank.questions[q]['options'])} отговора", counted(answered, rows)]
    expected.append("Без отговор" if marked is None else f": {marked}")
    lacking = [f for f in expected if f not in said]
    if lacking:
        raise NotHeard(f"page {row + 1}: Orca did not say {lacking} in {said!r}")
    if ("image" in bank.questions[q]) != ("Чертеж към въпроса" in said):
        raise NotHeard(f"page {row + 1}: the figure was {'not ' if 'image' in bank.questions[q] else ''}"
                       f"announced in {said!r}")
    # The author's words for the figure let a pupil who cannot see it solve the question.
    words = heard(bank.questions[q].get("image_description", ""))
    if words and words not in said:
        raise NotHeard(f"page {row + 1}: Orca did not say the figure's description {words!r} in {said!r}")
    # The mark and the count come before the figure, the longest of a page's words.
    if "image" in bank.questions[q] and said.find("Чертеж към въпроса") < said.find(counted(answered, rows)):
        raise NotHeard(f"page {row + 1}: the figure was said before the count in {said!r}")
    return q


def hear_options(bank, ear, q):
    """Tabs through the option boxes into the group and arrows through it: slot -> text, all heard whole,
    options that sound alike told apart."""
    boxes = {}
    text_box = re.escape(f"{ear.words['read_only']} {ear.words['text']}")
    radio = ear.words["radio"]

    def box_or_button(said):
        """The option box and the option it shows, or None at the option buttons."""
        if radio in said:
            radio_heard(bank, ear, q, said)
            return None
        box = re.search(rf"Отговор ([A-E]) {text_box}", said)
        if not box:
            return None
        heard = [o for o in bank.options(q) if o in said[box.end():]]
        if not heard:
            raise NotHeard(f"text box 'Отговор {box.group(1)}': no whole option in {said!r}")
        return box.group(1), max(heard, key=len)

    for _ in range(8):
        said = ear.press("Tab", patterns=[rf"{text_box}|{re.escape(radio)}"], until=box_or_button)
        if radio in said:
            break
        box = box_or_button(said)
        if box:
            boxes[box[0]] = box[1]
            ear.once_and_whole("Tab", boxes[box[0]])
    else:
        raise NotHeard("Tab never reached the option buttons")
    slot, text, _, after = radio_heard(bank, ear, q, said)
    radios = {slot: text}
    names = {slot: f"{text}, {after}" if after else text}
    # The group takes the focus where it last had it: right to the last
    # option, then left to the first.
    last = SLOTS[len(bank.options(q)) - 1]
    steps = ["Right"] * (SLOTS.index(last) - SLOTS.index(slot)) + ["Left"] * SLOTS.index(last)
    for key in steps if slot != "A" else steps[: SLOTS.index(last)]:
        slot, text, marked, after = press_radio(bank, ear, q, key, patterns=[re.escape(radio)])
        if marked:
            raise NotHeard(f"{key} marked option {slot} of a question without an answer")
        radios[slot] = text
        names[slot] = f"{text}, {after}" if after else text
    if sorted(radios.values()) != sorted(bank.options(q)):
        raise NotHeard(f"the option buttons said {radios}, the question's options are {bank.options(q)}")
    # Options a spelling question tells apart by a hyphen, a blank or a capital
    # are heard apart: what the program adds spells the difference out.
    for a in radios:
        for b in radios:
            if a < b and sound_alike(radios[a], radios[b]) and hearable(names[a]) == hearable(names[b]):
                raise NotHeard(f"options {a} and {b} sound the same: {names[a]!r}, {names[b]!r}")
    for slot, text in boxes.items():
        if radios.get(slot) != text:
            raise NotHeard(f"slot {slot}: the text box said {text!r}, the button {radios.get(slot)!r}")
    return radios


def review_page(bank, said, row, q, chosen, copy, score=None):
    rows = bank.rows
    lacking = [] if f"Въпрос {row + 1} от {rows}" in said else [f"Въпрос {row + 1} от {rows}"]
    right = chosen == bank.key(q)
    mark = re.search(rf"Избран Отговор [A-E]: {re.escape(chosen)}((?:, [^.]*?)?), (верен|грешен)", said)
    if not mark or mark.group(2) != ("верен" if right else "грешен"):
        lacking.append(f"Избран Отговор ?: {chosen}, {'верен' if right else 'грешен'}")
    key = re.search(rf"Верен Отговор [A-E]: {re.escape(bank.key(q))}((?:, [^.]*?)?)(?:\.|$)", said)
    if not right and not key:
        lacking.append(f"Верен Отговор ?: {bank.key(q)}")
    if mark and key and sound_alike(chosen, bank.key(q)) and \
            hearable(chosen + mark.group(1)) == hearable(bank.key(q) + key.group(1)):
        raise NotHeard(f"review page {row + 1}: the chosen and the right option sound the same in {said!r}")
    # The score and the verdict stay within reach on every review page.
    if score is not None and score not in said:
        lacking.append(score)
    if flag(bank.settings, 4) > 0:
        # The copy of question 1 keeps the explanation of the bank's last slot.
        lines = [] if copy else bank.questions[q].get("explanation", [])
        explanation = "Обяснение: " + heard(" ".join(lines)) if lines else "Обяснение:"
        if explanation not in said:
            lacking.append(explanation)
    if lacking:
        raise NotHeard(f"review page {row + 1}: Orca did not say {lacking} in {said!r}")


def run_whole_test(bank, ear, process):
    rows = bank.rows
    start = ear.orca.poll()
    focus_window(ear.env, process, "marvolin", 20)
    words = ear.words
    radio = re.escape(words["radio"])
    said = ear.listen("(window shown)", start, [words["frame"], ear.text_box("Описание"), plain(bank.settings[3]),
                                                 "Клавишът Tab води към въпроса"], timeout=20)
    address = re.search(rf"(\S+) {{2,}}БОЛК - Марволин {words['frame']}", " ".join(ear.orca.since(start)))
    if not address:
        raise NotHeard(f"the window's name was not said: {said!r}")
    phrase_mode = flag(bank.settings, 0) == 1

    # Forward through the test: each option heard whole, then one marked by its digit.
    choices = []
    for row in range(rows):
        # At the start the focus is in the description, which keeps Page Down
        # for its own long text; Tab leaves it for the question.
        q = answering_page(bank, ear, "Tab" if row == 0 else "Next", row, answered=row)
        if row == 0:
            # A page key at the first question says so; a digit beyond the
            # question's options says that it has none such.
            answering_page(bank, ear, "Prior", 0, answered=0, end="Първи въпрос")
            options = len(bank.questions[q]["options"])
            if options < 5:
                ear.press(str(options + 1), f"Въпросът няма отговор {SLOTS[options]}")
            # F1 says the keys.
            ear.press("F1", "Клавиши: Page Down", f"Въпрос 1 от {rows}")
        radios = hear_options(bank, ear, q)
        earlier = [text for question, text in choices if question == q]
        others = [text for text in radios.values() if text != bank.key(q)]
        if earlier:
            # The same question twice, answered differently: the guessing check says so.
            chosen = next(text for text in radios.values() if text != earlier[0])
        else:
            twins = [text for text in others if sound_alike(text, bank.key(q))]
            chosen = (twins or others)[0] if row in (0, 3) else bank.key(q)
        slot = next(s for s, text in radios.items() if text == chosen)
        expected = [f"Отговор {slot}: {chosen}", counted(row + 1, rows)]
        if phrase_mode:
            expected.append(bank.phrase(q, chosen))
        press_radio(bank, ear, q, str(SLOTS.index(slot) + 1), *expected)
        choices.append((q, chosen))
    answering_page(bank, ear, "Next", rows - 1, answered=rows, marked=choices[-1][1], end="Последен въпрос")

    # Back two pages: each says its mark; on the second Space marks another
    # option, and the count, already full, is not said again.
    for row in (rows - 2, rows - 3):
        q, chosen = choices[row]
        answering_page(bank, ear, "Prior", row, answered=rows, marked=chosen)
    q, chosen = choices[rows - 3]
    for _ in range(8):
        said = ear.press("Tab", patterns=[rf"{words['text']}|{radio}"],
                         until=lambda said: radio_heard(bank, ear, q, said) if words["radio"] in said else None)
        if words["radio"] in said:
            break
    slot, text, marked, _ = radio_heard(bank, ear, q, said)
    if marked != (text == chosen):
        raise NotHeard(f"option {slot} {text!r} was said {'' if marked else 'not '}marked; the mark is on {chosen!r}")
    key = "Right" if slot != SLOTS[len(bank.options(q)) - 1] else "Left"
    slot, other, marked, _ = press_radio(bank, ear, q, key, patterns=[radio])
    if other == chosen:
        press_radio(bank, ear, q, key, patterns=[radio])
        slot, other, marked, _ = press_radio(bank, ear, q, key, patterns=[radio])
    expected = [f"Отговор {slot}: {other}"] + ([bank.phrase(q, other)] if phrase_mode else [])

    def marked_by_space(said):
        if radio_heard(bank, ear, q, said)[2] is not True:
            raise NotHeard(f"Space did not mark option {slot}: {said!r}")
    marked_by_space(ear.press("space", *expected, until=marked_by_space))
    if "Въведени отговори" in plain(" ".join(ear.transcript[-1][1])):
        raise NotHeard("the count was said again for a question that already had an answer")
    choices[rows - 3] = (q, other)

    # The evaluation, from its button by Enter: the score and the verdict, then the first page.
    for _ in range(6):
        said = ear.press("Tab", patterns=[rf"{re.escape(words['button'])}|{words['text']}"])
        if f"Оценяване {words['button']}" in said:
            break
    else:
        raise NotHeard("Tab never reached 'Оценяване'")
    correct = sum(1 for q, chosen in choices if chosen == bank.key(q))
    percent = correct * 100 // rows
    score = f"Резултат: {correct} от {rows}, {percent} {'процент' if percent == 1 else 'процента'}"
    expected = [score, f"Въпрос 1 от {rows}"]
    if flag(bank.settings, 2) > 0:
        first = [chosen for q, chosen in choices if q == 0]
        verdict = "Проверка - Да" if len(set(first)) == 1 else "Вероятно!"
        score += f". Проверка за налучкване: {verdict}"
        expected[0] = score
    copies = {row for row, (q, _) in enumerate(choices) if bank.guessing and q == 0 and row != rows - 1}
    said = ear.press("Return", *expected,
                     until=lambda said: review_page(bank, said, 0, choices[0][0], choices[0][1], 0 in copies))
    if said.find(score) > said.find(f"Въпрос 1 от {rows}"):
        raise NotHeard(f"the score came after the first review page: {said!r}")
    review_page(bank, said, 0, choices[0][0], choices[0][1], 0 in copies)

    # Review pages, where the test offers them; else Page Down turns nothing.
    if flag(bank.settings, 5) == 1:
        def reviewed(row):
            return lambda said: review_page(bank, said, row, choices[row][0], choices[row][1], row in copies,
                                            score=score)
        for row in range(1, rows):
            reviewed(row)(ear.press("Next", f"Въпрос {row + 1} от {rows}", until=reviewed(row)))
        ear.press("Next", f"Последен въпрос. Въпрос {rows} от {rows}")
        reviewed(rows - 2)(ear.press("Prior", f"Въпрос {rows - 1} от {rows}", until=reviewed(rows - 2)))
    else:
        said = ear.press("Next", "Прегледът няма други страници")
        if "Въпрос 2" in said:
            raise NotHeard(f"review turned a page in a test without review paging: {said!r}")
    heard_signs(bank, ear)

    # The menu, by Alt and the arrows: the author's message, then the end.
    ear.press("alt", "Изход")
    ear.press("Right", "Автор")
    said = ear.press("Return", ear.text_box("Автор"), f"За повече информация посетете {address.group(1)}.")
    if "Обяснение: За повече" in said:
        raise NotHeard(f"the author's message was called an explanation: {said!r}")
    ear.press("alt", "Изход")
    subprocess.run(["xdotool", "key", "--delay", str(KEY_HOLD_MS * 2), "Return"], env=ear.env, check=True)
    ear.transcript.append(("Return", ["(the program ends)"]))
    try:
        wait_for("marvolin to end after 'Изход'", lambda: process.poll() is not None, timeout=10)
    except TimeoutError as error:
        raise NotHeard(str(error)) from None
    if process.returncode != 0:
        raise NotHeard(f"marvolin ended with exit code {process.returncode} after 'Изход'")
    check_voice(ear.orca, rows)
    return f"{rows} pages answered and heard, {score!r}"


def heard_signs(bank, ear):
    """The gap, units, degrees and fractions of the bank's questions were said in words."""
    said = plain(" ".join(" ".join(words) for _, words in ear.transcript))
    texts = " ".join(q["text"] + " " + " ".join(q["options"]) for q in bank.questions)
    for sign, words in ((r"___", "празно място"), (r"\d ?°", "градус"), (r"\d ?см\b", "сантимет"),
                        (r"\d/\d", "върху")):
        if re.search(sign, texts) and words not in said:
            raise NotHeard(f"the bank's {sign!r} was never said as {words!r}")


def check_voice(orca, rows):
    """espeak-ng spoke the program's texts, on a Bulgarian desktop in its Bulgarian voice; the text
    boxes asked Orca for Bulgarian in every language."""
    spoken = orca.spoken_by_espeak()
    ours = [(text, voice, samples) for text, voice, samples in spoken if f"от {rows}" in text]
    if not ours:
        raise NotHeard(f"espeak-ng was given none of the program's texts; it was given {spoken[-5:]}")
    silent = [text for text, _, samples in ours if samples == 0]
    if silent:
        raise NotHeard(f"espeak-ng made no sound of {silent[:3]}")
    if orca.language == "bg":
        other = {voice for _, voice, _ in ours if not (voice or "").startswith("bg")}
        if other:
            raise NotHeard(f"the program's texts were read in the voices {other}, not espeak-ng's Bulgarian")
    if "bg" not in orca.languages_asked_for():
        raise NotHeard("no text box asked Orca for Bulgarian")


def bulgarian_voice_writes_sound(folder):
    """espeak-ng's Bulgarian voice is there and makes sound: it writes a few words to a file."""
    wav = Path(folder) / "bulgarian.wav"
    subprocess.run(["espeak-ng", "-v", "bg", "-w", str(wav), "Въпрос 1 от 21"], check=True, capture_output=True)
    if wav.stat().st_size < 10000:
        raise NotHeard(f"espeak-ng's Bulgarian voice wrote only {wav.stat().st_size} bytes of sound")


def main():
    # Stopped from outside (a test runner's timeout), it still stops what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped from outside"))
    parser = argparse.ArgumentParser(description="A whole run of a test under Orca, by keys alone.")
    parser.add_argument("program")
    parser.add_argument("bank_folder")
    parser.add_argument("--language", choices=sorted(LANGUAGES), default="C",
                        help="the desktop's language, which Orca speaks in")
    arguments = parser.parse_args()
    bank = Bank(arguments.bank_folder)
    with DesktopSession() as session, tempfile.TemporaryDirectory(prefix="marvolin-orca-") as folder:
        orca = Orca(session, folder, arguments.language)
        ear = Ear(orca, session.env)
        try:
            bulgarian_voice_writes_sound(folder)
            orca.start()
            process = session.start_program([arguments.program])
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
