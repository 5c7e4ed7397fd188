"""A private Windows under Wine for the Windows program's tests.

An X server of its own, a Wine prefix in a temporary folder and a home of its
own, so that nothing reaches the user's display, home or menus; Wine's menu
builder, its debugger and its browser and .NET installers are off. Every
process started is stopped again, also when the test fails.
"""

import os
import pathlib
import re
import signal
import subprocess
import sys
import tempfile

from PIL import ImageGrab

# The private X server and the polling are the screen-reader session's own.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "screen_reader"))
from desktop_session import start_x_server, wait_for  # noqa: E402  pylint: disable=wrong-import-position

DESKTOP = "marvolin,1024x768"


class WineSession:
    def __init__(self, shots=None):
        # Where a test keeps its screenshots, or None.
        self.shots = shots
        self._folder = None
        self._x_server = None
        self._programs = []
        self.env = {}

    def __enter__(self):
        try:
            self._folder = tempfile.TemporaryDirectory(prefix="marvolin-wine-")
            root = pathlib.Path(self._folder.name)
            home = root / "home"
            home.mkdir()
            self.prefix = root / "prefix"
            self.env = {
                "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
                "HOME": str(home),
                "XDG_CONFIG_HOME": str(home / ".config"),
                "XDG_DATA_HOME": str(home / ".local/share"),
                "XDG_CACHE_HOME": str(home / ".cache"),
                "XDG_RUNTIME_DIR": str(root),
                "WINEPREFIX": str(self.prefix),
                "WINEARCH": "win64",
                "WINEDEBUG": "-all",
                "WINEDLLOVERRIDES": "winemenubuilder.exe=d;winedbg.exe=d;mscoree=d;mshtml=d",
                "LANG": "C.UTF-8",
            }
            self._start_x_server()
            self.run(["wineboot", "--init"], timeout=180)
            self.wait_idle()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *_):
        self.close()

    def _start_x_server(self):
        def spawn(argv, **popen_arguments):
            self._x_server = subprocess.Popen(argv, start_new_session=True, **popen_arguments)
            return self._x_server
        self.env["DISPLAY"] = start_x_server(spawn)

    @property
    def drive_c(self):
        return self.prefix / "drive_c"

    def run(self, argv, timeout=60, check=True):
        """Runs a command in the session to its end; returns its output."""
        done = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=timeout, check=False)
        if check and done.returncode != 0:
            raise AssertionError(f"{' '.join(map(str, argv))} exited with {done.returncode}: {done.stderr[-2000:]}")
        return done.stdout

    def start(self, windows_program, *args, trace=None, log=None):
        """Starts a Windows program on the session's Wine desktop, which has title bars;
        with trace (Wine's debug channels, e.g. "+font") Wine's trace goes to the file log."""
        env = dict(self.env, WINEDEBUG="-all," + trace) if trace else self.env
        output = open(log, "w", encoding="utf-8") if log else subprocess.DEVNULL
        try:
            process = subprocess.Popen(
                ["wine", "explorer", f"/desktop={DESKTOP}", windows_program, *args], env=env,
                stdout=subprocess.DEVNULL, stderr=output, start_new_session=True,
            )
        finally:
            if log:
                output.close()
        self._programs.append(process)
        return process

    def wait_idle(self):
        """Waits until every Windows process of the prefix has ended."""
        self.run(["wineserver", "--wait"], timeout=120)

    def stop_windows(self):
        """Ends every Windows process of the prefix."""
        subprocess.run(["wineserver", "--kill"], env=self.env, check=False)
        self.wait_idle()
        for process in self._programs:
            process.wait(timeout=10)
        self._programs.clear()

    def screenshot(self):
        """The whole screen, read by one GetImage of the root window.

        Not xwd -root: Wine's windows have a visual of their own (one with
        GLX), so xwd lists the root's children and then reads them one by one,
        and a window that Wine closes in between fails its read with
        BadDrawable; on a busy two-core machine about one read in a hundred
        failed so. The
        server answers a read of the root whole, and the root never closes,
        so a failure here is the display's own and ends the test."""
        try:
            return ImageGrab.grab(xdisplay=self.env["DISPLAY"])
        except OSError as error:
            raise AssertionError(f"the screen of {self.env['DISPLAY']} could not be read: {error}") from None

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def registry(self):
        """The prefix's registry as {key: {value line, ...}}, Wine's timestamps left out."""
        self.run(["wineserver", "--wait"])
        keys = {}
        for hive in ("system.reg", "user.reg"):
            key = None
            text = (self.prefix / hive).read_text(encoding="utf-8", errors="replace")
            for line in re.sub(r"\\\n\s*", "", text).splitlines():
                if line.startswith("["):
                    key = hive + ":" + line[1:line.rindex("]")]
                    keys.setdefault(key, set())
                elif key and line and not line.startswith("#"):
                    keys[key].add(line)
        return keys

    def files(self):
        """Every file of drive C with its size and time of change."""
        return {
            str(path.relative_to(self.drive_c)): (path.stat().st_size, path.stat().st_mtime_ns)
            for path in self.drive_c.rglob("*") if path.is_file() and not path.is_symlink()
        }

    def close(self):
        if self.env.get("WINEPREFIX") and self.prefix.exists():
            subprocess.run(["wineserver", "--kill"], env=self.env, check=False, capture_output=True)
        for process in self._programs + ([self._x_server] if self._x_server else []):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            process.wait()
        self._programs.clear()
        self._x_server = None
        if self._folder is not None:
            self._folder.cleanup()
            self._folder = None
