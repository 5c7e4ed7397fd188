"""The bank a screen-reader run checks what it hears against, read from its bank.json."""

import json
import unicodedata
from pathlib import Path


def plain(text):
    """A text as it is heard: composed, its blanks and line breaks as one blank."""
    return " ".join(unicodedata.normalize("NFC", text).split())


def flag(settings, row):
    last = settings[row][-1:] if row < len(settings) else ""
    return int(last) if last.isdigit() else 0


class BankFile:
    def __init__(self, folder):
        document = json.loads((Path(folder) / "bank.json").read_text(encoding="utf-8"))
        self.settings = document["settings"]
        self.questions = document["questions"]
        self.guessing = flag(self.settings, 2) == 1
        self.rows = len(self.questions) + (1 if self.guessing else 0)
