"""A private desktop for one program under a screen reader's view.

Starts an X server, a D-Bus session and the accessibility bus of its own, so
that the test needs no display and touches nobody's session; every process it
starts is stopped again, also when the test fails.
"""

import os
import signal
import subprocess
import tempfile
import time

A11Y_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def wait_for(what, probe, timeout=15.0, interval=0.05):
    """Polls probe() until it returns something true; fails naming `what`."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def focus_window(env, process, name, timeout):
    """Gives the keyboard to the newest window of process, as a window manager
    would; none runs on a private desktop. Fails if the process ends first."""
    def window():
        if process.poll() is not None:
            raise AssertionError(f"{name} ended before its window appeared (exit code {process.returncode})")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)], env=env,
                               capture_output=True, text=True, check=False)
        return found.stdout.split()

    ids = wait_for(f"the window of {name}", window, timeout=timeout)
    subprocess.run(["xdotool", "windowfocus", ids[-1]], env=env, check=True)


def start_x_server(spawn):
    """Starts Xvfb on a display of its own, through spawn(argv, **popen_arguments); returns ":N".

    Each run starts from a number of its own rather than the lowest free one,
    so that runs side by side do not reach for the same number as they start,
    and moves on past one that is taken.
    """
    first = 100 + (os.getpid() * 97) % 30000
    for attempt in range(40):
        number = _x_server_on(spawn, first + attempt * 331)
        if number:
            return ":" + number
    raise RuntimeError("Xvfb did not start")


def _x_server_on(spawn, display):
    """Xvfb on :display, or nothing when that display is taken; waits until it listens."""
    read_end, write_end = os.pipe()
    try:
        # -noreset: by default the server starts over when its last client
        # leaves (the accessibility bus's launcher, early on), and refuses
        # connections while it does; a program starting then, on a busy
        # machine, found no display.
        # -ardelay: a key the test presses repeats only after a minute; a
        # test pressing Tab once, held by a busy machine past the usual
        # 660 ms, moved the focus three controls on.
        spawn(["Xvfb", f":{display}", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               "-noreset", "-ardelay", "60000"],
              pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        write_end = -1
        with os.fdopen(read_end, "r") as pipe:
            read_end = -1
            return pipe.readline().strip()
    finally:
        for fd in (read_end, write_end):
            if fd >= 0:
                os.close(fd)


class DesktopSession:
    def __init__(self):
        self._processes = []
        self.env = dict(os.environ)
        self.program_log = None
        self._logs = {}
        self._runtime_dir = None

    def __enter__(self):
        try:
            # The buses keep their sockets here; nothing is left behind.
            self._runtime_dir = tempfile.TemporaryDirectory(prefix="marvolin-a11y-")
            self.env["XDG_RUNTIME_DIR"] = self._runtime_dir.name
            self._start_x_server()
            self._start_session_bus()
            self._start_a11y_bus()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *_):
        self.close()

    def spawn(self, argv, **kwargs):
        """Starts a helper that lives as long as the session."""
        # Each in a process group of its own, so that stopping it also stops
        # what it started (the accessibility bus starts a bus and a registry).
        process = subprocess.Popen(argv, env=self.env, start_new_session=True, **kwargs)
        self._processes.append(process)
        return process

    def _start_x_server(self):
        self.env["DISPLAY"] = start_x_server(self.spawn)
        self.env.pop("WAYLAND_DISPLAY", None)

    def _start_session_bus(self):
        bus = self.spawn(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True,
        )
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env.pop("AT_SPI_BUS_ADDRESS", None)

    def _start_a11y_bus(self):
        self.spawn([A11Y_BUS_LAUNCHER, "--launch-immediately", "--a11y=1"], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
        # The launcher owns org.a11y.Bus on the session bus once it is ready.
        wait_for("the accessibility bus", self._a11y_bus_owned)

    def _a11y_bus_owned(self):
        # Asked of the bus itself: asking the launcher would start a second one.
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            env=self.env, capture_output=True, text=True, check=False,
        )
        return reply.returncode == 0 and "true" in reply.stdout

    def use_here(self):
        """Points this process's accessibility client at the private session."""
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            os.environ[name] = self.env[name]
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    def start_program(self, argv, environment=None):
        """Starts a program on the desktop; environment adds to the session's own (a pupil's HOME)."""
        env = dict(self.env)
        env.update(QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.update(environment or {})
        # A file, not a pipe: a chatty program must never block on its output.
        self.program_log = tempfile.TemporaryFile(mode="w+")
        process = subprocess.Popen(argv, env=env, start_new_session=True, stdout=self.program_log,
                                   stderr=subprocess.STDOUT)
        self._processes.append(process)
        self._logs[process.pid] = self.program_log
        return process

    def program_output(self, process=None):
        """What the program said: the one given, or the last one started."""
        log = self.program_log if process is None else self._logs.get(process.pid)
        if log is None:
            return ""
        log.seek(0)
        return log.read()

    def close(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
            # A group's other members may outlive its leader.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            if process.stdout:
                process.stdout.close()
        self._processes.clear()
        for log in self._logs.values():
            log.close()
        self._logs.clear()
        self.program_log = None
        if self._runtime_dir is not None:
            self._runtime_dir.cleanup()
            self._runtime_dir = None
