#!/usr/bin/env bash
# Builds the program with a question bank and writes its Debian package.
set -euo pipefail

usage() {
  cat <<'EOF'
Usage: scripts/package.sh QUESTIONS --name NAME [--title TITLE] [--version VERSION] [--output FOLDER]
                          [--windows]

Makes an installable package of your test for the pupils' computers
(Debian 12, Ubuntu and the like), or with --windows the program for Windows
10 and 11. QUESTIONS is one of:

  a bank folder       a folder with bank.json and its pictures (docs/bank-format.md)
  FILE.gift           questions in Moodle's GIFT format
  FILE.txt            questions in Moodle's Aiken format

A GIFT or Aiken file is first turned into a bank folder; the questions that
the program cannot hold are left out with a warning each.

  --name NAME         the package's name, e.g. geometria: lower-case Latin
                      letters, digits and + - . (at least 2 characters).
                      The program is installed as marvolin-NAME, so tests with
                      different names install side by side.
  --title TITLE       the test's title, for a GIFT or Aiken file (otherwise
                      its first category or question name). A bank folder's
                      title is its 4th settings row.
  --version VERSION   the package's version (default: the program's own)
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
  sudo apt install ./marvolin-geometria_1.0.0_amd64.deb

  scripts/package.sh my-test.gift --name geometria --windows

The pupils then find the test in the menu (on Debian under Education), by its
title. Installing what the build needs may ask for your password (sudo). The
first Windows build on a computer also builds the toolkit for Windows, once:
about half an hour of processor time (a few minutes on a machine with many
cores) and 105 MB in ~/.cache/marvolin.
EOF
}

fail() {
  echo "package.sh: $*" >&2
  exit 1
}

# Matched byte by byte: in other locales [a-z] may take in letters beyond Latin.
matches() {
  local LC_ALL=C
  [[ "$1" =~ $2 ]]
}

questions="" name="" title="" version="" output="$PWD" windows=""
while [ $# -gt 0 ]; do
  case "$1" in
    -h | --help) usage; exit 0 ;;
    --windows) windows=yes; shift ;;
    --name | --title | --version | --output)
      [ $# -ge 2 ] || fail "$1 needs a value (see --help)"
      case "$1" in
        --name) name="$2" ;;
        --title) title="$2" ;;
        --version) version="$2" ;;
        --output) output="$2" ;;
      esac
      shift 2 ;;
    -*) fail "unknown option $1 (see --help)" ;;
    *)
      [ -z "$questions" ] || fail "one bank folder or file at a time; also given: $1"
      questions="$1"
      shift ;;
  esac
done

[ -n "$questions" ] || { usage >&2; exit 1; }
[ -n "$name" ] || fail "give the package a name with --name, e.g. --name geometria"
# The name goes into file names and paths; Debian's rules keep it safe there.
matches "$name" '^[a-z0-9][a-z0-9+.-]+$' ||
  fail "--name \"$name\": use at least 2 characters of lower-case Latin letters, digits and + - . starting with a letter or digit, e.g. geometria or algebra-7"
if [ -n "$version" ] && ! matches "$version" '^[0-9][A-Za-z0-9.+~]*$'; then
  fail "--version \"$version\": start with a digit and use letters, digits and . + ~, e.g. 1.0 or 2.1.3"
fi

if [ -d "$questions" ]; then
  kind=folder
  [ -f "$questions/bank.json" ] || fail "$questions: no bank.json in this folder (see docs/bank-format.md)"
  [ -z "$title" ] || fail "--title is for GIFT and Aiken files; a bank folder's title is the 4th settings row of its bank.json"
elif [ -f "$questions" ]; then
  case "$questions" in
    *.gift | *.GIFT) kind=gift ;;
    *.txt | *.TXT) kind=aiken ;;
    *) fail "$questions: give a bank folder, a GIFT file (.gift) or an Aiken file (.txt)" ;;
  esac
else
  fail "$questions: no such folder or file"
fi

questions=$(realpath "$questions")
mkdir -p "$output"
output=$(realpath "$output")
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build="build/package-$name"
[ -z "$windows" ] || build="$build-windows"
bank="$questions"
configure=(cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVOLIN_BUILD_TESTS=OFF
  "-DMARVOLIN_PACKAGE_NAME=$name")
[ -z "$version" ] || configure+=("-DMARVOLIN_PACKAGE_VERSION=$version")

if [ "$kind" != folder ]; then
  bank="$PWD/$build/questions"  # not bank/: that is the build folder of bank/
  if [ -n "$windows" ]; then
    # The bank tool runs here, on the build machine: the Windows build's own host build has it.
    scripts/windows-build.sh --host-tools
    tool=build/host-tools/tool/marvolin-bank
  else
    "${configure[@]}" "-DMARVOLIN_BANK_DIR=$bank" >/dev/null
    cmake --build "$build" --target marvolin_bank_tool_cli
    tool=$(find "$build" -type f -name marvolin-bank -perm -u+x | head -n 1)
  fi
  [ -n "$tool" ] && [ -x "$tool" ] || fail "the bank tool marvolin-bank was not built"
  rm -rf "$bank"
  import=("$tool" "import-$kind" "$questions" "$bank")
  [ -z "$title" ] || import+=(--title "$title")
  "${import[@]}" || fail "$questions could not be made into a test (see the messages above); no package was written"
fi

if [ -n "$windows" ]; then
  version_option=-UMARVOLIN_PACKAGE_VERSION  # the program's own, not one an earlier run gave
  [ -z "$version" ] || version_option="-DMARVOLIN_PACKAGE_VERSION=$version"
  scripts/windows-build.sh "$build" -DMARVOLIN_BUILD_TESTS=OFF "-DMARVOLIN_PACKAGE_NAME=$name" "$version_option" \
    "-DMARVOLIN_BANK_DIR=$bank" --target marvolin --target marvolin_installer ||
    fail "the Windows program was not built with the bank in $bank (see the messages above); nothing was written"
  for file in "marvolin-$name.exe" "marvolin-$name-setup.exe"; do
    [ -f "$build/window/$file" ] || fail "the build wrote no $file"
    cp -f "$build/window/$file" "$output/"
    echo "Written: $output/$file"
  done
  echo "Copy marvolin-$name.exe to the pupils' computers (or a USB stick) and start it, or install it on each"
  echo "with marvolin-$name-setup.exe (silently: marvolin-$name-setup.exe /S)."
  exit 0
fi

# Configured again after an import: the menu entry takes the bank's title.
"${configure[@]}" "-DMARVOLIN_BANK_DIR=$bank" >/dev/null
cmake --build "$build" --target marvolin ||
  fail "the program was not built with the bank in $bank (see the messages above); no package was written"

rm -rf "$build/deb"
(cd "$build" && cpack -G DEB -B "$PWD/deb" >/dev/null) || fail "CPack could not write the package"
deb=$(find "$build/deb" -maxdepth 1 -name "marvolin-${name}_*.deb" | head -n 1)
[ -n "$deb" ] || fail "CPack wrote no package marvolin-${name}_*.deb"
mv -f "$deb" "$output/"
deb="$output/$(basename "$deb")"
echo "Written: $deb"
echo "Install it with: sudo apt install $deb"
