#!/usr/bin/python3
"""A test that collects results, by keys alone under Orca: the name window said and filled, the result written.

    orca_results_test.py <marvolin-bank> <prebuilt programs> <bank folder> [--language C|bg]

The bank tool makes the test's Debian package with a results folder beside
the program (a USB stick's layout), its teacher's secret in a profile of the
run's own; the program is taken out of the package and run on a private
desktop under Orca. The pupil hears the name window's fields and button by
their names, hears what is wrong when Enter is pressed with no name, fills
both fields, starts, goes to "Оценяване" and presses it: Orca says the score
first and the result code right after it, a character at a time, and the
result's file is then in the folder, with the pupil's name. A second run
finds the folder gone at the evaluation: the message says so and that the
result is kept, and "Опитай отново" writes it once the folder is back.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from desktop_session import DesktopSession, focus_window, wait_for  # noqa: E402
from orca_session import LANGUAGES, Orca  # noqa: E402
from orca_test import KEY_HOLD_MS, Ear, NotHeard  # noqa: E402

NAME = "orca-results"
# "Код на резултата: K 7 M 2 P, X W 9 Q R": groups of five of the code's
# alphabet, which has no O, 0, I or 1.
CODE_CHARACTER = "[2-9A-HJ-NP-Z]"
CODE_SAID = rf"Код на резултата: (?:{CODE_CHARACTER} ){{4}}{CODE_CHARACTER}(?:, (?:{CODE_CHARACTER} ){{4}}{CODE_CHARACTER})*"
RESULTS = "rezultati"


def make_program(tool, programs, bank, folder):
    """The test's program, made with results as a teacher makes it, and its results folder."""
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(folder, "teacher"))
    made = os.path.join(folder, "made")
    subprocess.run([tool, "make", bank, "--name", NAME, "--results", RESULTS, "--output", made, "--debian",
                    "--programs", programs], env=env, check=True, capture_output=True)
    debs = list(Path(made).glob("*.deb"))
    root = os.path.join(folder, "root")
    subprocess.run(["dpkg-deb", "-x", str(debs[0]), root], check=True)
    program = os.path.join(root, "usr", "bin", f"marvolin-{NAME}")
    results = os.path.join(root, "usr", "bin", RESULTS)
    os.makedirs(results)
    return program, results


def type_text(ear, text):
    subprocess.run(["xdotool", "type", "--delay", str(KEY_HOLD_MS), text], env=ear.env, check=True)


def run_with_results(ear, process, results):
    words = ear.words
    start = ear.orca.poll()
    focus_window(ear.env, process, "marvolin", 20)
    ear.listen("(name window shown)", start, ["Име", "задължително"], timeout=20)
    ear.press("Return", "Напишете името си.")
    type_text(ear, "Ivan Petrov")
    ear.transcript.append(("(typed)", ["Ivan Petrov"]))
    ear.press("Tab", "Клас", "по желание", timeout=30)
    type_text(ear, "7a")
    ear.transcript.append(("(typed)", ["7a"]))
    ear.press("Tab", f"Започни теста {words['button']}")
    start = ear.orca.poll()
    subprocess.run(["xdotool", "key", "--delay", str(KEY_HOLD_MS * 2), "Return"], env=ear.env, check=True)
    # The test's window comes after the name window; the keyboard goes to it
    # as a window manager would give it.
    focus_window(ear.env, process, "the test's window", 20)
    ear.listen("Return", start, [ear.text_box("Описание")], timeout=20)
    for _ in range(16):
        said = ear.press("Tab")
        if f"Оценяване {words['button']}" in said:
            break
    else:
        raise NotHeard("Tab never reached 'Оценяване'")
    said = ear.press("Return", "Резултат: 0 от", "Въпрос 1 от", patterns=[CODE_SAID])
    if said.find("Резултат: 0 от") > said.find("Въпрос 1 от"):
        raise NotHeard(f"the score came after the first review page: {said!r}")
    # The code right after the score, a character at a time, as the label below the window shows it.
    code = re.search(r"Резултат: 0 от \d+, 0 процента\. " + CODE_SAID, said)
    if not code:
        raise NotHeard(f"the result code was not said right after the score: {said!r}")
    files = wait_for("the result in the folder", lambda: os.listdir(results), timeout=10)
    if len(files) != 1 or not files[0].startswith(f"{NAME}-") or not files[0].endswith(".marvolin-result"):
        raise NotHeard(f"the folder holds {files}")
    text = Path(results, files[0]).read_text(encoding="utf-8")
    if "Ivan Petrov" not in text or "7a" not in text:
        raise NotHeard(f"the result does not name the pupil: {text[:300]!r}")
    process.terminate()
    process.wait(timeout=10)
    return files[0]


def run_with_folder_away(ear, session, program, results):
    """The folder is not there at the evaluation: the pupil hears why and that
    the result is kept, and "Опитай отново" writes it once the folder is back."""
    words = ear.words
    away = results + ".away"
    os.rename(results, away)
    process = session.start_program([program])
    start = ear.orca.poll()
    focus_window(ear.env, process, "marvolin", 20)
    ear.listen("(name window shown again)", start, ["Име"], timeout=20)
    type_text(ear, "Maria")
    ear.transcript.append(("(typed)", ["Maria"]))
    start = ear.orca.poll()
    subprocess.run(["xdotool", "key", "--delay", str(KEY_HOLD_MS * 2), "Return"], env=ear.env, check=True)
    focus_window(ear.env, process, "the test's window", 20)
    ear.listen("Return", start, [ear.text_box("Описание")], timeout=20)
    for _ in range(16):
        if f"Оценяване {words['button']}" in ear.press("Tab"):
            break
    else:
        raise NotHeard("Tab never reached 'Оценяване'")
    ear.press("Return", "Папката за резултатите не може да бъде достигната", "Резултатът е запазен на този компютър",
              f"Опитай отново {words['button']}", timeout=20)
    os.rename(away, results)
    start = ear.orca.poll()
    subprocess.run(["xdotool", "key", "--delay", str(KEY_HOLD_MS * 2), "Return"], env=ear.env, check=True)
    # The message closes; the keyboard goes back to the test's window as a
    # window manager would give it.
    wait_for("the message to close", lambda: len(subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)], env=ear.env, capture_output=True,
        text=True, check=False).stdout.split()) == 1, timeout=20)
    focus_window(ear.env, process, "the test's window", 20)
    said = ear.listen("Return", start, ["Резултат: 0 от"], patterns=[CODE_SAID], timeout=20)
    if "Въпрос 1 от" not in said:
        raise NotHeard(f"the review's first page was not said after the message: {said!r}")
    written = wait_for("the second result in the folder", lambda: len(os.listdir(results)) == 2, timeout=10)
    process.terminate()
    process.wait(timeout=10)
    return written


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped from outside"))
    parser = argparse.ArgumentParser(description="A test with results under Orca, by keys alone.")
    parser.add_argument("tool")
    parser.add_argument("programs")
    parser.add_argument("bank_folder")
    parser.add_argument("--language", choices=sorted(LANGUAGES), default="C")
    arguments = parser.parse_args()
    with DesktopSession() as session, tempfile.TemporaryDirectory(prefix="marvolin-orca-results-") as folder:
        program, results = make_program(arguments.tool, arguments.programs, arguments.bank_folder, folder)
        orca = Orca(session, os.path.join(folder, "orca"), arguments.language)
        os.makedirs(orca.folder)
        ear = Ear(orca, session.env)
        try:
            orca.start()
            # The pupil's own outbox, should the folder fail: the run's, never the real one.
            session.env["XDG_DATA_HOME"] = os.path.join(folder, "pupil")
            process = session.start_program([program])
            written = run_with_results(ear, process, results)
            run_with_folder_away(ear, session, program, results)
            summary = f"name window heard and filled, result {written} written; the missing folder said, tried again"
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
