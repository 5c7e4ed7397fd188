#!/usr/bin/env bash
# Builds the program with a question bank and writes its Debian package.
set -euo pipefail

usage() {
  cat <<'EOF'
Usage: scripts/package.sh QUESTIONS --name NAME [--title TITLE] [--version VERSION] [--output FOLDER]

Makes an installable package of your test for the pupils' computers
(Debian 12, Ubuntu and the like). QUESTIONS is one of:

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
  --version VERSION   the package's version (default: the program's own)
  --output FOLDER     where to write the package (default: this folder)
  --help              this text

Example:

  scripts/package.sh my-test.gift --name geometria
  sudo apt install ./marvolin-geometria_1.0.0_amd64.deb

The pupils then find the test in the menu under Education, by its title.
Installing what the build needs may ask for your password (sudo).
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

questions="" name="" title="" version="" output="$PWD"
while [ $# -gt 0 ]; do
  case "$1" in
    -h | --help) usage; exit 0 ;;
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
  [ -z "$title" ] || fail "--title is for GIFT, Aiken and Moodle XML files; a bank folder's title is the 4th settings row of its bank.json"
elif [ -f "$questions" ]; then
  case "$questions" in
    *.gift | *.GIFT) kind=gift ;;
    *.txt | *.TXT) kind=aiken ;;
    *.xml | *.XML) kind=moodle-xml ;;
    *) fail "$questions: give a bank folder, a GIFT file (.gift), an Aiken file (.txt) or a Moodle XML file (.xml)" ;;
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
bank="$questions"
configure=(cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVOLIN_BUILD_TESTS=OFF
  "-DMARVOLIN_PACKAGE_NAME=$name")
[ -z "$version" ] || configure+=("-DMARVOLIN_PACKAGE_VERSION=$version")

if [ "$kind" != folder ]; then
  bank="$PWD/$build/questions"  # not bank/: that is the build folder of bank/
  "${configure[@]}" "-DMARVOLIN_BANK_DIR=$bank" >/dev/null
  cmake --build "$build" --target marvolin_bank_tool_cli
  tool=$(find "$build" -type f -name marvolin-bank -perm -u+x | head -n 1)
  [ -n "$tool" ] || fail "the bank tool marvolin-bank was not built"
  rm -rf "$bank"
  import=("$tool" "import-$kind" "$questions" "$bank")
  [ -z "$title" ] || import+=(--title "$title")
  "${import[@]}" || fail "$questions could not be made into a test (see the messages above); no package was written"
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
