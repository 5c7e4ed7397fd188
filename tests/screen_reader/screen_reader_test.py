#!/usr/bin/python3
"""A whole run of a test, taken only as a screen reader's user takes it.

    screen_reader_test.py <marvolin> <bank folder>

The program runs under a private X server and accessibility bus. Every control
is found by its role and the name or description a screen reader announces,
read through the accessibility interface and driven by its actions; nothing
looks at pixels or at the program's insides. The bank folder is the one built
into the program: it tells which option is right, so that the score and the
review can be checked against the examinee's own choices.
"""

import re
import signal
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from bank_file import BankFile, flag, plain, spoken  # noqa: E402
from desktop_session import DesktopSession, wait_for  # noqa: E402

SLOTS = "ABCDE"
# Every row is answered, so the verdict only compares the two answers.
SAME_ANSWERS, DIFFERENT_ANSWERS = "Проверка - Да", "Вероятно!"
FIGURE_NAMES = ("Чертеж към въпроса", "Няма чертеж")


class Heard(AssertionError):
    """What the screen reader said was not what the examinee needed to hear."""




# What a text box of an option adds in review, after the words that tell apart
# options that sound alike.
BOX_MEANINGS = ("избран, верен", "избран, грешен", "верен отговор", "избран")
# The description box is named for what it holds.
DESCRIPTION_NAMES = ("Описание", "Обяснение", "Автор")


def meaning_of(description):
    """A text box's description less the words that tell its option from a twin."""
    description = plain(description)
    return next((m for m in BOX_MEANINGS if description == m or description.endswith(". " + m)), "")


def as_read(text):
    """A question's or an option's text as its box gives it: its signs and point names in words, where it has any."""
    said = spoken(plain(text))
    return said if said != plain(text) else text


class Bank(BankFile):
    def question(self, text):
        """Index of the question whose text is shown; the copy of question 1 reads as question 1."""
        for index, question in enumerate(self.questions):
            if plain(as_read(question["text"])) == plain(text):
                return index
        raise Heard(f"text box 'Въпрос': heard {text!r}, which is no question of the bank")

    def figure(self, index):
        """What the figure box says: whether there is a figure, and the author's words for it."""
        question = self.questions[index]
        if not question.get("image"):
            return (FIGURE_NAMES[1], "")
        return (FIGURE_NAMES[0], spoken(question.get("image_description", "")))

    def key(self, index):
        question = self.questions[index]
        return as_read(question["options"][question["correct"] - 1])


class Screen:
    """The window as an assistive client sees it."""

    def __init__(self, pyatspi, frame):
        self.at = pyatspi
        self.frame = frame
        # The window gives a control a new accessible object when it presents
        # it anew, so the controls are looked up again at every look.
        # What the change events announced: (description, name) of each
        # renamed control, (name, description) of each re-described one.
        self.names_heard = []
        self.descriptions_heard = []
        registry = pyatspi.Registry
        registry.registerEventListener(self._name_changed, "object:property-change:accessible-name")
        registry.registerEventListener(self._description_changed, "object:property-change:accessible-description")

    def _name_changed(self, event):
        self.names_heard.append((event.source.description, event.source.name))

    def _description_changed(self, event):
        self.descriptions_heard.append((event.source.name, event.source.description))

    def wait(self, what, probe, timeout=10.0):
        """Polls probe(), letting the bus deliver its events in between."""
        from gi.repository import GLib

        context = GLib.MainContext.default()

        def pumped():
            while context.pending():
                context.iteration(False)
            try:
                return probe()
            except GLib.Error:
                # A control presented anew has a new accessible object; the
                # old one, still in hand, is gone: look again.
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
            # A text box's scroll bars and a menu's items say nothing here.
            if child.getRole() not in (self.at.ROLE_TEXT, self.at.ROLE_SCROLL_BAR):
                yield from self._walk(child)

    def has(self, node, state):
        return node.getState().contains(state)

    def look(self):
        """The shown controls, each read once: (node, role, name, description)."""
        nodes = list(self._walk(self.frame))
        return [(n, n.getRole(), n.name, n.description) for n in nodes if self.has(n, self.at.STATE_SHOWING)]

    def shown(self, role, seen=None):
        return [c for c in (seen or self.look()) if c[1] == role]

    def find(self, role, name=None, description=None, seen=None):
        shown = self.shown(role, seen)
        for node, _, node_name, node_description in shown:
            if (name is None or node_name == name) and (description is None or node_description == description):
                return node
        wanted = f"named {name!r}" if name is not None else f"described as {description!r}"
        heard = ", ".join(f"{c[2]!r} described as {c[3]!r}" for c in shown) or "none"
        raise Heard(f"no {role_name(role)} {wanted} is shown; the {role_name(role)}s heard: {heard}")

    def label(self, role_description):
        return self.find(self.at.ROLE_LABEL, description=role_description)

    def text(self, name):
        return read(self.find(self.at.ROLE_TEXT, name=name))

    def act(self, node, *wanted):
        actions = node.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        for i, name in enumerate(names):
            if name.lower() in wanted:
                actions.doAction(i)
                return
        raise Heard(f"{node.getRoleName()} {node.name!r} offers no {'/'.join(wanted)}, only {names}")

    def press(self, name):
        self.act(self.find(self.at.ROLE_PUSH_BUTTON, name=name), "press", "click")

    def menu_item(self, name):
        bars = [n for n in self.frame if n is not None and n.getRole() == self.at.ROLE_MENU_BAR]
        if not bars:
            raise Heard("the window offers no menu bar")
        items = [item for item in bars[0] if item is not None]
        for item in items:
            if item.name == name:
                return item
        raise Heard(f"menu bar: no item {name!r}; heard {[item.name for item in items]}")


def read(text_box):
    return text_box.queryText().getText(0, -1)


def role_name(role):
    from gi.repository import Atspi

    return Atspi.role_get_name(role)


def expect_name(node, expected, control):
    if node.name != expected:
        raise Heard(f"{control}: heard {node.name!r}, expected {expected!r}")


class Page:
    """One row of the test as heard: the question, the options by slot and what the controls say."""

    def __init__(self, screen, bank):
        at = screen.at
        seen = screen.look()
        # The question box says the page's place, "Въпрос 3 от 21", after the
        # score on the page the evaluation shows first.
        boxes = [c for c in screen.shown(at.ROLE_TEXT, seen) if re.search(r"Въпрос \d+ от \d+$", c[2])]
        if not boxes:
            raise Heard("no text box says 'Въпрос <n> от <N>'")
        self.position = boxes[0][2]
        self.question = bank.question(read(boxes[0][0]))
        self.options = {}
        self.box_meanings = {}
        for box, _, name, description in screen.shown(at.ROLE_TEXT, seen):
            if name.startswith("Отговор ") and name[-1] in SLOTS:
                self.options[name[-1]] = read(box).rstrip("\n")
                self.box_meanings[name[-1]] = description
        # An option button says its slot and its whole option, "Отговор C: <text>", and
        # what tells it from a twin that sounds the same; its checked state says the mark.
        radios = [c for c in screen.shown(at.ROLE_RADIO_BUTTON, seen) if c[2].startswith("Отговор ")]
        self.buttons = {c[2][8]: c[0] for c in radios}
        self.button_names = {c[2][8]: c[2] for c in radios}
        self.checked = [slot for slot, b in self.buttons.items() if screen.has(b, at.STATE_CHECKED)]
        self.meanings = {c[2][8]: c[3] for c in radios}
        self.strip = [c[3] for c in screen.shown(at.ROLE_FILLER, seen) if c[2] == "Въведен отговор"]
        # A picture box without a picture is announced as a label.
        self.figure = [(c[2], c[3]) for c in seen if c[2] in FIGURE_NAMES and c[1] in (at.ROLE_IMAGE, at.ROLE_LABEL)]
        boxes = [c for c in screen.shown(at.ROLE_TEXT, seen) if c[2] in DESCRIPTION_NAMES]
        if not boxes:
            raise Heard(f"no text box named one of {DESCRIPTION_NAMES}")
        self.description_name = boxes[0][2]
        self.description = read(boxes[0][0]).rstrip("\n")
        if not self.strip or not self.figure:
            raise Heard(f"no strip 'Въведен отговор' or no figure box named {FIGURE_NAMES} is shown")
        self.strip, self.figure = self.strip[0], self.figure[0]

    def slot_of(self, text):
        return next((slot for slot, shown in self.options.items() if shown == text), None)

    def heard(self):
        return (f"question {self.question + 1}, options {self.options}, checked {self.checked}, "
                f"option descriptions {self.meanings}, strip {self.strip!r}, figure {self.figure!r}")


def expect_page(screen, bank, what, check):
    """Waits for the page to read as `check` wants; check returns a complaint or None."""
    from gi.repository import GLib

    last = ["nothing was read"]

    def probe():
        try:
            page = Page(screen, bank)
        except GLib.Error as gone:
            last[0] = f"a control went away while it was read ({gone})"
            return None
        except Heard as unread:
            last[0] = str(unread)
            return None
        complaint = check(page)
        if complaint is None:
            return page
        last[0] = f"{complaint}; heard {page.heard()}"
        return None

    try:
        return screen.wait(what, probe)
    except Heard:
        raise Heard(f"{what}: {last[0]}") from None


def answering_page(bank, question=None, chosen=None):
    def check(page):
        wanted = [as_read(option) for option in bank.questions[page.question]["options"]]
        if question is not None and page.question != question:
            return f"expected question {question + 1}"
        if sorted(page.options.values()) != sorted(wanted):
            return f"text boxes 'Отговор A'..: expected the options {wanted}"
        if sorted(page.buttons) != sorted(page.options):
            return "the option buttons shown do not match the option texts shown"
        # Before the evaluation only the marked button says more, the phrase
        # or the new count: no colour means anything.
        if any(d for slot, d in page.meanings.items() if slot not in page.checked):
            return "option buttons: no colour meaning is due before the evaluation"
        if any(meaning_of(d) for d in page.box_meanings.values()):
            return "text boxes 'Отговор A'..: no colour meaning is due before the evaluation"
        for slot, name in page.button_names.items():
            whole = f"Отговор {slot}: {plain(page.options[slot])}"
            if name != whole and not name.startswith(whole + ", "):
                return f"radio button {slot}: heard the name {name!r}, expected its whole option {page.options[slot]!r}"
            if name.endswith(", избран"):
                return f"radio button {slot}: its name {name!r} repeats the checked state"
        expected_checked = [] if chosen is None else [page.slot_of(chosen)]
        if page.checked != expected_checked:
            return f"radio buttons: expected checked {expected_checked}"
        strip = "без отговор" if chosen is None else "отговорено"
        if page.strip != strip:
            return f"strip 'Въведен отговор': expected the description {strip!r}"
        figure = bank.figure(page.question)
        if page.figure != figure:
            return f"figure box: expected the name and description {figure!r}"
        return None

    return check


def review_page(bank, question, chosen, explanations):
    key = bank.key(question)

    def check(page):
        if page.question != question:
            return f"expected question {question + 1}"
        expected = {}
        for slot, text in page.options.items():
            if text == chosen:
                expected[slot] = "избран, верен" if text == key else "избран, грешен"
            elif text == key and chosen is not None:
                expected[slot] = "верен отговор"
            else:
                expected[slot] = ""
        # A button's checked state says the mark; its description only the verdict.
        buttons = {slot: m.removeprefix("избран, ") for slot, m in expected.items()}
        if page.meanings != buttons:
            return f"radio buttons: expected the descriptions {buttons}"
        # The disabled buttons take no focus; the text boxes that Tab reaches say
        # the same, the mark in words, after what tells apart twins.
        box_meanings = {slot: meaning_of(d) for slot, d in page.box_meanings.items()}
        if box_meanings != expected:
            return f"text boxes 'Отговор A'..: expected the descriptions {expected}, heard {page.box_meanings}"
        if page.checked != ([] if chosen is None else [page.slot_of(chosen)]):
            return "radio buttons: the chosen option is not the checked one"
        strip = "без отговор" if chosen is None else ("верен" if chosen == key else "грешен")
        if page.strip != strip:
            return f"strip 'Въведен отговор': expected the description {strip!r}"
        lines = bank.questions[question].get("explanation", []) if explanations else []
        text = "Няма въведен отговор!" if chosen is None else "\n".join(lines)
        if page.description != text:
            return f"text box 'Обяснение': expected {text!r}, heard {page.description!r}"
        if page.description_name != "Обяснение":
            return f"the explanation box is named {page.description_name!r}, not 'Обяснение'"
        return None

    return check


def main():
    # Stopped from outside (a test runner's timeout), it still stops what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped from outside"))
    program, bank_folder = sys.argv[1], sys.argv[2]
    bank = Bank(bank_folder)
    with DesktopSession() as session:
        session.use_here()
        import pyatspi  # only now: it connects to the bus it finds in the environment

        process = session.start_program([program])
        try:
            summary = run_whole_test(pyatspi, process, bank)
        except BaseException:
            print("--- the program's output ---\n" + session.program_output(), file=sys.stderr)
            raise
    print(f"passed: {summary}")


def find_window(pyatspi, process):
    def window():
        if process.poll() is not None:
            raise Heard(f"marvolin ended before its window appeared (exit code {process.returncode})")
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != process.pid:
                continue
            for child in app:
                if child is not None and child.getRole() == pyatspi.ROLE_FRAME:
                    return child
        return None

    try:
        return wait_for("the window of marvolin on the accessibility bus", window, timeout=20)
    except TimeoutError as error:
        raise Heard(str(error)) from None


def run_whole_test(pyatspi, process, bank):
    screen = Screen(pyatspi, find_window(pyatspi, process))
    rows = bank.rows
    counter = "Брой въведени отговори"

    expect_name(screen.label("Заглавие на теста"), bank.settings[3], "label 'Заглавие на теста'")
    expect_name(screen.label(counter), f"Въведени отговори: 0/{rows}", f"label {counter!r}")
    expect_name(screen.label("Резултат"), "Резултат: ", "label 'Резултат'")

    # Forward through the test, marking every row: the key, except on two rows.
    choices = []
    for row in range(rows):
        if row > 0:
            screen.press("Напред")
        page = expect_page(screen, bank, f"row {row + 1} after 'Напред'", answering_page(bank))
        earlier = [text for q, text in choices if q == page.question]
        if earlier:
            chosen = earlier[0]
        elif row in (0, 3):
            chosen = next(text for text in page.options.values() if text != bank.key(page.question))
        else:
            chosen = bank.key(page.question)
        choices.append((page.question, chosen))
        screen.act(page.buttons[page.slot_of(chosen)], "toggle", "click", "press")
        expect_page(screen, bank, f"row {row + 1} after marking {chosen!r}",
                    answering_page(bank, page.question, chosen))
        caption = f"Въведени отговори: {row + 1}/{rows}"
        screen.wait(f"label {counter!r} to say {caption!r}", lambda: screen.label(counter).name == caption)
        if (counter, caption) not in screen.names_heard:
            raise Heard(f"label {counter!r}: no name-changed event announced {caption!r}; "
                        f"events heard: {screen.names_heard[-5:]}")
        if ("Въведен отговор", "отговорено") not in screen.descriptions_heard:
            raise Heard("strip 'Въведен отговор': no description-changed event announced 'отговорено'; "
                        f"events heard: {screen.descriptions_heard[-5:]}")
        screen.descriptions_heard.clear()

    # Back over the last rows: each keeps its mark; one answer is changed.
    for row in range(rows - 2, rows - 5, -1):
        screen.press("Назад")
        question, chosen = choices[row]
        page = expect_page(screen, bank, f"row {row + 1} after 'Назад'", answering_page(bank, question, chosen))
        if row == rows - 3:
            other = next(text for text in page.options.values() if text != chosen)
            screen.act(page.buttons[page.slot_of(other)], "toggle", "click", "press")
            choices[row] = (question, other)
            expect_page(screen, bank, f"row {row + 1} after changing to {other!r}",
                        answering_page(bank, question, other))
    expect_name(screen.label(counter), f"Въведени отговори: {rows}/{rows}", f"label {counter!r}")

    # Evaluation: the score and the guessing verdict are heard.
    screen.press("Оценяване")
    correct = sum(1 for question, chosen in choices if chosen == bank.key(question))
    score = f"Резултат: {correct}/{rows} = {correct * 100 // rows}%"
    screen.wait(f"label 'Резултат' to say {score!r}", lambda: screen.label("Резултат").name == score)
    if ("Резултат", score) not in screen.names_heard:
        raise Heard(f"label 'Резултат': no name-changed event announced {score!r}")
    if flag(bank.settings, 2) > 0:
        last = 0 if bank.guessing else len(bank.questions) - 1
        pair = [chosen for question, chosen in choices if question == 0][:1]
        pair += [chosen for question, chosen in choices if question == last][-1:]
        verdict = SAME_ANSWERS if pair[0] == pair[-1] else DIFFERENT_ANSWERS
        expect_name(screen.label("Проверка за налучкване"), verdict, "label 'Проверка за налучкване'")
    evaluate = screen.find(pyatspi.ROLE_PUSH_BUTTON, name="Оценяване")
    if screen.has(evaluate, pyatspi.STATE_ENABLED):
        raise Heard("push button 'Оценяване' is still offered after the evaluation")

    # Review: what each option's colour means is heard, and the paging buttons
    # are offered only when the test allows paging.
    paging = flag(bank.settings, 5) == 1
    explanations = flag(bank.settings, 4) > 0
    offered = sorted(c[2] for c in screen.shown(pyatspi.ROLE_PUSH_BUTTON))
    expected_buttons = sorted(["Оценяване"] + (["Напред", "Назад"] if paging else []))
    if offered != expected_buttons:
        raise Heard(f"review: the push buttons heard are {offered}, expected {expected_buttons}")
    review_rows = list(range(rows)) + [rows - 2] if paging else [0]
    for step, row in enumerate(review_rows):
        if step > 0:
            screen.press("Напред" if row > review_rows[step - 1] else "Назад")
        question, chosen = choices[row]
        expect_page(screen, bank, f"review of row {row + 1}", review_page(bank, question, chosen, explanations))

    # The menu: the author's message, then the end of the program.
    address = screen.frame.name.split("    ")[0]
    screen.act(screen.menu_item("Автор"), "press", "click")
    message = f"За повече информация посетете {address}."
    screen.wait(f"text box 'Автор' to say {message!r}", lambda: screen.text("Автор").rstrip("\n") == message)
    screen.act(screen.menu_item("Изход"), "press", "click")
    screen.wait("marvolin to end after 'Изход'", lambda: process.poll() is not None)
    if process.returncode != 0:
        raise Heard(f"marvolin ended with exit code {process.returncode} after 'Изход'")
    return f"{rows} rows answered and heard, {score!r}, {len(review_rows)} review page(s) heard, exit code 0"


if __name__ == "__main__":
    try:
        main()
    except Heard as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
