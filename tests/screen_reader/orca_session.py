"""Debian's screen reader Orca on a private desktop, and what it says.

Orca runs in the language of a pupil's desktop, English (C) or Bulgarian
(bg_BG.UTF-8), and speaks through speech-dispatcher's espeak-ng module, whose
sound goes to ALSA's null device: nothing is heard. What Orca says is read from
its debug file, one "SPEECH OUTPUT" line per utterance; what espeak-ng was
given, in which voice, and whether it made sound of it, from the module's own
log. Orca opens its file with a full buffer, so it is started here with the
file opened line by line; each step then sees its own speech as soon as Orca
says it.
"""

import os
import re
import subprocess
import time

from desktop_session import wait_for

ORCA = "/usr/bin/orca"
SPEECH_DISPATCHER = "/usr/bin/speech-dispatcher"

# Runs Orca's own start-up script with three changes: the debug file is
# written line by line, other Orcas of the same user (another test's, on
# another private desktop) do not stop this one, and Orca waits 5 s rather
# than 0.8 s for a program to answer it: on a busy machine a program starved
# of the processor for a second was taken for gone, and the control the
# keyboard had just reached was never named.
LAUNCHER = """
import sys
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
Atspi.set_timeout(5000, 15000)
source = open({orca!r}, encoding="utf-8").read()
scope = {{"__name__": "orca_under_test", "__file__": {orca!r}}}
exec(compile(source, {orca!r}, "exec"), scope)
scope["otherOrcas"] = lambda: []
scope["open"] = lambda name, mode="r", *rest, **options: open(name, mode, 1, encoding="utf-8")
sys.argv = ["orca", "--debug-file", {log!r}, "--user-prefs", {prefs!r}]
sys.exit(scope["main"]())
"""

SPEECHD_CONF = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
LogLevel 2
"""
# The module logs each text it is given, the voice it takes and the samples it makes.
ESPEAK_CONF = "Debug 1\n"

# What Orca itself says, in each language it runs in: its own words and the
# names of roles, from at-spi2-core's translations.
LANGUAGES = {
    "C": {"locale": "C.UTF-8", "language": "en", "on": "Screen reader on", "read_only": "read only",
          "selected": "selected", "not_selected": "not selected",
          "frame": "frame", "text": "text", "radio": "radio button", "button": "push button"},
    "bg": {"locale": "bg_BG.UTF-8", "language": "bg", "on": "Екранният четец е включен",
           "read_only": "само за четене", "selected": "избран", "not_selected": "неизбран",
           "frame": "рамка", "text": "текст", "radio": "радио бутон", "button": "бутон"},
}

# Sat Dec 19 00:32:54 2026 [899535]: Espeak-ng: Requested data: |<speak>Въпрос 1 от 21</speak>| 0 37
ESPEAK_TEXT = re.compile(r"Espeak-ng: Requested data: \|(.*)\| \d+ \d+\s*$")
ESPEAK_VOICE = re.compile(r'Espeak-ng: Successfully set voice to "([^"]*)"')
ESPEAK_SAMPLES = re.compile(r"Espeak-ng: pushing (\d+) samples")

# 12:34:56.789012 - SPEECH OUTPUT: 'Въпрос 1 от 21 read only text.'{'established': False}
# An echo of a key or a character has a blank before its voice: 'tab ' {...}
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'( voice=\S+| )?\{[^{}]*\}\s*$")


class Orca:
    """Starts speech-dispatcher and Orca in a DesktopSession and reads what Orca says."""

    def __init__(self, session, folder, language="C"):
        self.session = session
        self.folder = folder
        self.language = language
        self.words = LANGUAGES[language]
        self.log = os.path.join(folder, "orca-debug.log")
        self._read = 0
        self._partial = ""
        self.utterances = []
        # Whether each utterance is Orca's echo of a key, not what the program says.
        self.echoes = []

    def start(self):
        env = self.session.env
        words = self.words
        env.update(HOME=self.folder, GSETTINGS_BACKEND="memory", LANG=words["locale"], LANGUAGE=words["language"],
                   LC_ALL=words["locale"])
        conf = os.path.join(self.folder, "speechd")
        os.makedirs(os.path.join(conf, "modules"))
        with open(os.path.join(conf, "speechd.conf"), "w", encoding="utf-8") as out:
            out.write(SPEECHD_CONF)
        with open(os.path.join(conf, "modules", "espeak-ng.conf"), "w", encoding="utf-8") as out:
            out.write(ESPEAK_CONF)
        socket = os.path.join(self.folder, "speechd.sock")
        # Orca's client finds this server and never spawns one of its own.
        env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        log = open(os.path.join(self.folder, "speech-dispatcher.out"), "w", encoding="utf-8")
        self.session.spawn([SPEECH_DISPATCHER, "--run-single", "--timeout", "0", "--config-dir", conf,
                            "--socket-path", socket, "--log-dir", self.folder], stdout=log, stderr=subprocess.STDOUT)
        wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket))
        launcher = LAUNCHER.format(orca=ORCA, log=self.log, prefs=os.path.join(self.folder, "orca-prefs"))
        out = open(os.path.join(self.folder, "orca.out"), "w", encoding="utf-8")
        self.session.spawn(["/usr/bin/python3", "-c", launcher], stdout=out, stderr=subprocess.STDOUT)
        wait_for("Orca to say that it is on", lambda: self.heard_since(0, words["on"]), timeout=60)

    def poll(self):
        """Reads what Orca wrote since the last poll; returns the count of utterances so far."""
        if not os.path.exists(self.log):
            return len(self.utterances)
        with open(self.log, encoding="utf-8", errors="replace") as log:
            log.seek(self._read)
            text = log.read()
            self._read = log.tell()
        lines = (self._partial + text).split("\n")
        self._partial = lines.pop()
        for line in lines:
            match = UTTERANCE.search(line)
            if match:
                self.utterances.append(match.group(1))
                self.echoes.append(match.group(2) == " ")
        return len(self.utterances)

    def since(self, start):
        self.poll()
        return self.utterances[start:]

    def said_since(self, start):
        """What Orca said since `start`, less its echoes of the keys."""
        self.poll()
        return [u for u, echo in zip(self.utterances[start:], self.echoes[start:]) if not echo]

    def heard_since(self, start, fragment):
        return any(fragment in said for said in self.since(start))

    def settle(self, start, quiet=0.35, timeout=8.0):
        """Waits until Orca has said something since `start` and then nothing for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        count, changed = self.poll(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.poll()
            if now != count:
                count, changed = now, time.monotonic()
            elif count > start and time.monotonic() - changed >= quiet:
                break
        return self.utterances[start:]

    def spoken_by_espeak(self):
        """(text, voice, samples) of each text speech-dispatcher's espeak-ng module was given."""
        path = os.path.join(self.folder, "espeak-ng.log")
        if not os.path.exists(path):
            return []
        spoken = []
        current = None
        with open(path, encoding="utf-8", errors="replace") as log:
            for line in log:
                text = ESPEAK_TEXT.search(line)
                voice = ESPEAK_VOICE.search(line)
                samples = ESPEAK_SAMPLES.search(line)
                if text:
                    # The module names a voice only when it changes.
                    spoken.append([re.sub(r"<[^>]*>", "", text.group(1)), current, 0])
                elif voice:
                    current = voice.group(1)
                    if spoken:
                        spoken[-1][1] = current
                elif samples and spoken:
                    spoken[-1][2] += int(samples.group(1))
        return [tuple(entry) for entry in spoken]

    def languages_asked_for(self):
        """The languages Orca's speech generator was asked for, as its debug file tells."""
        self.poll()
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return re.findall(r"voice requested with language='([^']*)'", log.read())

    def output(self):
        path = os.path.join(self.folder, "orca.out")
        if not os.path.exists(path):
            return ""
        with open(path, encoding="utf-8", errors="replace") as out:
            return out.read()
