#!/usr/bin/env python3
"""marvolin-bank under a Bulgarian system: every line of every path a teacher
takes (help, usage errors, check of a good bank, a bad bank and a question
file, import, export, make, secret) is Bulgarian. Latin words stand only in
quoted values, paths, file and option names and the names below.

    bulgarian_output_test.py TOOL SOURCE_DIR [PROGRAMS]

PROGRAMS, the prebuilt programs' folder, adds make --debian of the example.
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

# Names a Bulgarian sentence keeps as they are.
NAMES = {
    "GIFT", "Aiken", "Moodle", "XML", "JSON", "JPEG", "PNG", "UTF-8", "Windows", "Debian", "marvolin-bank",
    "make", "check", "secret", "import-gift", "import-aiken", "import-moodle-xml", "export-gift",
    "export-moodle-xml", "results", "help", "UTC", "SD", "gzip", "dpkg-deb", "dpkg", "NUL", "Enter", "Excel",
    "LibreOffice",
}
# Quoted values, commands to be typed, placeholders in angle brackets.
QUOTED = re.compile(r"„[^“]*“|\"[^\"]*\"|sudo apt install \S+|<[^>]*>")


def english_words(line):
    """The Latin words of a line that are not a value, a path or a name."""
    found = []
    for token in QUOTED.sub(" ", line).split():
        token = token.lstrip("([").rstrip(",;:().?!]")
        if not re.search(r"[A-Za-z]{2}", token):
            continue
        # Paths, file names, options, settings and identifiers.
        if re.search(r"[/\\=_$]|^-|\.[A-Za-z]", token) or token in NAMES:
            continue
        # A code page's name, a secret's id, a variable of the environment.
        if re.fullmatch(r"Windows-\d+|[0-9a-f]{8,}|LANG|LC_[A-Z]+", token):
            continue
        found.append(token)
    return found


def main():
    tool, source = sys.argv[1], pathlib.Path(sys.argv[2])
    programs = sys.argv[3] if len(sys.argv) > 3 and pathlib.Path(sys.argv[3], "marvolin-prebuilt").exists() else None
    fixtures = source / "tests" / "tool" / "fixtures"
    with tempfile.TemporaryDirectory() as scratch:
        work = pathlib.Path(scratch)
        env = dict(os.environ, MARVOLIN_LANGUAGE="bg", LANG="C", LC_ALL="", XDG_CONFIG_HOME=str(work / "profile"),
                   SOURCE_DATE_EPOCH="1766000000")
        (work / "own").mkdir()
        (work / "own" / "notes.txt").write_text("a teacher's own file\n")
        runs = [
            ["--help"],
            [],
            ["frobnicate"],
            ["import-gift", str(fixtures / "teacher.gift")],
            ["make", str(source / "bank" / "example")],
            ["secret", "--replace"],
            ["check", str(source / "bank" / "example")],
            ["check", str(source / "bank" / "shipped")],
            ["check", str(source / "tests" / "compiler" / "broken")],
            ["check", str(fixtures / "teacher.gift")],
            ["check", str(fixtures / "signs.gift")],
            ["check", str(fixtures / "few.gift")],
            ["check", str(fixtures / "oversized")],
            ["check", str(fixtures / "with-results")],
            ["import-gift", str(fixtures / "teacher.gift"), str(work / "teacher")],
            ["import-gift", str(fixtures / "teacher.gift"), str(work / "teacher")],
            ["import-gift", str(fixtures / "teacher.gift"), str(work / "own")],
            ["import-gift", str(fixtures / "few.gift"), str(work / "few")],
            ["import-aiken", str(fixtures / "teacher.txt"), str(work / "aiken")],
            ["import-moodle-xml", str(fixtures / "geometry.xml"), str(work / "moodle")],
            ["export-gift", str(work / "teacher"), str(work / "teacher.gift")],
            ["export-moodle-xml", str(work / "teacher"), str(work / "teacher.xml")],
            ["export-gift", str(work / "teacher"), str(work)],
            ["export-gift", str(source / "tests" / "compiler" / "broken"), str(work / "broken.gift")],
            ["secret"],
            ["results"],
            ["results", "--grades", "50,65", str(work / "own")],
            ["results", str(work / "own")],
            ["results", str(work / "nothing")],
            ["make", str(fixtures / "teacher.gift"), "--name", "A"],
            ["make", str(work / "nothing"), "--name", "proba"],
            ["make", str(fixtures / "teacher.gift"), "--name", "proba", "--output", str(fixtures / "teacher.txt")],
            ["make", str(source / "bank" / "example"), "--name", "proba", "--programs", str(work / "none"),
             "--output", str(work / "made-none")],
        ]
        if programs:
            runs.append(["make", str(source / "bank" / "example"), "--name", "primer", "--debian", "--programs",
                         programs, "--output", str(work / "made"), "--results", "/srv/results"])
            runs.append(["make", str(fixtures / "teacher.gift"), "--name", "proba", "--debian", "--programs",
                         programs, "--output", str(work / "made")])
            runs.append(["secret"])
        else:
            print("bulgarian_output_test: no prebuilt program; make --debian was not run")
        faults = 0
        lines = 0
        for args in runs:
            done = subprocess.run([tool, *args], env=env, capture_output=True, text=True, check=False)
            for line in (done.stdout + done.stderr).splitlines():
                lines += 1
                words = english_words(line)
                if words:
                    faults += 1
                    print(f"marvolin-bank {' '.join(args)}: English {words} in: {line}")
        if lines < 100:
            print(f"bulgarian_output_test: only {lines} lines were said; the paths did not run")
            faults += 1
        if faults:
            sys.exit(1)
        print(f"bulgarian_output_test: {lines} lines, all Bulgarian")


if __name__ == "__main__":
    main()
