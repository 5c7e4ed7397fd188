#!/usr/bin/python3
"""The editor of the teachers' tools' Windows setup, tried under Wine as a
teacher who has only that setup would take it, by keys alone.

    editor_wine_test.py --setup marvolin-tools-setup.exe --questions FILE.gift --title TITLE --probe UIA_PROBE.exe

The setup installs silently; its marvolin-editor.exe starts, imports the GIFT
file (from a folder with a Cyrillic name) through its own "Внеси въпроси"
and the Windows file dialog, and "Направи програма за Windows…" writes the
test's program and its setup into the folder chosen in the Windows folder
dialog. The program it made starts and shows its window with the test.
"""

import argparse
import pathlib
import re
import subprocess
import sys
import time

from tools_wine_test import START_TIMEOUT, TOOLS, check_caption, install
from wine_session import DESKTOP, WineSession, wait_for
from wine_test import Failure, check_imports, colours, expect, wait_for_design

EDITOR_TITLE = "Марволин – редактор на тестове"
EDITOR_SHORTCUT = "ProgramData/Microsoft/Windows/Start Menu/Programs/Марволин – редактор на тестове.lnk"
IMPORT_TITLE = "Внеси въпроси"
NAME_TITLE = "Направи програма за Windows"
FOLDER_TITLE = "Папка, в която да се запишат файловете"
# Wine's folder dialog keeps its own caption, whatever the program asks for.
WINE_FOLDER_TITLE = "Select Folder"
NAME = "proba-redaktor"
# What the questions' file gives the test, which the program made of it must
# carry in its bank: the three questions and the first one's picture, which
# brings its description along.
CARRIED = ("Кой ъгъл на триъгълника на чертежа е прав?", "Колко страни има всеки триъгълник?",
           "Колко градуса е сборът от ъглите на триъгълник?", "Правоъгълен триъгълник с прав ъгъл долу вляво")
# Making a test takes a second on a teacher's PC; under Wine on a busy
# two-core machine, with the static tool inside a 40 MB program, far longer.
# A bound on a hang, not a measure of speed.
MAKE_TIMEOUT = 300


def windows(session, probe_exe):
    """The captions of the visible windows of the Wine desktop, the one in front first."""
    out = session.run(["wine", "explorer", f"/desktop={DESKTOP}", str(probe_exe), "windows"], timeout=120,
                      check=False)
    return [line.split("\t", 1)[1] for line in out.splitlines() if line.startswith("window\t")]


def focus(session, probe_exe):
    """The caption of the window that has the keyboard, and the class and text of its focused control."""
    out = session.run(["wine", "explorer", f"/desktop={DESKTOP}", str(probe_exe), "focus"], timeout=120, check=False)
    lines = [line.split("\t") for line in out.splitlines()]
    caption = next((line[1] for line in lines if line[0] == "window" and len(line) == 2), None)
    control = next((tuple(line[1:]) for line in lines if line[0] == "focus" and len(line) == 3), None)
    return caption, control


def wait_window(session, probe_exe, caption, timeout=START_TIMEOUT):
    """Waits for a window whose caption holds caption to have the keyboard; gives its caption."""
    def in_front():
        front, _ = focus(session, probe_exe)
        return front if front and caption in front else None
    return wait_for(f"a window {caption!r} with the keyboard", in_front, timeout=timeout, interval=0.5)


def wait_gone(session, probe_exe, caption, timeout=START_TIMEOUT):
    wait_for(f"the window {caption!r} to close",
             lambda: not any(caption in shown for shown in windows(session, probe_exe)), timeout=timeout,
             interval=0.5)


def type_into_dialog(session, probe_exe, captions, text):
    """Types text into the name box of a Windows file dialog once it has the
    keyboard there, and presses Enter once the box holds the whole text.
    xdotool types a Cyrillic letter by giving a spare key that letter for a
    moment, and Wine, reading each such change of the keyboard, now and then
    misses one: the letters go one at a time, each until the box holds it."""
    def ready():
        front, control = focus(session, probe_exe)
        return front in captions and control and control[0].lower() == "edit"
    wait_for(f"the name box of the dialog {captions[0]!r} to have the keyboard", ready, timeout=START_TIMEOUT,
             interval=0.5)
    held = [""]

    def holds(wanted):
        control = focus(session, probe_exe)[1]
        held[0] = control[1] if control and control[0] == "Edit" else None
        return held[0] == wanted
    keys(session, "End", "shift+Home", "BackSpace")
    wait_for(f"the name box of the dialog {captions[0]!r} emptied", lambda: holds(""), timeout=60, interval=0.5)
    # Runs of plain letters, which have keys of their own, go at once.
    pieces = re.findall(r"[\x20-\x7e]+|.", text)
    done = ""
    for piece in pieces:
        for attempt in range(5):
            type_text(session, piece)
            try:
                wait_for(f"{done + piece!r} in the name box", lambda: holds(done + piece), timeout=20, interval=0.5)
                break
            except TimeoutError:
                print(f"note: the name box holds {held[0]!r}, not {done + piece!r}; typed again ({attempt + 1})",
                      file=sys.stderr)
                if held[0] is None or not held[0].startswith(done):
                    raise Failure(f"the name box of the dialog {captions[0]!r} holds {held[0]!r}, not the "
                                  f"{done!r} typed so far") from None
                if len(held[0]) > len(done):
                    keys(session, *["BackSpace"] * (len(held[0]) - len(done)))
                    wait_for("the name box back to what was typed", lambda: holds(done), timeout=60, interval=0.5)
        else:
            raise Failure(f"the name box of the dialog {captions[0]!r} never took {piece!r} after {done!r}")
        done += piece
    keys(session, "Return")


def keys(session, *names):
    session.xdotool("key", "--delay", "100", *names)


def type_text(session, text):
    # xdotool gives a key back its own symbol after the delay: a long one
    # leaves Wine time to read a lent letter's key press first.
    session.xdotool("type", "--delay", "100" if text.isascii() else "400", text)


def shown(image, before):
    """Whether a window is drawn: many colours where the bare screen had a few."""
    return len(colours(image)) > 50 and list(image.getdata()) != list(before.getdata())


def check_shown(image, before, where):
    expect(shown(image, before), f"{where}: the screen shows nothing but the bare desktop ({len(colours(image))} "
                                 "colours)")


def start_editor(session, probe_exe, folder, shots):
    editor = folder / "marvolin-editor.exe"
    expect(editor.is_file(), f"the tools' setup installed no {editor.name}: it was built without the editor")
    expect((session.drive_c / EDITOR_SHORTCUT).is_file(), f"the tools' setup made no shortcut {EDITOR_SHORTCUT}")
    check_imports(editor)
    desktop = session.screenshot()
    session.start(f"C:\\{TOOLS}\\marvolin-editor.exe".replace("/", "\\"))
    # The probe joins the Wine desktop that the editor's start makes; started
    # while that desktop is still being made, it can hang.
    image = wait_for("the editor's window drawn", lambda: (lambda shot: shot if shown(shot, desktop) else None)(
        session.screenshot()), timeout=START_TIMEOUT, interval=0.5)
    caption = wait_window(session, probe_exe, EDITOR_TITLE)
    image = session.screenshot()
    image.save(shots / "editor-start.png")
    check_shown(image, desktop, "the editor at start")
    print(f"ok: the installed marvolin-editor.exe shows its window {caption!r}")
    return desktop


def import_questions(session, probe_exe, questions, title, desktop, shots):
    teacher = session.drive_c / "Учител" / "Въпроси"
    teacher.mkdir(parents=True)
    (teacher / "триъгълници.gift").write_bytes(questions.read_bytes())
    keys(session, "ctrl+i")
    # The Windows file dialog takes a whole path in its name box.
    type_into_dialog(session, probe_exe, (IMPORT_TITLE,), "C:\\Учител\\Въпроси\\триъгълници.gift")
    caption = wait_window(session, probe_exe, f"{title}* – {EDITOR_TITLE}")
    wait_gone(session, probe_exe, IMPORT_TITLE)
    image = session.screenshot()
    image.save(shots / "editor-imported.png")
    check_shown(image, desktop, "the editor with the imported questions")
    print(f"ok: Ctrl+I and the file dialog imported C:\\Учител\\Въпроси\\триъгълници.gift: the window is {caption!r}")


def make_program(session, probe_exe):
    made = session.drive_c / "Тестове за учениците"
    made.mkdir()
    # Alt gives the menu bar the keyboard; the third menu is "Тест", whose W is
    # "Направи програма за Windows…".
    keys(session, "alt")
    keys(session, "Right", "Right", "Down")
    keys(session, "w")
    wait_window(session, probe_exe, NAME_TITLE)
    keys(session, "ctrl+a")
    type_text(session, NAME)
    keys(session, "Return")
    type_into_dialog(session, probe_exe, (FOLDER_TITLE, WINE_FOLDER_TITLE), "C:\\Тестове за учениците")
    started = time.monotonic()
    program = made / f"marvolin-{NAME}.exe"
    setup = made / f"marvolin-{NAME}-setup.exe"
    wait_for(f"{program.name} and {setup.name} in C:\\{made.name}", lambda: program.is_file() and setup.is_file(),
             timeout=MAKE_TIMEOUT, interval=0.2)
    seconds = time.monotonic() - started
    # The editor says it is done in a box of its own, captioned with its name alone.
    wait_for("the editor's message that the programs are made",
             lambda: focus(session, probe_exe)[0] == EDITOR_TITLE, timeout=START_TIMEOUT, interval=0.5)
    expect(program.read_bytes()[:2] == b"MZ" and setup.read_bytes()[:2] == b"MZ",
           f"the editor wrote {program.name} and {setup.name}, but not as Windows programs")
    missing = [text for text in CARRIED if text.encode("utf-8") not in program.read_bytes()]
    expect(not missing, f"{program.name} does not carry {missing} from the imported questions")
    prebuilt = session.drive_c / TOOLS / "prebuilt"
    expect(setup.stat().st_size > (prebuilt / "marvolin-prebuilt-setup.exe").stat().st_size,
           f"{setup.name} is no larger than the prebuilt setup: it carries no test")
    print(f"ok: \"Направи програма за Windows…\" wrote {program.name} ({program.stat().st_size // 1024} kB) and "
          f"{setup.name} ({setup.stat().st_size // 1024} kB) into C:\\{made.name}, {seconds:.1f} s after the folder "
          "was chosen, with the three questions and the picture")
    return program


def run_program(session, probe_exe, program, title, shots):
    session.start(f"C:\\{program.parent.name}\\{program.name}")
    image = wait_for_design(session, "the window of the program the editor made",
                            "the window of the program the editor made")
    image.save(shots / "editor-made-program.png")
    check_caption(session, probe_exe, title)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--setup", required=True, type=pathlib.Path)
    parser.add_argument("--questions", required=True, type=pathlib.Path)
    parser.add_argument("--title", required=True, help="the test's title, which the import takes from the file")
    parser.add_argument("--probe", required=True, type=pathlib.Path)
    parser.add_argument("--shots", type=pathlib.Path, help="folder to keep the screenshots in")
    args = parser.parse_args()
    shots = args.shots or pathlib.Path.cwd() / "wine-screenshots"
    shots.mkdir(parents=True, exist_ok=True)
    probe_exe = args.probe.resolve()

    started = time.monotonic()
    try:
        with WineSession() as session:
            try:
                folder, _ = install(session, args.setup.resolve())
                desktop = start_editor(session, probe_exe, folder, shots)
                import_questions(session, probe_exe, args.questions.resolve(), args.title, desktop, shots)
                program = make_program(session, probe_exe)
                session.stop_windows()
                check_imports(program)
                run_program(session, probe_exe, program, args.title, shots)
            except (Failure, TimeoutError):
                # What the teacher would have seen, and the windows Wine lists.
                session.screenshot().save(shots / "editor-failed.png")
                print(f"windows at the failure: {windows(session, probe_exe)}", file=sys.stderr)
                raise
    except (Failure, TimeoutError, AssertionError, subprocess.TimeoutExpired) as failure:
        print(f"FAILED: {failure}\n(screenshots in {shots})", file=sys.stderr)
        return 1
    print(f"The editor under Wine: all checks passed in {time.monotonic() - started:.0f} s (screenshots in {shots})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
