#!/usr/bin/python3
"""The teachers' tools' Windows setup, tried under Wine as a teacher's PC
would take it.

    tools_wine_test.py --setup marvolin-tools-setup.exe --questions FILE.gift --title TITLE --probe UIA_PROBE.exe
                       --host-tool DEBIAN_MARVOLIN_BANK

The setup installs silently; the installed marvolin-bank.exe makes a test's
Windows program from the GIFT file, run from a teacher's folder with a
Cyrillic name, twice (the second run replaces the first's files in one step,
with the same bytes), and refuses --debian, which needs Debian's dpkg-deb;
and writes the same programs as the Debian tool from the same questions, a
picture among them; made again while the program runs, it leaves it whole and
says so. The made program starts and shows its window. While the tool is
open, neither an upgrade nor the uninstaller changes anything; then the
uninstaller removes every file it installed and nothing else.
"""

import argparse
import base64
import pathlib
import subprocess
import sys
import tempfile
import time

from wine_session import WineSession, wait_for
from wine_test import CAPTION_END, START_TIMEOUT, Failure, check_imports, expect, probe, wait_for_design

TOOLS = pathlib.PurePosixPath("Program Files/Marvolin/tools")
UNINSTALL_KEY = "system.reg:Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\marvolin-tools"
PICTURE = pathlib.Path(__file__).resolve().parents[2] / "bank" / "shipped" / "images" / "q01.jpg"
SHORTCUT = "ProgramData/Microsoft/Windows/Start Menu/Programs/Марволин – инструменти за учители.lnk"
# What the setup installs, at the least.
INSTALLED = ("marvolin-bank.exe", "prebuilt/marvolin-prebuilt.exe", "prebuilt/icons/marvolin-256.png",
             "docs/bank-format.md", "docs/gift-import.md", "docs/windows.md", "LICENSE.txt", "uninstall.exe")
# The questions' date for every make here, so that the Windows tool and the
# Debian one date the same questions alike.
EPOCH = "1766052000"

def tool(session, folder, *args):
    """Runs the installed marvolin-bank.exe in folder of drive C, as a teacher's command prompt would.
    Its output goes to files, not pipes: a desktop process that Wine starts on
    the way inherits them and would hold a pipe open after the tool ends."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        done = subprocess.run(["wine", f"C:\\{TOOLS}\\marvolin-bank.exe".replace("/", "\\"), *args],
                              env=dict(session.env, SOURCE_DATE_EPOCH=EPOCH), cwd=folder, stdin=subprocess.DEVNULL,
                              stdout=out, stderr=err, timeout=300, check=False)
        out.seek(0)
        err.seek(0)
        return done.returncode, out.read().decode("utf-8", "replace"), err.read().decode("utf-8", "replace")


def picture_gift(picture):
    """Three questions, the first with a JPEG picture in its HTML, as Moodle writes one into GIFT."""
    data = base64.b64encode(picture.read_bytes()).decode("ascii")
    return (f'::Чертеж::[html]<p>Кой ъгъл е <b>прав</b>?</p><img src="data:image/jpeg;base64,{data}"> {{\n'
            "=ъгълът C\n~ъгълът A\n~ъгълът B\n}\n\n"
            "::Страни::Колко страни има триъгълникът? {\n=три\n~четири\n~пет\n}\n\n"
            "::Ъгли::Сборът от ъглите на триъгълник е {\n=180°\n~90°\n~360°\n}\n").encode("utf-8")


def check_same_as_debian(session, host_tool, questions, name, made):
    """The Windows tool writes the program that the Debian tool writes from the same questions, byte for byte."""
    with tempfile.TemporaryDirectory() as folder:
        done = subprocess.run([str(host_tool), "make", str(questions), "--name", name, "--windows", "--output", folder,
                               "--programs", str(session.drive_c / TOOLS / "prebuilt")],
                              env={"PATH": "/usr/bin:/bin", "SOURCE_DATE_EPOCH": EPOCH, "QT_QPA_PLATFORM": "offscreen"},
                              capture_output=True, text=True, timeout=120, check=False)
        expect(done.returncode == 0, f"the Debian tool's make of {questions.name} exited with {done.returncode}: "
                                     f"{done.stderr[-2000:]}")
        debian = pathlib.Path(folder) / made.name
        expect(debian.read_bytes() == made.read_bytes(),
               f"marvolin-bank.exe wrote another {made.name} than the Debian tool from the same questions")
    print(f"ok: marvolin-bank.exe wrote {made.name} byte for byte as the Debian tool does from {questions.name}")


def install(session, setup):
    before = session.files()
    session.run(["wine", str(setup), "/S"], timeout=300)
    session.wait_idle()
    folder = session.drive_c / TOOLS
    for name in INSTALLED:
        expect((folder / name).is_file(), f"{setup.name} /S installed no {TOOLS / name}")
    expect("GNU GENERAL PUBLIC LICENSE" in (folder / "LICENSE.txt").read_text(encoding="utf-8", errors="replace"),
           f"{setup.name} /S installed no licence")
    expect((session.drive_c / SHORTCUT).is_file(), f"{setup.name} /S made no Start-menu shortcut {SHORTCUT}")
    values = session.registry().get(UNINSTALL_KEY, set())
    for name in ("DisplayName", "DisplayVersion", "UninstallString", "QuietUninstallString", "InstallLocation"):
        expect(any(value.startswith(f'"{name}"=') for value in values),
               f"{setup.name} /S wrote no {name} into Windows' list of programs: {sorted(values)}")
    installed = sorted(name for name in session.files() if name not in before and name.startswith(str(TOOLS)))
    where = f"C:\\{TOOLS}".replace("/", "\\")
    print(f"ok: {setup.name} /S installed {len(installed)} files into {where}, the Start-menu shortcut and the Apps "
          "entry")
    return folder, installed


def make(session, questions, host_tool, shots):
    teacher = session.drive_c / "Учител" / "Тестове"
    teacher.mkdir(parents=True)
    (teacher / "questions.gift").write_bytes(questions.read_bytes())
    made = session.drive_c / "made"

    args = ("make", "questions.gift", "--name", "bulgarski", "--windows", "--output", "C:\\made")
    code, out, err = tool(session, teacher, *args)
    expect(code == 0, f"marvolin-bank.exe make exited with {code}: {err.strip()[-2000:]}")
    exe = made / "marvolin-bulgarski.exe"
    expect(exe.is_file() and exe.read_bytes()[:2] == b"MZ", f"make wrote no Windows program {exe.name}: {out}")
    expect(f"Written: C:\\made\\{exe.name}" in out, f"make does not say where it wrote the program: {out!r}")
    written = {path.name: path.read_bytes() for path in made.iterdir()}
    prebuilt_setup = session.drive_c / TOOLS / "prebuilt" / "marvolin-prebuilt-setup.exe"
    if prebuilt_setup.is_file():
        setup = made / "marvolin-bulgarski-setup.exe"
        expect(setup.is_file() and setup.stat().st_size > prebuilt_setup.stat().st_size,
               f"the tools carry the prebuilt setup, and make wrote no {setup.name} with the test in it")
        print(f"ok: make wrote {setup.name} ({setup.stat().st_size // 1024} kB)")
    else:
        print("note: the tools carry no prebuilt setup yet; make writes the program alone")
    print(f"ok: the installed marvolin-bank.exe made {exe.name} ({exe.stat().st_size // 1024} kB) from "
          f"C:\\Учител\\Тестове\\questions.gift")
    check_same_as_debian(session, host_tool, teacher / "questions.gift", "bulgarski", exe)

    # A picture goes through the static tool's own JPEG reader; the file's
    # name is Cyrillic too.
    (teacher / "чертеж.gift").write_bytes(picture_gift(PICTURE))
    code, _, err = tool(session, teacher, "make", "чертеж.gift", "--name", "chertezh", "--windows", "--output",
                        "C:\\made-picture")
    expect(code == 0, f"make of a question with a picture exited with {code}: {err.strip()[-2000:]}")
    check_same_as_debian(session, host_tool, teacher / "чертеж.gift", "chertezh",
                         session.drive_c / "made-picture" / "marvolin-chertezh.exe")

    # Made again from the same questions: the files are replaced in one
    # step, byte for byte the same, and no half-written file stays beside them.
    code, _, err = tool(session, teacher, *args)
    expect(code == 0, f"a second make into the same folder exited with {code}: {err.strip()[-2000:]}")
    again = {path.name: path.read_bytes() for path in made.iterdir()}
    expect(again.keys() == written.keys(), f"the second make left {sorted(again)} where the first wrote "
                                           f"{sorted(written)}")
    expect(again == written, "the same questions made again gave other bytes")
    print("ok: made again, the same questions replace the files with the same bytes")

    code, _, err = tool(session, teacher, "make", "questions.gift", "--name", "debianski", "--debian", "--output",
                        "C:\\made-debian")
    expect(code == 2 and "dpkg-deb" in err, f"make --debian on Windows exited with {code}: {err!r}")
    expect(not (session.drive_c / "made-debian").exists(), "make --debian on Windows made its output folder")
    print(f"ok: make --debian on Windows says what it needs: {err.strip()!r}")

    session.start("C:\\made\\marvolin-bulgarski.exe")
    image = wait_for_design(session, "the window of the made program", "the made program's window",
                            timeout=START_TIMEOUT)
    image.save(shots / "made-program.png")

    # Windows keeps a running program's file: made again while the test is
    # open, the tool says so and leaves the old file whole.
    (teacher / "questions.gift").write_bytes(questions.read_bytes() + b"\n")
    code, _, err = tool(session, teacher, *args)
    expect(code == 1 and "in use" in err and "C:\\made\\marvolin-bulgarski.exe" in err,
           f"made again while the program runs, make exited with {code}: {err.strip()[-1000:]!r}")
    expect({path.name: path.read_bytes() for path in made.iterdir()} == written,
           "made again while the program runs, make changed or left files in C:\\made")
    print(f"ok: made again while the program runs, make leaves it whole and says: {err.strip().splitlines()[-1]!r}")
    return exe


def check_caption(session, probe_exe, title):
    lines = probe(session, probe_exe, CAPTION_END)
    windows = [line[1] for line in lines if line[0] == "window"]
    expect(windows, f"no window whose caption ends with {CAPTION_END!r} (the probe said {lines})")
    expect(windows[0].endswith(CAPTION_END), f"the made program's caption is {windows[0]!r}")
    names = [line[-1] for line in lines if line[0] == "node"]
    if names:
        expect(title in names, f"the made program does not show its test's title {title!r}; it shows {names}")
        print(f"ok: the made program's window {windows[0]!r} shows the test's title {title!r}")
    else:
        print(f"ok: the made program's window is {windows[0]!r} (this Wine gives UI Automation nothing below it)")


def running(session, program=b"marvolin-bank.exe"):
    """Whether a program of the session runs: Wine names its processes by their Windows path."""
    prefix = f"WINEPREFIX={session.prefix}".encode()
    for process in pathlib.Path("/proc").glob("[0-9]*"):
        try:
            if (program in (process / "cmdline").read_bytes() and
                    prefix in (process / "environ").read_bytes().split(b"\0")):
                return True
        except OSError:
            pass
    return False


def contents(path):
    return path.read_bytes() if path.is_file() else None


def check_busy_tool(session, setup, folder, installed):
    """Started from Explorer, the tool waits in its own console window until
    the teacher has read it; while it is open, neither an upgrade nor the
    uninstaller replaces or removes anything, and both say they did not."""
    keys = session.registry().get(UNINSTALL_KEY)
    before = {name: contents(session.drive_c / name) for name in installed}
    session.start("start.exe", "/unix", str(folder / "marvolin-bank.exe"))
    wait_for("marvolin-bank.exe waiting in a console window of its own", lambda: running(session),
             timeout=START_TIMEOUT)
    # Exit codes only: the console Wine made for the tool would hold a pipe open.
    upgrade = subprocess.run(["wine", str(setup), "/S"], env=session.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, timeout=300, check=False)
    # The uninstaller goes on as a copy of itself in the temporary folder,
    # given its folder as _?=, whose end is awaited.
    subprocess.run(["wine", str(folder / "uninstall.exe"), "/S"], env=session.env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=300, check=False)
    wait_for("the uninstaller's end", lambda: not running(session, b"_?="), timeout=START_TIMEOUT)
    expect(upgrade.returncode != 0,
           f"with marvolin-bank.exe open, the setup exited with {upgrade.returncode}: it reports done what it could "
           "not do")
    expect(running(session), "marvolin-bank.exe, started from Explorer, did not wait for Enter")
    session.stop_windows()
    expect({name: contents(session.drive_c / name) for name in installed} == before,
           "with marvolin-bank.exe open, the setup or the uninstaller changed the tools' files")
    expect(session.registry().get(UNINSTALL_KEY) == keys, "with marvolin-bank.exe open, the Apps entry changed")
    print(f"ok: with marvolin-bank.exe open, the setup (exit {upgrade.returncode}) and the uninstaller leave the "
          "tools as they are")


def uninstall(session, folder, installed):
    kept = folder / "my-questions.gift"
    kept.write_text("// a teacher's own file, kept in the tools' folder\n", encoding="utf-8")
    session.run(["wine", str(folder / "uninstall.exe"), "/S"], timeout=300)
    # The uninstaller runs on as a copy of itself in a temporary folder.
    session.wait_idle()
    left = sorted(name for name in installed if (session.drive_c / name).exists())
    expect(not left, f"the tools' uninstaller left {left}")
    expect(kept.is_file(), "the tools' uninstaller removed a file it had not installed")
    expect(sorted(p.name for p in folder.iterdir()) == [kept.name],
           f"the tools' uninstaller left {sorted(p.name for p in folder.iterdir())} in its folder")
    expect(not (session.drive_c / SHORTCUT).exists(), "the tools' uninstaller left the Start-menu shortcut")
    expect(UNINSTALL_KEY not in session.registry(), "the tools' uninstaller left their Apps entry")
    print("ok: the tools' uninstaller removed every file it installed, the shortcut and the Apps entry, and kept the "
          "teacher's own file")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--setup", required=True, type=pathlib.Path)
    parser.add_argument("--questions", required=True, type=pathlib.Path)
    parser.add_argument("--title", required=True)
    parser.add_argument("--host-tool", required=True, type=pathlib.Path,
                        help="the Debian build of marvolin-bank, whose programs the Windows tool's must equal")
    parser.add_argument("--probe", required=True, type=pathlib.Path)
    parser.add_argument("--shots", type=pathlib.Path, help="folder to keep the screenshots in")
    args = parser.parse_args()
    shots = args.shots or pathlib.Path.cwd() / "wine-screenshots"
    shots.mkdir(parents=True, exist_ok=True)

    started = time.monotonic()
    try:
        with WineSession(shots) as session:
            folder, installed = install(session, args.setup.resolve())
            check_imports(folder / "marvolin-bank.exe")
            exe = make(session, args.questions.resolve(), args.host_tool.resolve(), shots)
            check_imports(exe)
            check_caption(session, args.probe.resolve(), args.title)
            session.stop_windows()
            check_busy_tool(session, args.setup.resolve(), folder, installed)
            uninstall(session, folder, installed)
    except (Failure, TimeoutError, AssertionError, subprocess.TimeoutExpired) as failure:
        print(f"FAILED: {failure}\n(screenshots in {shots})", file=sys.stderr)
        return 1
    print(f"The teachers' tools under Wine: all checks passed in {time.monotonic() - started:.0f} s "
          f"(screenshots in {shots})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
