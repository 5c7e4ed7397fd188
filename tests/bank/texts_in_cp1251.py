#!/usr/bin/python3
"""Fails when a text of a bank folder's bank.json has no Windows-1251 code.

The window shows the bank's texts through that code page, so a character
outside it (the Bulgarian letter with a grave accent, a superscript two, a
square-root sign) would be lost. Usage: texts_in_cp1251.py BANK_FOLDER
"""

import json
import pathlib
import sys


def texts(bank):
    yield "settings", bank["settings"]
    for k, q in enumerate(bank["questions"], 1):
        yield f"question {k}", [q["text"], *q["options"], *q.get("explanation", [])]


def main():
    bank = json.loads((pathlib.Path(sys.argv[1]) / "bank.json").read_text(encoding="utf-8"))
    faults = []
    count = 0
    for where, rows in texts(bank):
        for text in rows:
            count += 1
            for c in text:
                try:
                    c.encode("cp1251")
                except UnicodeEncodeError:
                    faults.append(f"{where}: {c!r} (U+{ord(c):04X}) in {text!r}")
    if faults:
        print("\n".join(faults))
        sys.exit(1)
    print(f"{count} texts, all in Windows-1251")


if __name__ == "__main__":
    main()
