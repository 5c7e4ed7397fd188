#!/usr/bin/python3
"""The editor's main path as a blind teacher takes it, through the accessibility bus.

    editor_access_test.py <marvolin-editor> <work folder>

The editor runs under a private X server and accessibility bus, with a data
folder of its own. Every control is found by its role and the name a screen
reader announces and driven through the accessibility interface: three
questions are typed, each key chosen by its radio button, a check's message
is heard at its field, and "Запиши" saves the test into the folder the
editor was started with.
"""

import json
import signal
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "screen_reader"))
from desktop_session import DesktopSession, wait_for  # noqa: E402


class Heard(AssertionError):
    """What the screen reader said was not what the teacher needed to hear."""


QUESTIONS = [
    ("Колко е 2 + 2?", ["3", "4", "5"], 2),
    ("Колко е 3 + 3?", ["6", "7"], 1),
    ("Колко е 1 + 1?", ["1", "2", "3", "4"], 2),
]


class Screen:
    def __init__(self, at, frame):
        self.at = at
        self.frame = frame

    def pump(self):
        from gi.repository import GLib

        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait(self, what, probe, timeout=15.0):
        from gi.repository import GLib

        def pumped():
            self.pump()
            try:
                return probe()
            except GLib.Error:
                return None

        try:
            return wait_for(what, pumped, timeout)
        except TimeoutError as error:
            raise Heard(str(error)) from None

    def _walk(self, node):
        for child in node:
            if child is None:
                continue
            yield child
            if child.getRole() not in (self.at.ROLE_TEXT, self.at.ROLE_SCROLL_BAR):
                yield from self._walk(child)

    def shown(self, role):
        from gi.repository import GLib

        # The window gives a control it shows anew a new accessible object; a
        # walk that meets one gone looks again.
        def walk():
            try:
                return [n for n in self._walk(self.frame)
                        if n.getRole() == role and n.getState().contains(self.at.STATE_SHOWING)]
            except GLib.Error:
                return None

        return self.wait(f"the shown controls of role {role}", walk)

    def find(self, role, name):
        def named():
            return next((node for node in self.shown(role) if node.name == name), None)

        try:
            return self.wait(f"a {role} named {name!r}", named, timeout=5.0)
        except Heard:
            heard = [n.name for n in self.shown(role)]
            raise Heard(f"no {role} named {name!r} is shown; heard {heard}") from None

    def type_into(self, name, text):
        box = self.find(self.at.ROLE_TEXT, name)
        box.queryEditableText().setTextContents(text)
        self.wait(f"text box {name!r} to hold {text!r}", lambda: self.read(name) == text)

    def option_count(self):
        return sum(1 for n in self.shown(self.at.ROLE_TEXT) if n.name.startswith("Отговор "))

    def read(self, name):
        return self.find(self.at.ROLE_TEXT, name).queryText().getText(0, -1)

    def act(self, node, *wanted):
        actions = node.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        for i, name in enumerate(names):
            if name.lower() in wanted:
                actions.doAction(i)
                return
        raise Heard(f"{node.getRoleName()} {node.name!r} offers no {'/'.join(wanted)}, only {names}")

    def press(self, name):
        self.act(self.find(self.at.ROLE_PUSH_BUTTON, name), "press", "click")


def find_window(at, process):
    def window():
        if process.poll() is not None:
            raise Heard(f"the editor ended before its window appeared (exit code {process.returncode})")
        for app in at.Registry.getDesktop(0):
            if app is None or app.get_process_id() != process.pid:
                continue
            for child in app:
                if child is not None and child.getRole() == at.ROLE_FRAME:
                    return child
        return None

    try:
        return wait_for("the editor's window on the accessibility bus", window, timeout=30)
    except TimeoutError as error:
        raise Heard(str(error)) from None


def make_test(at, screen, folder):
    for number, (text, options, right) in enumerate(QUESTIONS, start=1):
        if number > 1:
            screen.press("Нов въпрос")
            screen.wait(f"question {number} to be shown", lambda n=number: screen.find(at.ROLE_PANEL, f"Въпрос {n}"))
        screen.type_into("Текст на въпроса", text)
        for option, option_text in enumerate(options, start=1):
            screen.type_into(f"Отговор {option}", option_text)
        # A new question has four options; the ones not needed go.
        while screen.option_count() > len(options):
            count = screen.option_count()
            screen.press(f"Премахни отговор {count}")
            screen.wait(f"option {count} to go", lambda c=count: screen.option_count() == c - 1)
        screen.act(screen.find(at.ROLE_RADIO_BUTTON, f"Верен е отговор {right}"), "toggle", "click", "press")
        screen.wait(f"the radio of option {right} to be checked", lambda r=right: screen.find(
            at.ROLE_RADIO_BUTTON, f"Верен е отговор {r}").getState().contains(at.STATE_CHECKED))

    # A check's message at its field: the wrong option 1 of question 3 made the
    # same as the right option 2 is said with that option's box.
    screen.type_into("Отговор 1", "2")
    message = "никой друг отговор не може да има точно текста на верния отговор 2"
    box = screen.wait("the check's message at 'Отговор 1'", lambda: (
        lambda node: node if message in node.description else None)(screen.find(at.ROLE_TEXT, "Отговор 1")))
    if not box.description.startswith("Отговори 1 и 2 са еднакви („2“)"):
        raise Heard(f"text box 'Отговор 1': described as {box.description!r}")
    screen.type_into("Отговор 1", "1")
    screen.wait("the message to go", lambda: screen.find(at.ROLE_TEXT, "Отговор 1").description == "")

    screen.press("Запиши")
    bank = folder / "bank.json"
    wait_for(f"{bank} to be written", bank.exists, timeout=15)
    saved = json.loads(bank.read_text(encoding="utf-8"))
    got = [(q["text"], q["options"], q["correct"]) for q in saved["questions"]]
    if got != [(t, o, r) for t, o, r in QUESTIONS]:
        raise Heard(f"the saved bank holds {got}")
    title = screen.frame.name
    screen.wait("the caption to lose its unsaved mark", lambda: "*" not in screen.frame.name)
    return f"3 questions typed and saved through the bus, the check heard at its field; caption {title!r}"


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped from outside"))
    program, work = sys.argv[1], Path(sys.argv[2])
    work.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=work) as scratch, DesktopSession() as session:
        folder = Path(scratch) / "test"
        session.env["XDG_DATA_HOME"] = str(Path(scratch) / "data")
        session.use_here()
        import pyatspi  # only now: it connects to the bus it finds in the environment

        process = session.start_program([program, str(folder)])
        try:
            summary = make_test(pyatspi, Screen(pyatspi, find_window(pyatspi, process)), folder)
        except BaseException:
            print("--- the editor's output ---\n" + session.program_output(), file=sys.stderr)
            raise
    print(f"passed: {summary}")


if __name__ == "__main__":
    try:
        main()
    except Heard as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
