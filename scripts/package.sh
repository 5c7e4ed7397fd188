#!/usr/bin/env bash
# Builds the program with a question bank and writes its Debian package.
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

questions="" name="" title="" version="" version_given="" maintainer="" output="$PWD" windows=""
while [ $# -gt 0 ]; do
  case "$1" in
    -h | --help) usage; exit 0 ;;
    --windows) windows=yes; shift ;;
    --name | --title | --version | --output | --maintainer)
      [ $# -ge 2 ] || fail "$1 needs a value (see --help)"
      case "$1" in
        --name) name="$2" ;;
        --title) title="$2" ;;
        --version) version="$2" version_given=yes ;;
        --output) output="$2" ;;
        --maintainer) maintainer="$2" ;;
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
if [ -n "$version_given" ] && ! matches "$version" '^[0-9][A-Za-z0-9.+~]*$'; then
  fail "--version \"$version\": start with a digit and use letters, digits and . + ~, e.g. 1.0 or 2.1.3"
fi
if [ -n "$maintainer" ] && ! matches "$maintainer" '^[^<>@]*[^<>@ ] <[^<>@ ]+@[^<>@ ]+>$'; then
  fail "--maintainer \"$maintainer\": give a name and an e-mail address, e.g. \"Maria Ivanova <m.ivanova@school.bg>\""
fi
if [ -n "${SOURCE_DATE_EPOCH:-}" ] && ! matches "$SOURCE_DATE_EPOCH" '^[0-9]+$'; then
  fail "SOURCE_DATE_EPOCH \"$SOURCE_DATE_EPOCH\": give the seconds since 1970-01-01 00:00 UTC"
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
# The output folder is checked before the build, and one made for this run is
# not left behind empty when the run fails.
made_output=""
if [ ! -d "$output" ]; then
  mkdir -p "$output" 2>/dev/null || fail "--output $output: the folder cannot be made"
  made_output=$(realpath "$output")
  trap 'rmdir "$made_output" 2>/dev/null || true' EXIT
fi
output=$(realpath "$output")
[ -w "$output" ] || fail "--output $output: the folder cannot be written to"
cd "$(dirname "$0")/.."
groups=build,package
[ -z "$windows" ] || groups=build,package,windows
scripts/install-deps.sh --for "$groups"

# The time of the newest change to the questions dates everything the package
# holds, so that the same questions give the same bytes, and a later change a
# greater version.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(find "$questions" -type f -printf '%T@\n' | sort -n | tail -n 1)
  SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH%.*}
  [ -n "$SOURCE_DATE_EPOCH" ] || fail "$questions: no file in this folder"
fi
export SOURCE_DATE_EPOCH
if [ -z "$version_given" ]; then
  project_version=$(sed -n 's/^project(marvolin VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
  version="$project_version+$(date -u -d "@$SOURCE_DATE_EPOCH" +%Y%m%d.%H%M%S)"
fi

build="build/package-$name"
[ -z "$windows" ] || build="$build-windows"
mkdir -p "$build"
log="$PWD/$build/build.log"
: >"$log"
bank="$questions"
# Debian's hardening flags (stack protector, FORTIFY, -z relro and now) at
# their -O2, in place of CMake's -O3 for a release.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
configure=(cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVOLIN_BUILD_TESTS=OFF
  "-DMARVOLIN_PACKAGE_NAME=$name" "-DMARVOLIN_PACKAGE_VERSION=$version"
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
  "-DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG" "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)")
# Given for this run or taken back to the default: nothing an earlier run gave
# stays in the build folder's cache.
if [ -n "$maintainer" ]; then
  configure+=("-DMARVOLIN_MAINTAINER=$maintainer")
else
  configure+=(-UMARVOLIN_MAINTAINER)
fi

# Builds TARGET with its output in the log: the progress stays out of sight,
# and what the compilers say (the bank's faults above all) is shown in full.
build_quietly() {
  local status=0 part="$log.part"
  cmake --build "$build" --target "$1" >"$part" 2>&1 || status=$?
  cat "$part" >>"$log"
  grep -v -e '^\[[0-9]*/[0-9]*\] ' -e '^ninja: ' "$part" >&2 || true
  rm -f "$part"
  return "$status"
}

if [ "$kind" != folder ]; then
  bank="$PWD/$build/questions"  # not bank/: that is the build folder of bank/
  if [ -n "$windows" ]; then
    # The bank tool runs here, on the build machine: the Windows build's own host build has it.
    scripts/windows-build.sh --host-tools
    tool=build/host-tools/tool/marvolin-bank
  else
    "${configure[@]}" "-DMARVOLIN_BANK_DIR=$bank" >/dev/null
    echo "Building the bank tool ..."
    build_quietly marvolin_bank_tool_cli || fail "the bank tool marvolin-bank was not built (see the messages above)"
    tool=$(find "$build" -type f -name marvolin-bank -perm -u+x | head -n 1)
  fi
  [ -n "$tool" ] && [ -x "$tool" ] || fail "the bank tool marvolin-bank was not built"
  rm -rf "$bank"
  import=("$tool" "import-$kind" "$questions" "$bank")
  [ -z "$title" ] || import+=(--title "$title")
  "${import[@]}" || fail "$questions could not be made into a test (see the messages above); no package was written"
  # The folder above is written afresh by every run: a switch changed there
  # would not last.
  echo "To change a switch for good, make a bank folder of your own and package that folder instead:"
  echo "  $(realpath "$tool") import-$kind $(printf '%q' "$questions") my-bank${title:+ --title $(printf '%q' "$title")}"
  echo "then change the settings rows in my-bank/bank.json (docs/bank-format.md)."
fi

if [ -n "$windows" ]; then
  scripts/windows-build.sh "$build" -DMARVOLIN_BUILD_TESTS=OFF "-DMARVOLIN_PACKAGE_NAME=$name" \
    "-DMARVOLIN_PACKAGE_VERSION=$version" "-DMARVOLIN_BANK_DIR=$bank" --target marvolin --target marvolin_installer ||
    fail "the Windows program was not built with the bank in $bank (see the messages above); nothing was written"
  for file in "marvolin-$name.exe" "marvolin-$name-setup.exe"; do
    [ -f "$build/window/$file" ] || fail "the build wrote no $file"
  done
  # The setup as built installs nothing: the test's texts and its program are written onto a copy.
  { read -r edition_title; read -r edition_maker; } <"$build/window/marvolin_install/windows-edition.txt"
  build/host-tools/tool/marvolin_windows_edition "$build/window/marvolin-$name.exe" \
    "$build/window/marvolin-$name-setup.exe" "marvolin-$name" "$edition_title" "$version" "$edition_maker" "$output" \
    >/dev/null || fail "the Windows files of marvolin-$name could not be written"
  for file in "marvolin-$name.exe" "marvolin-$name-setup.exe"; do
    echo "Written: $output/$file"
  done
  echo "Copy marvolin-$name.exe to the pupils' computers (or a USB stick) and start it, or install it on each"
  echo "with marvolin-$name-setup.exe (silently: marvolin-$name-setup.exe /S)."
  exit 0
fi

# Configured again after an import: the menu entry takes the bank's title.
"${configure[@]}" "-DMARVOLIN_BANK_DIR=$bank" >/dev/null
# The bank is compiled afresh every time: a file put back with an older date
# (from a copy, an archive) would look unchanged to the build.
rm -f "$build/bank/marvolin_bank_data.cpp"
echo "Building marvolin-$name $version ..."
build_quietly marvolin ||
  fail "the program was not built with the bank in $bank (see the messages above); no package was written"

rm -rf "$build/deb"
(cd "$build" && cpack -G DEB -B "$PWD/deb" >>"$log" 2>&1) ||
  fail "CPack could not write the package: $(tail -n 20 "$log")"
deb=$(find "$build/deb" -maxdepth 1 -name "marvolin-${name}_*.deb" | head -n 1)
[ -n "$deb" ] || fail "CPack wrote no package marvolin-${name}_*.deb"
mv -f "$deb" "$output/"
deb="$output/$(basename "$deb")"
echo "Written: $deb"
# Quoted for the shell when the path holds a blank or the like.
shown=$deb
matches "$deb" '^[A-Za-z0-9_./+~-]+$' || shown=$(printf '%q' "$deb")
echo "Install it with: sudo apt install $shown"
