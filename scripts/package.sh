#!/usr/bin/env bash
# Makes a test's Debian package, or its Windows program and setup, from a
# question bank: builds the teachers' tools once (scripts/tools.sh) and runs
# their `marvolin-bank make`, which a teacher's computer runs without them.
set -euo pipefail

usage() {
  cat <<'EOF'
Usage: scripts/package.sh QUESTIONS --name NAME [--title TITLE] [--version VERSION] [--output FOLDER]
                          [--maintainer "NAME <E-MAIL>"] [--windows]

Makes an installable package of your test for the pupils' computers
(Debian 12 or later, Ubuntu 24.04 or later: the program needs Qt 6.4), or
with --windows the program for Windows 10 and 11. QUESTIONS is one of:

  a bank folder       a folder with bank.json and its pictures (docs/bank-format.md)
  FILE.gift           questions in Moodle's GIFT format
  FILE.txt            questions in Moodle's Aiken format
  FILE.xml            questions in Moodle XML, with their pictures

A GIFT, Aiken or Moodle XML file is first turned into a bank folder; the questions that
the program cannot hold are left out with a warning each.

  --name NAME         the package's name, e.g. geometria: lower-case Latin
                      letters, digits and + - . (at least 2 characters).
                      The program is installed as marvolin-NAME, so tests with
                      different names install side by side.
  --title TITLE       the test's title, for a GIFT or Aiken file (otherwise
                      its first category or question name). A bank folder's
                      title is its 4th settings row.
  --version VERSION   the package's version, for this run only. Without it the
                      version is the program's own followed by the date and
                      time of the newest change to the questions (or of
                      SOURCE_DATE_EPOCH when that is set), e.g.
                      1.0.0+20261218.093015: every change of the questions
                      makes a newer package, which installs over the older
                      one, and unchanged questions give the same package,
                      byte for byte.
  --maintainer "NAME <E-MAIL>"
                      who answers for the package, e.g. "Maria Ivanova
                      <m.ivanova@school.bg>" (default: Marvolin with an address
                      at the maker's web site)
  --output FOLDER     where to write the package (default: this folder)
  --windows           write the Windows program instead of the Debian package:
                      marvolin-NAME.exe, one file that runs as it is (from a
                      USB stick or a network share; it writes nothing), and
                      marvolin-NAME-setup.exe, which installs it for every
                      user with a Start-menu shortcut and an uninstaller
                      (silently with /S)
  --help              this text

Examples:

  scripts/package.sh my-test.gift --name geometria
  sudo apt install ./marvolin-geometria_1.0.0+20261218.093015_amd64.deb

  scripts/package.sh my-test.gift --name geometria --windows

The pupils then find the test in the menu (on Debian under Education), by its
title. Installing what the build needs may ask for your password (sudo). The
tools are built once per computer; the first Windows build also builds the
toolkit for Windows, once: about half an hour of processor time (a few
minutes on a machine with many cores) and 105 MB in ~/.cache/marvolin.
A computer with the teachers' tools installed (scripts/tools-package.sh)
needs none of this: marvolin-bank make takes the same arguments.
EOF
}

fail() {
  echo "package.sh: $*" >&2
  exit 1
}

questions="" windows="" args=()
while [ $# -gt 0 ]; do
  case "$1" in
    -h | --help) usage; exit 0 ;;
    --windows) windows=yes; shift ;;
    --name | --title | --version | --output | --maintainer)
      [ $# -ge 2 ] || fail "$1 needs a value (see --help)"
      args+=("$1" "$2")
      shift 2 ;;
    -*) fail "unknown option $1 (see --help)" ;;
    *)
      [ -z "$questions" ] || fail "one bank folder or file at a time; also given: $1"
      questions="$1"
      shift ;;
  esac
done
[ -n "$questions" ] || { usage >&2; exit 1; }

root=$("$(dirname "$0")/tools.sh" ${windows:+--windows}) || fail "the teachers' tools were not built (see the messages above)"
exec "$root/usr/bin/marvolin-bank" make "$questions" "${args[@]}" ${windows:+--windows}
