#!/usr/bin/python3
"""The Windows program and its setup program, tried under Wine as a school's
lab PC would take them.

    wine_test.py --probe UIA_PROBE.exe --planted version.dll --prebuilt-setup marvolin-prebuilt-setup.exe
                 --title TITLE --program NAME.exe --setup NAME-setup.exe
                 [--title TITLE --program ... --setup ...] --next-program NAME.exe --next-setup NAME-setup.exe

Each --title, --program and --setup names one test: its title (the bank's) and
the two files that `marvolin-bank make --windows` writes. The first test's
program is run from a USB stick's folder and driven with keys; every setup
program installs silently, its shortcut starts the program, and its uninstaller
leaves nothing behind while the other tests stay installed. --next-program
and --next-setup are a later edition of the first test: the first edition is
installed into a Cyrillic folder, the later one upgrades it there, and neither
the setup nor the uninstaller replaces or removes anything while the test runs.
A version.dll planted beside a program (--planted) must not be loaded; the
prebuilt setup (--prebuilt-setup) installs nothing.
"""

import argparse
import pathlib
import re
import shutil
import struct
import subprocess
import sys

from wine_session import DESKTOP, WineSession, wait_for

CAPTION_END = "БОЛК - Марволин"
BACKGROUND = (192, 192, 255)
LABEL = (255, 192, 128)
GREEN = (0, 255, 0)
RED = (255, 0, 0)
POSITION_BAR = (0, 255, 255)
ANSWERED_BAR = (255, 255, 0)

# What a Windows 10 or 11 PC has without installing anything; the API sets
# (api-ms-win-*) are names of the system's own libraries too.
SYSTEM_DLLS = {
    "advapi32.dll", "authz.dll", "bcrypt.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll", "d2d1.dll",
    "d3d11.dll", "d3d9.dll", "dwmapi.dll", "dwrite.dll", "dxgi.dll", "gdi32.dll", "imm32.dll", "kernel32.dll",
    "msvcrt.dll", "netapi32.dll", "ole32.dll", "oleaut32.dll", "setupapi.dll", "shcore.dll", "shell32.dll",
    "shlwapi.dll", "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll", "winmm.dll", "winspool.drv",
    "ws2_32.dll", "wtsapi32.dll",
}

# Keys Wine itself rewrites when a desktop starts: its fonts, the display of
# the virtual desktop, the devices it finds.
WINE_OWN_KEYS = re.compile(
    r"^(system\.reg:(System\\\\CurrentControlSet\\\\(Control\\\\(Class|Video|DeviceClasses)|Enum)|Hardware|"
    r"Software\\\\Wine|Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion)|user\.reg:Software\\\\Wine)")


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def colours(image):
    return {colour: count for count, colour in image.getcolors(image.width * image.height)}


def window_box(image):
    """The window's client area: where its light-blue background lies."""
    pixels = image.load()
    box = None
    for y in range(0, image.height, 2):
        for x in range(0, image.width, 2):
            if pixels[x, y] == BACKGROUND:
                box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
    return box


def imports(program):
    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", str(program)], capture_output=True, text=True,
                          check=True).stdout
    return sorted({name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)})


def check_imports(program):
    names = imports(program)
    foreign = [name for name in names if name not in SYSTEM_DLLS and not name.startswith("api-ms-win-")]
    expect(names, f"{program.name}: objdump lists no DLL at all")
    expect(not foreign, f"{program.name} needs DLLs that Windows does not have: {', '.join(foreign)}")
    print(f"ok: {program.name} ({program.stat().st_size // 1024} kB) imports only Windows' own DLLs: "
          f"{', '.join(names)}")


# A start under Wine on a busy two-core machine takes seconds; this is a
# bound on a hang, not a measure of speed.
START_TIMEOUT = 120


def wait_for_window(session, what, timeout=START_TIMEOUT):
    last = []

    def shown():
        last[:] = [session.screenshot()]
        return last[0] if colours(last[0]).get(BACKGROUND, 0) > 50000 else None
    try:
        return wait_for(what, shown, timeout=timeout)
    except TimeoutError as error:
        if session.shots is None:
            raise
        last[0].save(session.shots / "window-never-shown.png")
        raise Failure(f"{error} (the last screen is window-never-shown.png)") from None


def wait_until(session, image, holds, failure, timeout=10.0):
    """image, or the first later screenshot, of which holds(image) is true:
    one screenshot may catch a window halfway through its drawing. A screen
    that never comes to hold it fails with failure(the last screenshot)."""
    last = [image]

    def held():
        if holds(last[0]):
            return last[0]
        last[0] = session.screenshot()
        return None
    try:
        return wait_for("the screen", held, timeout=timeout)
    except TimeoutError:
        raise Failure(failure(last[0])) from None


def wait_for_design(session, what, where, timeout=START_TIMEOUT):
    """The window shown with every colour of the design."""
    image = wait_until(session, wait_for_window(session, what, timeout), lambda image: not design_faults(image, where),
                       lambda image: "; ".join(design_faults(image, where)))
    print(f"ok: {where} shows the design's colours")
    return image


def probe(session, probe_exe, text):
    out = session.run(["wine", "explorer", f"/desktop={DESKTOP}", str(probe_exe), "window", text, "20"], timeout=90,
                      check=False)
    return [line.split("\t") for line in out.splitlines() if line]


def check_file_properties(session, probe_exe, test):
    """What Explorer shows of the two files: the icon, and the title in UTF-16."""
    for file, description in ((test.program, test.title), (test.setup, f"{test.title}: инсталиране")):
        out = session.run(["wine", str(probe_exe), "version", str(file)])
        fields = dict(line.split("\t", 1) for line in out.splitlines() if "\t" in line)
        expect(int(fields.get("icons", "0")) >= 1, f"{file.name} has no icon for Explorer")
        for name, value in (("FileDescription", description), ("ProductName", test.title)):
            expect(fields.get(name) == value, f"{file.name}'s {name} is {fields.get(name)!r}, not {value!r}")
        print(f"ok: Explorer shows {file.name} with its icon as {fields['FileDescription']!r}, "
              f"version {fields.get('FileVersion')}")


def check_setup_manifest(setup):
    """Windows draws a setup whose manifest says nothing of DPI stretched, blurred, at 125 % and 150 %."""
    found = re.search(rb"<dpiAware[^>]*>\s*(\w+)\s*</dpiAware>", setup.read_bytes())
    expect(found and found.group(1) == b"true", f"{setup.name}'s manifest does not declare it DPI-aware")
    print(f"ok: {setup.name} declares itself DPI-aware")


def check_caption(session, probe_exe, title):
    lines = probe(session, probe_exe, CAPTION_END)
    windows = [line[1] for line in lines if line[0] == "window"]
    expect(windows, f"no window whose caption ends with {CAPTION_END!r} (the probe said {lines})")
    expect(windows[0].endswith("    " + CAPTION_END), f"the window's caption is {windows[0]!r}")
    elements = [line for line in lines if line[0] == "element"]
    expect(elements and elements[0][-1] == windows[0],
           f"UI Automation does not name the window by its caption: {elements}")
    print(f"ok: the window {windows[0]!r} is named so through UI Automation (type {elements[0][1]})")
    nodes = [line for line in lines if line[0] == "node"]
    if ["unanswered", "tree"] in lines and not nodes:
        print("note: this Wine gives UI Automation nothing below the window; a real Windows must show the rest")
        return
    names = [line[-1] for line in nodes]
    expect(title in names, f"UI Automation does not show the title label {title!r}; it shows {names}")
    expect(any(name.startswith("Въведени отговори: 0/") for name in names),
           f"UI Automation does not show the answered counter; it shows {names}")
    print(f"ok: UI Automation shows the title label and the counter among {len(names)} elements")


def design_faults(image, where):
    found = colours(image)
    return [f"{where}: the {name} colour {colour} covers {found.get(colour, 0)} pixels, fewer than {least}"
            for name, colour, least in (("background", BACKGROUND, 50000), ("labels", LABEL, 2000),
                                        ("option buttons", GREEN, 2000), ("unanswered strip", RED, 2000),
                                        ("position bar", POSITION_BAR, 5000), ("answered bar", ANSWERED_BAR, 5000))
            if found.get(colour, 0) < least]


def check_font(log):
    """The window's texts are drawn in Times New Roman at 12 points (16 pixels
    at 96 dpi), or in Liberation Serif, which has its metrics, where Windows
    has no Times New Roman: Wine has none, and lends the build machine's."""
    text = log.read_text(encoding="utf-8", errors="replace")
    faces = re.findall(r'font_SelectFont L"([^"]+)", h=-16,', text)
    expect(faces, "Wine's trace shows no font selected at 16 pixels")
    face = max(set(faces), key=faces.count)
    expect(face in ("Times New Roman", "Liberation Serif"),
           f"the window's texts are drawn in {face!r}, not in Times New Roman or Liberation Serif")
    print(f"ok: the window's texts are drawn in {face} at 16 pixels ({faces.count(face)} of {len(faces)} selections)")


def save(image, path):
    image.save(path)
    return path


def top_rows(image):
    """The menu bar and the row of the forward and back buttons and the title
    label: nothing there depends on the run's random order."""
    left, top, right, _ = window_box(image)
    return image.crop((left, top - 22, right + 1, top + 28))


def check_keys(session, first):
    left, top, right, bottom = window_box(first)
    # A click on the window's bare background gives it the keyboard, changes nothing.
    session.xdotool("mousemove", str(left + 2), str(bottom - 2), "click", "1")
    session.xdotool("key", "1")
    answered = wait_for("the answered strip to turn green after the key 1",
                        lambda: (lambda image: image if colours(image).get(RED, 0) < 100 else None)(session.screenshot()),
                        timeout=10)
    answered = wait_until(session, answered, lambda image: colours(image).get(GREEN, 0) > colours(first).get(GREEN, 0),
                          lambda _: "the key 1 took the red strip away but drew no green one")
    print("ok: the key 1 marks an option: the answered strip turns from red to green")

    # The question and its options: the guessing check's second asking of
    # question 1 has the same text, but never the same order of options.
    question = (left, top + 25, right, top + 150)
    session.xdotool("key", "Next")
    turned = wait_for("a new, unanswered question after Page Down",
                      lambda: (lambda image: image if colours(image).get(RED, 0) > 2000 else None)(session.screenshot()),
                      timeout=10)
    wait_until(session, turned,
               lambda image: list(image.crop(question).getdata()) != list(answered.crop(question).getdata()),
               lambda _: "Page Down turned the strip red but the question and its options look the same")
    print("ok: Page Down turns to the next question, which has no answer yet")

    session.xdotool("key", "ctrl+Prior")
    wait_for("question 1 again, with its answer, after Ctrl+Page Up",
             lambda: (lambda image: image if colours(image).get(RED, 0) < 100 else None)(session.screenshot()),
             timeout=10)
    print("ok: Ctrl+Page Up turns back to the answered question and shows its answer")


def check_usb_run(session, probe_exe, program, title, shots):
    usb = session.drive_c / "usb"
    usb.mkdir()
    shutil.copy2(program, usb / program.name)
    files, keys = session.files(), session.registry()

    font_log = shots / "usb-start-fonts.log"
    session.start(f"C:\\usb\\{program.name}", trace="+font", log=font_log)
    first = wait_for_design(session, f"the window of {program.name}", "the window at start")
    first.save(shots / "usb-start.png")
    check_font(font_log)
    check_keys(session, first)
    session.screenshot().save(shots / "usb-keys.png")
    check_caption(session, probe_exe, title)
    session.stop_windows()

    # The toolkit's own options must change nothing: not the style, not the direction.
    session.start(f"C:\\usb\\{program.name}", "-reverse", "-style", "windows", "-qwindowtitle", "X")
    wait_until(session, wait_for_window(session, "the window started with the toolkit's options"),
               lambda image: list(top_rows(image).getdata()) == list(top_rows(first).getdata()),
               lambda image: "started with -reverse -style windows, the menu bar and the top row look different "
                             f"(kept as {save(image, shots / 'usb-options.png')})")
    print("ok: the toolkit's command-line options change nothing")
    session.stop_windows()

    changed = sorted(name for name, stamp in session.files().items() if files.get(name) != stamp)
    expect(not changed, f"the program wrote files: {changed}")
    after = session.registry()
    written = sorted(key for key, values in after.items() if keys.get(key) != values and not WINE_OWN_KEYS.match(key))
    expect(not written, f"the program wrote to the registry: {written}")
    print("ok: run from a USB stick's folder, the program wrote no file and no registry key")


def left_in(folder):
    return sorted(str(path.relative_to(folder)) for path in folder.rglob("*")) if folder.exists() else []


def shortcut_name(title):
    return re.sub(r"[. ]+$", "", re.sub(r'[/\\:*?"<>|]+', "-", title)) + ".lnk"


def install(session, setup, stem, title):
    session.run(["wine", str(setup), "/S"], timeout=180)
    session.wait_idle()
    folder = session.drive_c / "Program Files" / "Marvolin" / stem
    shortcut = session.drive_c / "ProgramData/Microsoft/Windows/Start Menu/Programs" / shortcut_name(title)
    expect((folder / f"{stem}.exe").is_file(), f"{setup.name} /S installed no {folder / (stem + '.exe')}")
    expect((folder / "uninstall.exe").is_file(), f"{setup.name} /S wrote no uninstaller")
    expect("GNU GENERAL PUBLIC LICENSE" in (folder / "LICENSE.txt").read_text(encoding="utf-8", errors="replace"),
           f"{setup.name} /S installed no licence beside the program")
    expect(shortcut.is_file(), f"{setup.name} /S made no Start-menu shortcut {shortcut.name!r}")
    key = f"system.reg:Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\{stem}"
    values = session.registry().get(key, set())
    expect(any(value.startswith('"DisplayName"=') for value in values),
           f"{setup.name} /S did not register {stem} in Windows' list of programs")
    print(f"ok: {setup.name} /S installed {stem}.exe, an uninstaller and the shortcut {shortcut.name!r}")
    return folder, shortcut


def check_shortcut_starts(session, probe_exe, shortcut, shots, stem):
    session.start("start.exe", "/unix", str(shortcut))
    image = wait_for_window(session, f"the window started from {shortcut.name!r}")
    image.save(shots / f"{stem}-from-shortcut.png")
    lines = probe(session, probe_exe, CAPTION_END)
    expect(any(line[0] == "window" for line in lines), f"no window came from {shortcut.name!r}")
    session.stop_windows()
    print(f"ok: the shortcut {shortcut.name!r} starts the program")


def check_installers(session, probe_exe, tests, shots):
    before_files, before_keys = session.files(), session.registry()
    installed = []
    for test in tests:
        stem = test.program.stem
        folder, shortcut = install(session, test.setup, stem, test.title)
        installed.append((test, stem, folder, shortcut))
    for test, stem, folder, shortcut in installed:
        check_shortcut_starts(session, probe_exe, shortcut, shots, stem)

    for index, (test, stem, folder, shortcut) in enumerate(installed):
        session.run(["wine", str(folder / "uninstall.exe"), "/S"], timeout=120)
        # The uninstaller runs on as a copy of itself in a temporary folder.
        session.wait_idle()
        if folder.exists():
            raise Failure(f"the uninstaller of {stem} left {sorted(p.name for p in folder.iterdir())}")
        expect(not shortcut.exists(), f"the uninstaller of {stem} left the shortcut {shortcut.name!r}")
        for other_test, other_stem, other_folder, other_shortcut in installed[index + 1:]:
            expect((other_folder / f"{other_stem}.exe").is_file() and other_shortcut.is_file(),
                   f"uninstalling {stem} took {other_stem} away too")
        print(f"ok: {stem}'s uninstaller removed it, and the other tests stay installed")

    left_files = sorted(name for name, stamp in session.files().items()
                        if name not in before_files and not name.startswith("users/") and "temp" not in name.lower())
    expect(not left_files, f"installing and uninstalling left files behind: {left_files}")
    after = session.registry()
    left_keys = sorted(key for key, values in after.items()
                       if key not in before_keys and values and not WINE_OWN_KEYS.match(key))
    expect(not left_keys, f"installing and uninstalling left registry keys behind: {left_keys}")
    print("ok: after every uninstaller ran, no file and no registry key of the tests is left")


def load_config_flags(program):
    """The DependentLoadFlags of the program's load configuration, or None without one."""
    data = program.read_bytes()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    sections = struct.unpack_from("<H", data, pe + 6)[0]
    optional = pe + 24
    table = optional + struct.unpack_from("<H", data, pe + 20)[0]
    rva, size = struct.unpack_from("<II", data, optional + 112 + 10 * 8)
    if rva == 0 or size < 0x50:
        return None
    for i in range(sections):
        virtual_size, address, raw_size, raw = struct.unpack_from("<IIII", data, table + i * 40 + 8)
        if address <= rva < address + raw_size:
            config = raw + rva - address
            expect(struct.unpack_from("<I", data, config)[0] >= 0x50, f"{program.name}: its load configuration is cut")
            return struct.unpack_from("<H", data, config + 0x4E)[0]
    return None


def check_planted_dll(session, probe_exe, program, planted):
    """Windows loads the DLLs a program imports from the program's folder
    first, unless its load configuration says System32 only (0x800)."""
    flags = load_config_flags(program)
    expect(flags == 0x800, f"{program.name}'s DependentLoadFlags are {flags}, not 0x800 (System32 only)")
    print(f"ok: {program.name}'s load configuration takes its DLLs from System32 only")
    # Wine prefers its own DLLs; told to prefer one found on the search path, it shows what the path holds.
    native_first = dict(session.env, WINEDLLOVERRIDES=session.env["WINEDLLOVERRIDES"] + ";version=n,b")
    results = {}
    for name, exe, args in (("probe", probe_exe, ["version", "C:\\windows\\notepad.exe"]), ("program", program, [])):
        folder = session.drive_c / f"planted-{name}"
        folder.mkdir()
        shutil.copy2(exe, folder / exe.name)
        shutil.copy2(planted, folder / "version.dll")
        process = subprocess.Popen(["wine", "explorer", f"/desktop={DESKTOP}", str(folder / exe.name), *args],
                                   env=native_first, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        if name == "program":
            wait_for_window(session, f"the window of {program.name} beside a planted version.dll")
        else:
            process.wait(timeout=60)
        session.stop_windows()
        process.wait(timeout=10)
        results[name] = (folder / "version.dll.loaded").exists()
    expect(results["probe"], "Wine loaded no planted version.dll even for the probe: the check shows nothing")
    if results["program"]:
        print("note: this Wine loads a version.dll planted beside the program although its DependentLoadFlags say "
              "System32 only (Wine 8 does not read them); Windows 10 1607 and later do")
    else:
        print("ok: a version.dll planted beside the program is not loaded, one beside the probe is")


def check_setup_without_trailer(session, prebuilt_setup, setup):
    """The prebuilt setup run by mistake, and a test's setup cut short, say
    that they are damaged and install nothing."""
    cut = session.drive_c / "cut-setup.exe"
    cut.write_bytes(setup.read_bytes()[:-100])
    before = session.files()
    for name, file in (("the prebuilt setup", prebuilt_setup), (f"{setup.name} cut short", cut)):
        done = subprocess.run(["wine", str(file), "/S"], env=session.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=180, check=False)
        session.wait_idle()
        expect(done.returncode == 2, f"{name} ended with {done.returncode}, not with 2 (damaged)")
        added = sorted(path for path in session.files() if path not in before and "temp" not in path.lower())
        expect(not added, f"{name} wrote {added}")
    cut.unlink()
    print("ok: the prebuilt setup and a setup cut short install nothing and end with exit code 2")


def installed_state(session, folder, stem, registry=True):
    """What an installed test consists of: its folder's files, the shortcuts
    and its Apps entry (None with registry=False)."""
    key = f"system.reg:Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\{stem}"
    shortcuts = session.drive_c / "ProgramData/Microsoft/Windows/Start Menu/Programs"
    return (
        {path.name: path.read_bytes() for path in folder.iterdir()} if folder.exists() else {},
        sorted(path.name for path in shortcuts.glob("*.lnk")),
        session.registry().get(key, set()) if registry else None,
    )


def registry_value(values, name):
    for value in values:
        if value.startswith(f'"{name}"='):
            return value.split("=", 1)[1]
    return None


def check_upgrade_and_running(session, probe_exe, test, later, shots):
    """Version 1 into a Cyrillic folder, version 2 over it there, and neither
    an upgrade nor an uninstaller touching the test while it runs."""
    stem = test.program.stem
    windows_folder = "C:\\Тестове\\7 клас\\Примерен тест"
    folder = session.drive_c / "Тестове" / "7 клас" / "Примерен тест"
    before_files, before_keys = session.files(), session.registry()
    # /D= comes last and unquoted, as NSIS reads it: through cmd, which passes its line on as it is.
    windows_setup = "Z:" + str(test.setup).replace("/", "\\")
    session.run(["wine", "cmd", "/c", f"{windows_setup} /S /D={windows_folder}"], timeout=180)
    session.wait_idle()
    files, shortcuts, values = installed_state(session, folder, stem)
    expect(files.get(f"{stem}.exe") == test.program.read_bytes(),
           f"{test.setup.name} /S /D= did not install {stem}.exe, byte for byte, into {windows_folder}: "
           f"{sorted(files)}")
    expect(shortcut_name(test.title) in shortcuts, f"no shortcut {shortcut_name(test.title)!r}: {shortcuts}")
    print(f"ok: {test.setup.name} installed {stem}.exe byte for byte into {windows_folder}")

    session.run(["wine", str(later.setup), "/S"], timeout=180)
    session.wait_idle()
    files, shortcuts, values = installed_state(session, folder, stem)
    default_folder = session.drive_c / "Program Files" / "Marvolin" / stem
    expect(not default_folder.exists(), f"the upgrade installed a second copy into {default_folder}")
    expect(files.get(f"{stem}.exe") == later.program.read_bytes(),
           f"the upgrade did not put the later {stem}.exe, byte for byte, into {windows_folder}")
    expect(shortcuts.count(shortcut_name(test.title)) == 1, f"the shortcuts after the upgrade: {shortcuts}")
    # Wine's registry files write a backslash twice and a character past ASCII as \x and its code.
    written = "".join("\\\\" if c == "\\" else c if ord(c) < 128 else f"\\x{ord(c):x}" for c in windows_folder)
    location = registry_value(values, "InstallLocation")
    expect(location == f'"{written}"', f"the Apps entry's InstallLocation is {location}, not {written}")
    version = registry_value(values, "DisplayVersion")
    print(f"ok: the later setup upgraded the test where it was, one copy, Apps showing version {version}")

    # The test open: the setup of another edition and the uninstaller leave
    # everything as it is. (Wine writes its registry files once no program
    # runs: the Apps entry is compared after the test is closed.)
    session.start(f"{windows_folder}\\{stem}.exe")
    wait_for_window(session, f"the installed {stem}.exe").save(shots / f"{stem}-installed-running.png")
    files_before, shortcuts_before, _ = installed_state(session, folder, stem, registry=False)
    # Not captured: a process that Wine starts meanwhile would hold the pipes open.
    quiet = {"env": session.env, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, "timeout": 180}
    upgrade = subprocess.run(["wine", str(test.setup), "/S"], check=False, **quiet)
    expect(upgrade.returncode == 2, f"{test.setup.name} /S ended with {upgrade.returncode} over the running test, "
                                    "not with 2 (stopped)")
    expect(installed_state(session, folder, stem, registry=False)[:2] == (files_before, shortcuts_before),
           "a setup run over the running test changed its files or its shortcut")
    # As the uninstaller runs itself: a copy elsewhere, told its folder by _?= (last, unquoted), here
    # waited for, so that its exit code is its work's.
    shutil.copy2(folder / "uninstall.exe", session.drive_c / "uninstall-copy.exe")
    uninstall = subprocess.run(["wine", "cmd", "/c", f"C:\\uninstall-copy.exe /S _?={windows_folder}"],
                               check=False, **quiet)
    (session.drive_c / "uninstall-copy.exe").unlink()
    expect(uninstall.returncode == 2, f"the uninstaller ended with {uninstall.returncode} while the test runs, "
                                      "not with 2 (stopped)")
    expect(installed_state(session, folder, stem, registry=False)[:2] == (files_before, shortcuts_before),
           "the uninstaller removed files or the shortcut of the running test")
    session.stop_windows()
    expect(installed_state(session, folder, stem) == (files_before, shortcuts_before, values),
           "the setup or the uninstaller changed the Apps entry of the running test")
    print(f"ok: while the test runs, a setup (exit code {upgrade.returncode}) and the uninstaller (exit code "
          f"{uninstall.returncode}) fail and change nothing")

    # A copy of the folder made by hand: its uninstaller removes the copy, not
    # the shortcut and the Apps entry of the install it was copied from.
    copy = session.drive_c / "Копие"
    shutil.copytree(folder, copy)
    session.run(["wine", str(copy / "uninstall.exe"), "/S"], timeout=120)
    session.wait_idle()
    expect(not copy.exists(), f"the copy's uninstaller left {copy}: {left_in(copy)}")
    expect(installed_state(session, folder, stem) == (files_before, shortcuts_before, values),
           "the uninstaller of a copy took away the installed test's files, shortcut or Apps entry")
    print("ok: the uninstaller of a copy of the folder removed the copy and left the installed test whole")

    session.run(["wine", str(folder / "uninstall.exe"), "/S"], timeout=120)
    session.wait_idle()
    expect(not folder.exists(), f"the uninstaller left {folder}: {left_in(folder)}")
    left_files = sorted(name for name, stamp in session.files().items()
                        if name not in before_files and not name.startswith("users/") and "temp" not in name.lower())
    expect(not left_files, f"installing, upgrading and uninstalling left files behind: {left_files}")
    after = session.registry()
    left_keys = sorted(key for key, values in after.items()
                       if key not in before_keys and values and not WINE_OWN_KEYS.match(key))
    expect(not left_keys, f"installing, upgrading and uninstalling left registry keys behind: {left_keys}")
    print("ok: once the test was closed, its uninstaller removed it from the Cyrillic folder without a trace")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--probe", required=True, type=pathlib.Path)
    parser.add_argument("--shots", type=pathlib.Path, help="folder to keep the screenshots in")
    parser.add_argument("--title", action="append", required=True)
    parser.add_argument("--program", action="append", required=True, type=pathlib.Path)
    parser.add_argument("--setup", action="append", required=True, type=pathlib.Path)
    parser.add_argument("--next-program", required=True, type=pathlib.Path)
    parser.add_argument("--next-setup", required=True, type=pathlib.Path)
    parser.add_argument("--planted", required=True, type=pathlib.Path)
    parser.add_argument("--prebuilt-setup", required=True, type=pathlib.Path)
    args = parser.parse_args()
    if not len(args.title) == len(args.program) == len(args.setup):
        parser.error("give a --title, a --program and a --setup for each test")
    tests = [argparse.Namespace(title=t, program=p.resolve(), setup=s.resolve())
             for t, p, s in zip(args.title, args.program, args.setup)]
    shots = args.shots or pathlib.Path.cwd() / "wine-screenshots"
    shots.mkdir(parents=True, exist_ok=True)

    try:
        for test in tests + [argparse.Namespace(program=args.next_program.resolve())]:
            check_imports(test.program)
        check_setup_manifest(tests[0].setup)
        with WineSession(shots) as session:
            for test in tests:
                check_file_properties(session, args.probe.resolve(), test)
            check_usb_run(session, args.probe.resolve(), tests[0].program, tests[0].title, shots)
            check_planted_dll(session, args.probe.resolve(), tests[0].program, args.planted.resolve())
            check_installers(session, args.probe.resolve(), tests, shots)
            check_setup_without_trailer(session, args.prebuilt_setup.resolve(), tests[0].setup)
            later = argparse.Namespace(program=args.next_program.resolve(), setup=args.next_setup.resolve())
            check_upgrade_and_running(session, args.probe.resolve(), tests[0], later, shots)
    except (Failure, TimeoutError, AssertionError) as failure:
        print(f"FAILED: {failure}\n(screenshots in {shots})", file=sys.stderr)
        return 1
    print(f"Windows program under Wine: all checks passed (screenshots in {shots})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
