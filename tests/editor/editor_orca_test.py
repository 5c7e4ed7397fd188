#!/usr/bin/python3
"""The editor's main path by keys alone under Orca, as a blind teacher takes it.

    editor_orca_test.py <marvolin-editor> <work folder>

Debian's screen reader Orca runs in Bulgarian on a private X server with its
own buses, the editor beside it with a new test for a folder of this run. A
question is typed key by key, its options too, one option is removed and the
key is chosen with its radio button; an option made the same as the right
one is flagged by the checks, and the check's message is heard at the field;
mended, the test is saved with Ctrl+S and the saved bank holds the question
and its key. Every step waits for what Orca says, read from its debug file:
the name and role of each control the keyboard reaches, the radio button's
state, the check's message, what saving says. The keyboard has a Bulgarian
group beside the Latin one, as a Bulgarian teacher's has, so that the keys
type Cyrillic without a change of the keyboard map under the editor.

Qt's accessibility bridge asks the registry, and through it Orca, about each
key and waits 100 ms for the answer before it passes the key on anyway
("QSpiApplication::keyEventError NoReply" in the editor's output). A busy
Orca may answer later than that; the key still arrives, in its order, so the
keys here are typed at a listener's pace, each once Orca has echoed the one
before.
"""

import json
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "screen_reader"))
from desktop_session import DesktopSession, focus_window, wait_for  # noqa: E402
from orca_session import Orca  # noqa: E402

KEY_HOLD_MS = 80
# (text, options, the right option); a test needs three questions.
QUESTIONS = [
    ("Колко е 2 + 2?", ["3", "4", "5"], 2),
    ("Колко е 3 + 3?", ["6", "7"], 1),
    ("Колко е 1 + 1?", ["1", "2", "3", "4"], 2),
]
# What Orca says of the editor's controls in Bulgarian, beyond their names.
TEXT_ROLE = "текст"
RADIO_ROLE = "радио бутон"
BUTTON_ROLE = "бутон"
SELECTED = "избран"
# What ends Orca's words for a control the keyboard reaches: its role.
CONTROL = re.compile(r"(?<!\w)(?:текст|бутон)\.?$")
SAME_AS_RIGHT = ("Отговори 1 и 2 са еднакви („2“); никой друг отговор не може да има точно текста на верния "
                 "отговор 2.")


class NotHeard(AssertionError):
    """Orca did not say what the teacher needed to hear."""


def flat(text):
    return re.sub(r"\s+", " ", text).strip()


class Ear:
    """Presses keys and listens to Orca; keeps the transcript of the run."""

    def __init__(self, orca, env):
        self.orca = orca
        self.env = env
        self.transcript = []

    def key(self, key, *expected, timeout=20.0):
        """Presses `key` and waits until Orca has said every fragment of `expected`; returns what it said."""
        start = self.orca.poll()
        subprocess.run(["xdotool", "key", "--delay", str(KEY_HOLD_MS * 2), key], env=self.env, check=True)
        return self.listen(key, start, expected, timeout)

    def listen(self, what, start, expected=(), timeout=20.0):
        deadline = time.monotonic() + timeout

        def missing():
            said = flat(" ".join(self.orca.since(start)))
            return [f for f in expected if f not in said]

        while missing() and time.monotonic() < deadline:
            time.sleep(0.05)
        utterances = self.orca.settle(start)
        self.transcript.append((what, self.orca.said_since(start)))
        lacking = missing()
        if lacking:
            raise NotHeard(f"after {what}: Orca did not say {lacking}")
        return flat(" ".join(utterances))

    def type(self, text):
        """Types `text` a character at a time, each once Orca has echoed the one before."""
        for character in text:
            start = self.orca.poll()
            subprocess.run(["xdotool", "type", "--delay", str(KEY_HOLD_MS), character], env=self.env, check=True)
            try:
                wait_for(f"Orca's echo of {character!r}", lambda s=start: self.orca.poll() > s, timeout=20)
            except TimeoutError as error:
                raise NotHeard(str(error)) from None
        self.transcript.append((f"typed {text!r}", []))

    def until(self, key, fragment, limit=14):
        """Presses `key` until Orca says `fragment`; returns what it said then. After each key it
        waits for the name of the control reached, which a busy Orca may say late."""
        for _ in range(limit):
            start = self.orca.poll()
            subprocess.run(["xdotool", "key", "--delay", str(KEY_HOLD_MS * 2), key], env=self.env, check=True)
            try:
                wait_for(f"Orca to name the control {key} reached",
                         lambda s=start: any(CONTROL.search(u) for u in self.orca.said_since(s)), timeout=20)
            except TimeoutError as error:
                raise NotHeard(str(error)) from None
            said = self.listen(key, start)
            if fragment in said:
                return said
        raise NotHeard(f"{key} never reached {fragment!r}")

    def condensed(self, last=None):
        steps = self.transcript if last is None else self.transcript[-last:]
        return "\n".join(f"  {key:>16} -> {' | '.join(said) if said else '(nothing)'}" for key, said in steps)


def bulgarian_keyboard(env):
    # A Latin group for the commands, a Bulgarian one for the words.
    subprocess.run(["setxkbmap", "-layout", "us,bg", "-variant", ",phonetic"], env=env, check=True)


def check_state(said, name, selected):
    """The radio button `name` was said with its state once, and that state."""
    match = re.search(rf"{re.escape(name)}\.? (не)?{SELECTED} {RADIO_ROLE}", said)
    if not match:
        raise NotHeard(f"the radio button {name!r} and its state were not said in {said!r}")
    if (match.group(1) is None) != selected:
        raise NotHeard(f"{name!r} was said {'not ' if selected else ''}selected: {said!r}")


def write_question(ear, text, options, right):
    """Types a question and its options into the form the keyboard is in, removes the options not
    needed and chooses the key with the arrows among the radio buttons."""
    ear.type(text)
    for option, option_text in enumerate(options, start=1):
        # Tab may pass a radio button of the group on its way.
        said = ear.until("Tab", f"Отговор {option} {TEXT_ROLE}", limit=3)
        # An option not yet written in is not a fault yet.
        if f"Отговор {option} е празен." in said:
            raise NotHeard(f"the new option {option} was said to be empty before it was left: {said!r}")
        ear.type(option_text)
        ear.key("Tab", f"Премахни отговор {option} {BUTTON_ROLE}")
    # A new question has four options; each one not needed goes by its
    # button, and the next takes its place under the keyboard.
    if len(options) < 4:
        ear.key("Tab", f"Отговор {len(options) + 1} {TEXT_ROLE}")
        ear.key("Tab", f"Премахни отговор {len(options) + 1} {BUTTON_ROLE}")
        for _ in range(4 - len(options)):
            ear.key("space")
    # The group gives the keyboard to the button that had it last; the
    # arrows move along the group and check the button they reach.
    said = ear.until("shift+Tab", RADIO_ROLE)
    at = int(re.findall(r"Верен е отговор (\d)", said)[-1])
    check_state(said, f"Верен е отговор {at}", at == 1)  # a new question's key is its first option
    if at == right:
        said = ear.key("space", SELECTED)
        check_state(said, f"Верен е отговор {at}", True)
    while at != right:
        step = 1 if right > at else -1
        at += step
        said = ear.key("Down" if step > 0 else "Up", f"Верен е отговор {at}")
        check_state(said, f"Верен е отговор {at}", True)


def make_test(ear, process, folder):
    start = ear.orca.poll()
    focus_window(ear.env, process, "the editor", 30)
    # The window, then the question's text box, where the keyboard starts;
    # a new test is not at fault before the teacher writes in it.
    said = ear.listen("(window shown)", start, ["Марволин – редактор на тестове рамка",
                                                f"Текст на въпроса: {TEXT_ROLE}"], timeout=45)
    if "е празен" in said:
        raise NotHeard(f"the new test was said to be at fault: {said!r}")
    for number, (text, options, right) in enumerate(QUESTIONS, start=1):
        if number > 1:
            # A new question after this one; the keyboard goes to its text.
            ear.key("ctrl+Return", f"Въпрос {number}")
        write_question(ear, text, options, right)

    # Option 1 made the same as the right option: the check's message is
    # said at the field as it comes.
    ear.until("shift+Tab", f"Отговор 1 {TEXT_ROLE}")
    ear.key("ctrl+a")
    start = ear.orca.poll()
    ear.type("2")
    ear.listen("(the checks)", start, [SAME_AS_RIGHT])
    # Mended, the field says no fault when the keyboard comes back to it.
    ear.key("ctrl+a")
    ear.type("1")
    ear.key("Tab", f"Премахни отговор 1 {BUTTON_ROLE}")
    said = ear.key("shift+Tab", f"Отговор 1 {TEXT_ROLE}")
    if "еднакви" in said:
        raise NotHeard(f"the mended option still says its fault: {said!r}")

    bank = folder / "bank.json"
    said = ear.key("ctrl+s", f"Тестът е записан в {folder}")
    try:
        wait_for(f"{bank} to be written", bank.exists, timeout=30)
    except TimeoutError as error:
        raise NotHeard(str(error)) from None
    saved = json.loads(bank.read_text(encoding="utf-8"))
    got = [(q["text"], q["options"], q["correct"]) for q in saved["questions"]]
    if got != [(t, o, r) for t, o, r in QUESTIONS]:
        raise NotHeard(f"the saved bank holds {got}")
    return f"{len(QUESTIONS)} questions typed, their keys chosen, a check heard and mended, saved: {said!r}"


def main():
    # Stopped from outside (a test runner's timeout), it still stops what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped from outside"))
    program, work = sys.argv[1], Path(sys.argv[2])
    work.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=work) as scratch, DesktopSession() as session:
        orca = Orca(session, scratch, "bg")
        ear = Ear(orca, session.env)
        folder = Path(scratch) / "test"
        try:
            bulgarian_keyboard(session.env)
            orca.start()
            session.env["XDG_DATA_HOME"] = str(Path(scratch) / "data")
            process = session.start_program([program, str(folder)])
            summary = make_test(ear, process, folder)
        except BaseException as failure:
            print(f"FAILED: {failure}\n--- the last keys and what Orca said ---\n{ear.condensed(last=15)}",
                  file=sys.stderr)
            print("--- Orca's output ---\n" + orca.output()[-3000:], file=sys.stderr)
            print("--- the editor's output ---\n" + session.program_output()[-4000:], file=sys.stderr)
            # Orca's whole debug file stays for a look at what it was given.
            kept = work / "orca-debug.log"
            shutil.copyfile(orca.log, kept)
            print(f"--- Orca's debug file: {kept}", file=sys.stderr)
            for copy in sorted((Path(scratch) / "data").rglob("autosave-*.json")):
                print(f"--- the editor's copy of the work ---\n{copy.read_text(encoding='utf-8')}", file=sys.stderr)
            if isinstance(failure, NotHeard):
                sys.exit(1)
            raise
    print("--- the whole path: key -> what Orca said ---")
    print(ear.condensed())
    print(f"passed: {summary}")


if __name__ == "__main__":
    main()
