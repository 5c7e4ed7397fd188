#!/usr/bin/python3
"""A program whose bank is missing, altered or cut short says so, and only that.

    damaged_program_test.py <written program> <prebuilt program>

Each copy runs under a private X server and accessibility bus, as a pupil's
computer would start it: the bare prebuilt program, and copies of the written
one with a byte of the bank, of its digest or of its length changed. Each
must show one message box that says the file is damaged and should be copied
again, and end with exit code 1 when it is closed; the written program itself
must show the test.
"""

import shutil
import signal
import stat
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from desktop_session import DesktopSession, wait_for  # noqa: E402

MARK = b"MARVOLIN-BANK-AR"
HEADER = 128
LENGTH_AT, DIGEST_AT = 56, 64
SAID = ("повреден", "Копирайте програмата отново")


def damaged_copies(written, prebuilt, folder):
    data = written.read_bytes()
    area = data.find(MARK)
    if area < 0 or data.find(MARK, area + 1) >= 0:
        raise SystemExit(f"{written} holds no single bank area")

    def copy(name, change=None):
        target = folder / name
        changed = bytearray(data)
        if change is not None:
            change(changed)
        target.write_bytes(bytes(changed))
        target.chmod(target.stat().st_mode | stat.S_IXUSR)
        return target

    def flip(offset):
        def change(changed):
            changed[area + offset] ^= 0x01
        return change

    bare = folder / "bare"
    shutil.copy(prebuilt, bare)
    return {
        "the bare prebuilt program": bare,
        "a byte of the bank changed": copy("bank-byte", flip(HEADER + 40)),
        "a byte of the digest changed": copy("digest-byte", flip(DIGEST_AT + 3)),
        "the bank's length changed": copy("length", flip(LENGTH_AT)),
    }


def texts_of(pyatspi, node, depth=0):
    if node is None or depth > 12:
        return
    yield node.name or ""
    try:
        text = node.queryText()
        yield text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    for child in node:
        yield from texts_of(pyatspi, child, depth + 1)


def application_of(pyatspi, process):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == process.pid and app.childCount > 0:
                return app
        except Exception:  # an application that has ended, still listed for a moment  # noqa: BLE001
            continue
    return None


def check_message(pyatspi, session, what, program):
    process = session.start_program([str(program)])
    try:
        def shown():
            if process.poll() is not None:
                raise AssertionError(f"{what}: the program ended (exit code {process.returncode}) without a message")
            app = application_of(pyatspi, process)
            if app is None:
                return None
            words = " ".join(texts_of(pyatspi, app))
            return words if all(part in words for part in SAID) else None

        words = wait_for(f"the damaged-file message of {what}", shown, timeout=30)
        if "Въпрос" in words or "Напред" in words:
            raise AssertionError(f"{what}: the test's window came up beside the message: {words}")
        app = application_of(pyatspi, process)
        buttons = [node for node in walk(app) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if len(buttons) != 1:
            raise AssertionError(f"{what}: the message has {len(buttons)} buttons")
        buttons[0].queryAction().doAction(0)
        code = wait_for(f"{what} to end", lambda: process.poll(), timeout=15)
        if code != 1:
            raise AssertionError(f"{what}: ended with exit code {code}, not 1")
    finally:
        if process.poll() is None:
            process.kill()


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for child in node:
        yield from walk(child, depth + 1)


def check_whole(pyatspi, session, program):
    process = session.start_program([str(program)])
    try:
        def window():
            if process.poll() is not None:
                raise AssertionError(f"the written program ended (exit code {process.returncode})")
            app = application_of(pyatspi, process)
            if app is None:
                return None
            words = " ".join(texts_of(pyatspi, app))
            return words if "Напред" in words else None

        words = wait_for("the written program's window", window, timeout=30)
        if SAID[0] in words:
            raise AssertionError(f"the written program says it is damaged: {words}")
    finally:
        process.kill()
        process.wait()


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped from outside"))
    written, prebuilt = Path(sys.argv[1]), Path(sys.argv[2])
    with tempfile.TemporaryDirectory(prefix="marvolin-damaged-") as folder, DesktopSession() as session:
        session.use_here()
        import pyatspi  # only now: it connects to the bus it finds in the environment

        copies = damaged_copies(written, prebuilt, Path(folder))
        check_whole(pyatspi, session, written)
        for what, program in copies.items():
            try:
                check_message(pyatspi, session, what, program)
            except BaseException:
                print("--- the program's output ---\n" + session.program_output(), file=sys.stderr)
                raise
    print(f"passed: {len(copies)} damaged copies each said so and ended; the whole program showed its test")


if __name__ == "__main__":
    main()
