#!/usr/bin/python3
"""A class takes one test at once, and the teacher reads the whole class's results.

    class_results_test.py <marvolin-bank> <prebuilt programs> <bank folder> <marvolin-editor> [--pupils N]

The bank tool makes the test's Debian package with a results folder, its
teacher's secret in a profile of the run's own, and the pupils' program is
taken out of the package. N copies of it (30, a class) run at once on one
private desktop, each with a home of its own, as pupils on the computers of
a lab. Each is driven only through the accessibility bus: its name window
filled ("Ученик 07", class "7а") and started, every question answered so that
pupil n has n mod (questions + 1) right, and, once every pupil has answered,
"Оценяване" pressed on all of them in one sweep, so that all write into the
folder at nearly the same moment. Then the folder holds one result per
pupil and nothing else, no pupil's home holds an outbox or anything else,
and both `marvolin-bank results --csv` and the editor's results window (read
through the bus) give every result as checked, with each pupil's score and
each question's counts, share right and discrimination as the scripted
answers give them.
"""

import argparse
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from bank_file import BankFile, plain  # noqa: E402
from class_tables import Failed, check_pupil_rows, check_question_rows, csv_tables, headed  # noqa: E402
from editor_results import read_tables  # noqa: E402
from desktop_session import DesktopSession, wait_for  # noqa: E402

NAME = "klas"
CLASS = "7а"
# Started a few at a time, as a lab's computers come up, each batch named
# before the next starts, so that a slow bus never meets thirty new programs
# at once; the writes still come together, at the sweep of "Оценяване".
BATCH = 5
# Generous: a busy two-core machine runs thirty windows here.
DEADLINE = 120.0
RESULT_SUFFIX = ".marvolin-result"


def make_program(tool, programs, bank, folder, results):
    """The pupils' program, made with results as a teacher makes it, installed under a folder: both."""
    made = folder / "made"
    subprocess.run([tool, "make", bank, "--name", NAME, "--results", str(results), "--output", str(made), "--debian",
                    "--programs", programs], env=teacher_env(folder), check=True, capture_output=True)
    debs = list(made.glob("*.deb"))
    if len(debs) != 1:
        raise Failed(f"make wrote {debs}, not one package")
    root = folder / "root"
    subprocess.run(["dpkg-deb", "-x", str(debs[0]), str(root)], check=True)
    return root, root / "usr" / "bin" / f"marvolin-{NAME}"


def teacher_env(folder):
    return dict(os.environ, XDG_CONFIG_HOME=str(folder / "teacher"), LANG="bg_BG.UTF-8", LC_ALL="bg_BG.UTF-8")


class Pupil:
    """One pupil's computer: a home, the program, the answers the pupil means to give."""

    def __init__(self, number, bank, folder):
        self.number = number
        self.name = f"Ученик {number:02d}"
        self.home = folder / "pupils" / f"{number:02d}"
        self.right = number % (len(bank.questions) + 1)
        # The first `right` questions of the bank right; a wrong answer drawn
        # from the other options in turn, so that the distractors' counts differ.
        self.choices = {}
        for index, question in enumerate(bank.questions):
            key = question["correct"] - 1
            wrong = [option for option in range(len(question["options"])) if option != key]
            self.choices[index] = key if index < self.right else wrong[number % len(wrong)]
        self.right_on = {index: index < self.right for index in self.choices}
        self.process = None
        self.frame = None

    def environment(self):
        folders = {"HOME": "", "XDG_CONFIG_HOME": ".config", "XDG_DATA_HOME": ".local/share",
                   "XDG_CACHE_HOME": ".cache", "XDG_STATE_HOME": ".local/state"}
        env = {}
        for variable, below in folders.items():
            path = self.home / below
            path.mkdir(parents=True, exist_ok=True)
            env[variable] = str(path)
        return env


class Bus:
    """The programs as an assistive client sees them."""

    def __init__(self, pyatspi):
        self.at = pyatspi

    def application(self, process):
        for app in self.at.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == process.pid:
                    return app
            except Exception:  # an application that has ended, still listed for a moment  # noqa: BLE001
                continue
        return None

    def walk(self, node, depth=0):
        if node is None or depth > 14:
            return
        for child in node:
            if child is None:
                continue
            yield child
            if child.getRole() not in (self.at.ROLE_TEXT, self.at.ROLE_SCROLL_BAR):
                yield from self.walk(child, depth + 1)

    def shown(self, node):
        return [n for n in self.walk(node) if n.getState().contains(self.at.STATE_SHOWING)]

    def find(self, nodes, role, name):
        return next((n for n in nodes if n.getRole() == role and n.name == name), None)

    def act(self, node, *wanted):
        actions = node.queryAction()
        names = [actions.getName(i).lower() for i in range(actions.nActions)]
        for i, name in enumerate(names):
            if name in wanted:
                actions.doAction(i)
                return
        raise Failed(f"{node.getRoleName()} {node.name!r} offers no {'/'.join(wanted)}, only {names}")


def wait(what, probe, timeout=DEADLINE):
    """Waits for probe(); a control replaced while it was read is looked up again."""
    from gi.repository import GLib

    def guarded():
        try:
            return probe()
        except GLib.Error:
            return None

    return wait_for(what, guarded, timeout=timeout, interval=0.1)


def alive(pupil):
    if pupil.process.poll() is not None:
        raise Failed(f"{pupil.name}'s program ended (exit code {pupil.process.returncode})")


def name_window(bus, pupil):
    """The name window's fields and button, once the program shows them."""
    alive(pupil)
    app = bus.application(pupil.process)
    if app is None:
        return None
    nodes = bus.shown(app)
    name = bus.find(nodes, bus.at.ROLE_TEXT, "Име")
    pupil_class = bus.find(nodes, bus.at.ROLE_TEXT, "Клас")
    start = bus.find(nodes, bus.at.ROLE_PUSH_BUTTON, "Започни теста")
    return (name, pupil_class, start) if name and pupil_class and start else None


def read(text_box):
    return text_box.queryText().getText(0, -1)


def fill_name_window(bus, pupil):
    name, pupil_class, start = wait(f"{pupil.name}'s name window", lambda: name_window(bus, pupil))
    for field, text in ((name, pupil.name), (pupil_class, CLASS)):
        field.queryEditableText().setTextContents(text)
        wait(f"{pupil.name}'s field {field.name!r} to hold {text!r}", lambda f=field, t=text: read(f) == t)
    bus.act(start, "press", "click")


class Page:
    """A question of the test as heard: its place, which question, its option buttons."""

    def __init__(self, bus, bank, frame):
        nodes = bus.shown(frame)
        self.nodes = nodes
        boxes = [n for n in nodes if n.getRole() == bus.at.ROLE_TEXT and re.search(r"Въпрос \d+ от \d+$", n.name)]
        if not boxes:
            raise LookupError("no text box says 'Въпрос <n> от <N>'")
        self.position = re.search(r"Въпрос (\d+) от (\d+)$", boxes[0].name).groups()
        text = plain(read(boxes[0]))
        self.question = next((i for i, q in enumerate(bank.questions) if plain(q["text"]) == text), None)
        if self.question is None:
            raise LookupError(f"the question box reads {text!r}, no question of the bank")
        self.buttons = {}
        for node in nodes:
            if node.getRole() == bus.at.ROLE_RADIO_BUTTON and node.name.startswith("Отговор "):
                self.buttons[node.name] = node

    def button(self, option):
        """The button of an option: "Отговор C: <text>", perhaps with words that tell it from a twin."""
        for name, node in self.buttons.items():
            whole = re.sub(r"^Отговор [A-E]: ", "", name)
            if whole == plain(option) or whole.startswith(plain(option) + ", "):
                return node
        raise LookupError(f"no option button reads {option!r}; heard {sorted(self.buttons)}")


def test_window(bus, pupil):
    alive(pupil)
    app = bus.application(pupil.process)
    if app is None:
        return None
    for child in app:
        if child is not None and child.getRole() == bus.at.ROLE_FRAME:
            return child
    return None


def page_at(bus, bank, pupil, row, marked=None):
    """The pupil's page once it shows row (and, if given, the option marked); a page in
    the middle of changing is read again, and the last thing wrong with it told at the end."""
    last = ["nothing was read"]

    def probe():
        alive(pupil)
        try:
            page = Page(bus, bank, pupil.frame)
            if page.position[0] != str(row + 1):
                raise LookupError(f"the page says question {page.position[0]}")
            if marked is not None and not page.button(marked).getState().contains(bus.at.STATE_CHECKED):
                raise LookupError(f"the option {marked!r} is not marked")
            return page
        except LookupError as unread:
            last[0] = str(unread)
            return None

    try:
        return wait(f"{pupil.name}'s question {row + 1}", probe)
    except TimeoutError as error:
        raise Failed(f"{error}: {last[0]}") from None


def answer_all(bus, bank, pupil):
    """Marks the pupil's planned option on every question, in the order the test shows them."""
    pupil.frame = wait(f"{pupil.name}'s test window", lambda: test_window(bus, pupil))
    rows = len(bank.questions)
    seen = []
    for row in range(rows):
        page = page_at(bus, bank, pupil, row)
        if page.position[1] != str(rows):
            raise Failed(f"{pupil.name}: the test says it has {page.position[1]} questions, not {rows}")
        seen.append(page.question)
        option = bank.questions[page.question]["options"][pupil.choices[page.question]]
        try:
            bus.act(page.button(option), "toggle", "click", "press")
        except LookupError as unread:
            raise Failed(f"{pupil.name}, question {row + 1}: {unread}") from None
        page = page_at(bus, bank, pupil, row, marked=option)
        if row + 1 < rows:
            forward = bus.find(page.nodes, bus.at.ROLE_PUSH_BUTTON, "Напред")
            if forward is None:
                raise Failed(f"{pupil.name}, question {row + 1}: no push button 'Напред' is shown")
            bus.act(forward, "press", "click")
    if sorted(seen) != list(range(rows)):
        raise Failed(f"{pupil.name} was shown the questions {seen}, not each once")


def evaluate_button(bus, pupil):
    button = bus.find(bus.shown(pupil.frame), bus.at.ROLE_PUSH_BUTTON, "Оценяване")
    if button is None:
        raise Failed(f"{pupil.name}: no push button 'Оценяване' is shown")
    return button


def score_heard(bus, bank, pupil):
    rows = len(bank.questions)
    score = f"Резултат: {pupil.right}/{rows} = {pupil.right * 100 // rows}%"

    def probe():
        alive(pupil)
        labels = [n for n in bus.shown(pupil.frame)
                  if n.getRole() == bus.at.ROLE_LABEL and n.name.startswith("Резултат:")]
        return labels and labels[0].name == score

    wait(f"{pupil.name}'s label to say {score!r}", probe)


def run_class(bus, session, bank, program, pupils):
    """The whole class: started, named, answered, then evaluated in one sweep; the seconds each step took."""
    times = {}
    begun = time.monotonic()
    for first in range(0, len(pupils), BATCH):
        batch = pupils[first:first + BATCH]
        for pupil in batch:
            pupil.process = session.start_program([str(program)], pupil.environment())
        for pupil in batch:
            fill_name_window(bus, pupil)
    times["started and named"] = time.monotonic() - begun
    begun = time.monotonic()
    for pupil in pupils:
        answer_all(bus, bank, pupil)
    times["answered"] = time.monotonic() - begun
    # Every button found first, so that the presses, and the writes, come close together.
    buttons = [evaluate_button(bus, pupil) for pupil in pupils]
    begun = time.monotonic()
    for button in buttons:
        bus.act(button, "press", "click")
    times["'Оценяване' pressed on all"] = time.monotonic() - begun
    begun = time.monotonic()
    for pupil in pupils:
        score_heard(bus, bank, pupil)
    times["every score heard"] = time.monotonic() - begun
    return times


def results_in(folder):
    return [name for name in os.listdir(folder) if name.startswith(f"{NAME}-") and name.endswith(RESULT_SUFFIX)]


def check_folder(folder, pupils, bank):
    """One result per pupil, each named for the pupil it holds, and nothing else: no file left half-written."""
    wait(f"{len(pupils)} results in the folder", lambda: len(results_in(folder)) >= len(pupils), timeout=30)
    names = sorted(os.listdir(folder))
    strays = sorted(set(names) - set(results_in(folder)))
    if len(names) != len(pupils) or strays:
        raise Failed(f"the folder holds {len(names)} files for {len(pupils)} pupils; not results: {strays}")
    named = {}
    for file_name in names:
        attempt = attempt_in(folder / file_name)
        named.setdefault(attempt["pupil"]["name"], []).append((file_name, attempt))
    by_name = {pupil.name: pupil for pupil in pupils}
    strangers = sorted(set(named) - set(by_name))
    twice = {name: [f for f, _ in files] for name, files in named.items() if len(files) != 1}
    missing = [name for name in by_name if name not in named]
    if strangers or twice or missing:
        raise Failed(f"results of no pupil here: {strangers}; named more than once: {twice}; pupils with no result: "
                     f"{missing}")
    for name, [(file_name, attempt)] in named.items():
        check_attempt(by_name[name], file_name, attempt, bank)
    written = [(folder / name).stat().st_mtime_ns for name in names]
    return (max(written) - min(written)) / 1e9


def attempt_in(path):
    """The attempt a result file holds: the line naming its format, then the attempt as JSON."""
    text = path.read_text(encoding="utf-8")
    if not text.startswith("MARVOLIN-RESULT "):
        raise Failed(f"{path.name} does not begin as a result file: {text[:40]!r}")
    attempt, _ = json.JSONDecoder().raw_decode(text, text.index("{"))
    return attempt


def check_attempt(pupil, file_name, attempt, bank):
    heard = {"class": attempt["pupil"]["class"], "right": attempt["score"]["right"],
             "total": attempt["score"]["total"],
             "right per question": {q["bank_number"]: q["right"] for q in attempt["questions"]}}
    expected = {"class": CLASS, "right": pupil.right, "total": len(bank.questions),
                "right per question": {index + 1: right for index, right in pupil.right_on.items()}}
    if heard != expected or attempt["test"]["name"] != NAME:
        raise Failed(f"{file_name}, {pupil.name}'s result, holds {heard} of test {attempt['test']['name']!r}; "
                     f"expected {expected}")


def tree(folder):
    """Every file and folder below folder, with its size and time of change."""
    return {str(p): (p.stat().st_size, p.stat().st_mtime_ns) for p in folder.rglob("*")}


def check_homes(pupils):
    """A result that reached the folder leaves nothing on the pupil's computer: no outbox, nothing else."""
    for pupil in pupils:
        left = [str(p.relative_to(pupil.home)) for p in pupil.home.rglob("*") if not p.is_dir()]
        if left:
            raise Failed(f"{pupil.name}'s home holds {left}")


def check_csv(tool, folder, results, pupils, bank):
    out = folder / "class.csv"
    run = subprocess.run([tool, "results", str(results), "--csv", str(out)], env=teacher_env(folder),
                         capture_output=True, text=True, check=False)
    if run.returncode != 0:
        raise Failed(f"marvolin-bank results ended with {run.returncode}: {run.stdout}{run.stderr}")
    raw = out.read_bytes()
    if b"\r\n" not in raw or re.search(rb"[^\r]\n", raw):
        raise Failed("the CSV's lines do not all end in CR LF")
    tables = csv_tables(raw.decode("utf-8"))
    pupil_table = headed(tables, ["Име", "Клас"])
    question_table = headed(tables, ["Въпрос", "Показан на"])
    if pupil_table is None or question_table is None:
        raise Failed(f"the CSV holds no class table or no table of the questions: {tables}")
    check_pupil_rows(pupil_table, pupils, bank, CLASS, "the CSV")
    check_question_rows(question_table, pupils, bank, "the CSV")


def check_editor(pyatspi, session, editor, folder, results, pupils, bank):
    """The editor's results window, its secret the teacher's, reads the class as the tool does."""
    home = folder / "editor"
    environment = {"HOME": str(home), "XDG_DATA_HOME": str(home / ".local" / "share"),
                   "XDG_CONFIG_HOME": str(folder / "teacher")}
    pupil_table, question_table = read_tables(pyatspi, session, editor, results, environment, len(pupils), DEADLINE)
    check_pupil_rows(pupil_table, pupils, bank, CLASS, "the editor")
    check_question_rows(question_table, pupils, bank, "the editor", marked=True)


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped from outside"))
    parser = argparse.ArgumentParser(description="A class's programs writing into one results folder at once.")
    parser.add_argument("tool")
    parser.add_argument("programs")
    parser.add_argument("bank_folder")
    parser.add_argument("editor")
    parser.add_argument("--pupils", type=int, default=30)
    arguments = parser.parse_args()
    bank = BankFile(arguments.bank_folder)
    if bank.guessing:
        raise SystemExit("the class's bank must have the guessing check off: its answers are scripted per question")
    everything = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="marvolin-class-") as scratch, DesktopSession() as session:
        folder = Path(scratch)
        results = folder / "results"
        results.mkdir()
        root, program = make_program(arguments.tool, arguments.programs, arguments.bank_folder, folder, results)
        installed = tree(root)
        pupils = [Pupil(n, bank, folder) for n in range(1, arguments.pupils + 1)]
        session.use_here()
        import pyatspi  # only now: it connects to the bus it finds in the environment

        try:
            times = run_class(Bus(pyatspi), session, bank, program, pupils)
            times["all written within"] = check_folder(results, pupils, bank)
            check_homes(pupils)
            if tree(root) != installed:
                raise Failed("the installed program's folders changed while the class took the test")
            written = tree(results)
            check_csv(arguments.tool, folder, results, pupils, bank)
            check_editor(pyatspi, session, arguments.editor, folder, results, pupils, bank)
            if tree(results) != written:
                raise Failed("reading the class changed its folder")
        except BaseException:
            for pupil in pupils:
                if pupil.process is not None:
                    print(f"--- {pupil.name}'s program ---\n{session.program_output(pupil.process)}", file=sys.stderr)
            raise
    steps = ", ".join(f"{step} {seconds:.1f} s" for step, seconds in times.items())
    print(f"passed: {len(pupils)} pupils' results written into one folder at once, read back by the tool and the "
          f"editor, checked, with their scores and each question's counts; {steps}; "
          f"{time.monotonic() - everything:.0f} s in all")


if __name__ == "__main__":
    try:
        main()
    except (Failed, TimeoutError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
