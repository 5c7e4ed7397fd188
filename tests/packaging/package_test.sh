#!/usr/bin/env bash
# Makes the example bank's Debian package under several names with
# scripts/package.sh (the teachers' tools' make, from the prebuilt program),
# from the bank folder and from its GIFT export, and
# checks what a pupil's computer gets from each: the files and nothing else, a
# valid desktop entry and metainfo, lintian's verdict, the dependencies, a
# binary that starts and stays up, and its window's class. Then: the same
# questions built twice give the same bytes, changed questions a greater
# version that installs over the older one, and names that differ only in
# . + - install side by side (into a scratch dpkg database). Prints one
# closing line; every fault is named on its own.
set -euo pipefail
cd "$(dirname "$0")/../.."
export QT_QPA_PLATFORM=offscreen
export CMAKE_BUILD_PARALLEL_LEVEL=6  # the machine is shared
unset SOURCE_DATE_EPOCH  # the questions' own time dates the packages

scratch=$(mktemp -d)
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
faults=0
fault() {
  echo "package_test: FAULT: $*" >&2
  faults=$((faults + 1))
}

# bank.json's 4th settings row, read with CMake's JSON support.
cat >"$scratch/title.cmake" <<'EOF'
file(READ "${bank}/bank.json" json)
string(JSON title GET "${json}" settings 3)
message("${title}")
EOF

# Names that must never reach a file name or path.
for name in A x geo_metria -geo гео "geo metria" ../up .hidden; do
  if out=$(scripts/package.sh bank/example --name "$name" 2>&1); then
    fault "--name \"$name\" was accepted"
  elif [[ "$out" != *"--name \"$name\": use 2 to 60 characters"* ]]; then
    fault "--name \"$name\" was refused without the naming rule: $out"
  fi
done

png_size() {  # width x height from the PNG header
  od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8}'
}

# check_package NAME VERSION APP_ID TITLE DESKTOP_NAME_LINE METAINFO_NAME_LINE
check_package() {
  local name=$1 version=$2 app_id=$3 title=$4 desktop_name=$5 xml_name=$6
  local stem="marvolin-$name" deb="$scratch/marvolin-${name}_${version}_amd64.deb"
  local root="$scratch/root-$name"
  if [ ! -f "$deb" ]; then
    fault "$name: no package $(basename "$deb") was written"
    return
  fi
  dpkg-deb -x "$deb" "$root"

  local expected=("usr/bin/$stem" "usr/share/applications/$stem.desktop"
    "usr/share/icons/hicolor/scalable/apps/$stem.svg" "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/doc/$stem/copyright" "usr/share/doc/$stem/changelog.gz" "usr/share/man/man1/$stem.1.gz")
  local size
  for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$stem.png")
    local icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$stem.png"
    if [ -f "$icon" ] && [ "$(png_size "$icon")" != "${size}x${size}" ]; then
      fault "$name: the ${size}x${size} icon is $(png_size "$icon") pixels"
    fi
  done
  printf '%s\n' "${expected[@]}" | sort >"$scratch/expected-$name"
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./||' | sort >"$scratch/files-$name"
  if ! diff -u "$scratch/expected-$name" "$scratch/files-$name" >"$scratch/diff-$name"; then
    fault "$name: the package's files differ from the expected ones (- missing, + extra):
$(tail -n +3 "$scratch/diff-$name")"
  fi
  if grep -q 'marvolin-bank' "$scratch/files-$name"; then
    fault "$name: the authors' bank tool is in the pupils' package"
  fi

  local desktop="$root/usr/share/applications/$stem.desktop"
  local metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
  if [ -f "$desktop" ]; then
    out=$(desktop-file-validate "$desktop" 2>&1) || fault "$name: desktop-file-validate: $out"
    [ -z "$out" ] || fault "$name: desktop-file-validate has remarks: $out"
    local line
    for line in "$desktop_name" "Exec=$stem" "Icon=$stem" "Categories=Education;" "StartupWMClass=$stem"; do
      grep -qxF "$line" "$desktop" || fault "$name: the desktop entry has no line $line"
    done
  fi
  if [ -f "$metainfo" ]; then
    out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fault "$name: appstreamcli validate: $out"
    # Remarks of kind I (information) may stay; pedantic ones, warnings and errors may not.
    if grep -qE '^[EWP]: ' <<<"$out"; then
      fault "$name: appstreamcli validate warns: $out"
    fi
    for line in "<id>$app_id</id>" "$xml_name" "<launchable type=\"desktop-id\">$stem.desktop</launchable>"; do
      grep -qF "$line" "$metainfo" || fault "$name: the metainfo has no $line"
    done
    grep -qF "<release version=\"$version\"" "$metainfo" || fault "$name: the metainfo's release is not $version"
  fi

  local field
  [ "$(dpkg-deb -f "$deb" Package)" = "$stem" ] || fault "$name: Package is $(dpkg-deb -f "$deb" Package)"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fault "$name: Version is $(dpkg-deb -f "$deb" Version)"
  [[ "$(dpkg-deb -f "$deb" Description)" == "$title"* ]] || fault "$name: the Description does not start with the title"
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  for field in libc6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
    [[ ", $depends," == *", $field"[\ ,]* ]] || fault "$name: Depends does not name $field: $depends"
  done
  [ -n "$(dpkg-deb -f "$deb" Homepage)" ] || fault "$name: the package has no Homepage"
  [[ "$(dpkg-deb -f "$deb" Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] ||
    fault "$name: the Maintainer has no e-mail address: $(dpkg-deb -f "$deb" Maintainer)"
  local copyright="$root/usr/share/doc/$stem/copyright"
  if [ -f "$copyright" ]; then
    head -n 1 "$copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
      fault "$name: the copyright file is not machine-readable"
    grep -qxF 'License: GPL-3.0-or-later' "$copyright" || fault "$name: the copyright file names another licence"
  fi
  local manual="$root/usr/share/man/man1/$stem.1.gz"
  if [ -f "$manual" ]; then
    out=$(MANWIDTH=200 man -l "$manual" 2>&1 | tr -s ' \n' '  ')
    [[ "$out" == *"takes no command line"* ]] || fault "$name: the manual page does not say the program takes no options: $out"
  fi

  # No error and no warning; remarks of --pedantic (P:) and information (I:)
  # are read in the log when a new tag appears.
  lintian --pedantic --info "$deb" >"$scratch/lintian-$name.log" 2>/dev/null || true
  if grep -qE '^[EW]: ' "$scratch/lintian-$name.log"; then
    fault "$name: lintian: $(grep -E '^[EW]: ' "$scratch/lintian-$name.log")"
  fi
  # Debian's hardening flags are only remarks to lintian, but wanted here.
  if grep -q ' hardening-no-' "$scratch/lintian-$name.log"; then
    fault "$name: lintian finds hardening missing: $(grep ' hardening-no-' "$scratch/lintian-$name.log")"
  fi

  local binary="$root/usr/bin/$stem"
  if [ -x "$binary" ]; then
    timeout 30 "$binary" >"$scratch/run-$name.log" 2>&1 &
    local pid=$!
    sleep 2
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid"
      wait "$pid" 2>/dev/null || true
    else
      local status=0
      wait "$pid" || status=$?
      fault "$name: the unpacked binary ended by itself within 2 s (status $status): $(cat "$scratch/run-$name.log")"
    fi
    check_window_class "$name" "$binary" "$stem"
  fi
}

# The program under a private X server: its window's class is the package's
# name both ways (instance and class), which the desktop entry's
# StartupWMClass names too.
check_window_class() {
  local name=$1 binary=$2 stem=$3
  if [ -z "$xvfb" ]; then
    Xvfb -displayfd 5 -nolisten tcp -noreset -screen 0 1280x1024x24 5>"$scratch/display" 2>/dev/null &
    xvfb=$!
    local waited=0
    while [ ! -s "$scratch/display" ] && [ "$waited" -lt 100 ]; do
      sleep 0.1
      waited=$((waited + 1))
    done
  fi
  local display
  display=":$(cat "$scratch/display")"
  # Started itself, not under timeout: the window carries the program's pid.
  DISPLAY=$display QT_QPA_PLATFORM=xcb "$binary" >"$scratch/x-$name.log" 2>&1 &
  local pid=$! class="" window
  for _ in $(seq 50); do
    for window in $(DISPLAY=$display xdotool search --pid "$pid" 2>/dev/null); do
      class=$(DISPLAY=$display xprop -id "$window" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = //p')
      [ -z "$class" ] || break 2
    done
    sleep 0.2
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$class" = "\"$stem\", \"$stem\"" ] || fault "$name: the window's WM_CLASS is ${class:-not set}, not \"$stem\", \"$stem\""
}

# Builds a package, with its output in a log of its own, into FOLDER.
# package FOLDER LOG ARGUMENTS...
package() {
  local folder=$1 log=$2
  shift 2
  mkdir -p "$folder"
  scripts/package.sh "$@" --output "$folder" >"$log" 2>&1 ||
    fault "scripts/package.sh $* failed: $(tail -n 20 "$log")"
}

# The teacher sees progress in a few lines and no compiler warning.
check_quiet_build() {
  local name=$1 log=$2
  if grep -qE '^\[[0-9]+/[0-9]+\] ' "$log"; then
    fault "$name: package.sh shows the build's progress line by line"
  fi
  if grep -q 'warning:' build/tools/build.log; then
    fault "$name: the tools' build has compiler warnings: $(grep -m 5 'warning:' build/tools/build.log)"
  fi
}

# A dpkg database of its own, in which packages are installed without
# touching this machine's.
scratch_root() {
  mkdir -p "$1/var/lib/dpkg/info" "$1/var/lib/dpkg/updates"
  touch "$1/var/lib/dpkg/status"
}
install_into() {
  local root=$1
  shift
  dpkg --root="$root" --force-depends --force-script-chrootless -i "$@" >>"$root.log" 2>&1
}
# What dpkg said, less the dependencies a scratch database cannot have.
dpkg_said() {
  grep -vE 'dependency problems|depends on|is not installed|^$' "$1.log" | tail -n 20
}

# The teacher's path on a copy of the example bank, its files dated by hand:
# the version is the program's own and the questions' time.
bank="$scratch/bank"
cp -r bank/example "$bank"
date_files() { find "$1" -exec touch -h -d "$2" {} +; }
date_files "$bank" "2026-03-01 08:00:00 UTC"
example_title=$(cmake -Dbank=bank/example -P "$scratch/title.cmake" 2>&1)
project_version=$(sed -n 's/^project(marvolin VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
version_one="$project_version+20260301.080000"
started=$SECONDS
package "$scratch" "$scratch/build-one.log" "$bank" --name test-one
seconds_one=$((SECONDS - started))
check_package test-one "$version_one" bg.marvolin.test-one "$example_title" \
  "Name=$example_title" "<name>$example_title</name>"
check_quiet_build test-one "$scratch/build-one.log"
deb_one="$scratch/marvolin-test-one_${version_one}_amd64.deb"

# The same questions again: the same bytes.
package "$scratch/again" "$scratch/build-again.log" "$bank" --name test-one
if ! cmp -s "$deb_one" "$scratch/again/$(basename "$deb_one")"; then
  fault "two builds of the same questions differ: $(cmp "$deb_one" "$scratch/again/$(basename "$deb_one")" 2>&1)"
fi

# A changed question: a greater version, which installs over the first.
sed -i 's/Колко градуса е сборът/Колко градуса прави сборът/' "$bank/bank.json"
date_files "$bank" "2026-03-02 09:30:00 UTC"
version_two="$project_version+20260302.093000"
package "$scratch/newer" "$scratch/build-newer.log" "$bank" --name test-one
deb_two="$scratch/newer/marvolin-test-one_${version_two}_amd64.deb"
if [ ! -f "$deb_two" ]; then
  fault "the changed questions gave no package $(basename "$deb_two"): $(ls "$scratch/newer")"
else
  dpkg --compare-versions "$version_two" gt "$version_one" || fault "$version_two is not newer than $version_one"
  upgrade_root="$scratch/upgrade"
  scratch_root "$upgrade_root"
  install_into "$upgrade_root" "$deb_one" || fault "the first package does not install: $(dpkg_said "$upgrade_root")"
  install_into "$upgrade_root" "$deb_two" || fault "the newer package does not install over the first: $(dpkg_said "$upgrade_root")"
  installed=$(dpkg-query --admindir="$upgrade_root/var/lib/dpkg" -W -f='${Version}' marvolin-test-one 2>&1 || true)
  [ "$installed" = "$version_two" ] || fault "after the upgrade dpkg has marvolin-test-one $installed, not $version_two"
  dpkg-deb -x "$deb_two" "$scratch/unpacked-two"
  if ! cmp -s "$upgrade_root/usr/bin/marvolin-test-one" "$scratch/unpacked-two/usr/bin/marvolin-test-one"; then
    fault "after the upgrade the installed program is not the newer one"
  fi
  if cmp -s "$scratch/root-test-one/usr/bin/marvolin-test-one" "$scratch/unpacked-two/usr/bin/marvolin-test-one"; then
    fault "the changed question left the program as it was"
  fi
fi

# The same questions under a second name and version, by way of the bank
# tool's GIFT export and the import, with a title that needs escaping in both
# the desktop entry and the XML.
tool=build/tools/root/usr/bin/marvolin-bank
if ! "$tool" export-gift bank/example "$scratch/example.gift" >/dev/null; then
  fault "the bank tool could not export bank/example as GIFT"
fi
scripts/package.sh "$scratch/example.gift" --name test.two+b --version 2.0.1 --title 'Тест "A & B" <7> \ клас' \
  --output "$scratch" >"$scratch/build-two.log" 2>&1 ||
  fault "scripts/package.sh on a GIFT file failed: $(tail -n 20 "$scratch/build-two.log")"
check_package test.two+b 2.0.1 bg.marvolin.test_dtwo_pb 'Тест "A & B" <7> \ клас' \
  'Name=Тест "A & B" <7> \\ клас' '<name>Тест "A &amp; B" &lt;7&gt; \ клас</name>'

# The version given once is for that run only; SOURCE_DATE_EPOCH, when set,
# dates the package in place of the questions. Titles that lintian's
# description checks trip over: one word (a file's name, say), and a long one
# in Cyrillic alone, which it would read as the same text as any other.
dated="marvolin-test.two+b_$project_version+20260101.000000_amd64.deb"
titles=(example "Правопис и граматика на българския език за седми клас, с упражнения по пунктуация - втори срок")
for index in "${!titles[@]}"; do
  SOURCE_DATE_EPOCH=1767225600 package "$scratch/dated-$index" "$scratch/build-dated-$index.log" "$scratch/example.gift" \
    --name test.two+b --title "${titles[index]}"
  if [ -f "$scratch/dated-$index/$dated" ]; then
    lintian --pedantic "$scratch/dated-$index/$dated" >"$scratch/lintian-dated-$index.log" 2>/dev/null || true
    if grep -qE '^[EW]: ' "$scratch/lintian-dated-$index.log"; then
      fault "title \"${titles[index]}\": lintian: $(grep -E '^[EW]: ' "$scratch/lintian-dated-$index.log")"
    fi
  else
    fault "without --version after a run with it, and with SOURCE_DATE_EPOCH, the package is not $dated: $(ls "$scratch/dated-$index")"
  fi
done

# Names that differ only in . + - are different packages with different
# files and ids, each lintian clean.
for name in algebra-7 algebra.7 algebra+7; do
  package "$scratch" "$scratch/build-$name.log" "$bank" --name "$name"
  check_quiet_build "$name" "$scratch/build-$name.log"
done
check_package algebra-7 "$version_two" bg.marvolin.algebra-7 "$example_title" "Name=$example_title" "<name>$example_title</name>"
check_package algebra.7 "$version_two" bg.marvolin.algebra_d7 "$example_title" "Name=$example_title" "<name>$example_title</name>"
check_package algebra+7 "$version_two" bg.marvolin.algebra_p7 "$example_title" "Name=$example_title" "<name>$example_title</name>"

# Every test, installed side by side: no file in common, directories aside,
# and dpkg takes them all into one database.
names=(test-one test.two+b algebra-7 algebra.7 algebra+7)
for name in "${names[@]}"; do
  [ -s "$scratch/files-$name" ] || fault "$name: no file list to compare"
done
shared=$(cat "${names[@]/#/$scratch/files-}" | sort | uniq -d)
[ -z "$shared" ] || fault "the packages share files: $shared"
side_root="$scratch/side-by-side"
scratch_root "$side_root"
install_into "$side_root" "$deb_one" "$scratch/marvolin-test.two+b_2.0.1_amd64.deb" \
  "$scratch"/marvolin-algebra?7_"${version_two}"_amd64.deb ||
  fault "the tests do not install side by side: $(dpkg_said "$side_root")"
installed=$(dpkg-query --admindir="$side_root/var/lib/dpkg" -W -f='${Package}\n' 2>/dev/null | sort | tr '\n' ' ')
[ "$installed" = "marvolin-algebra+7 marvolin-algebra-7 marvolin-algebra.7 marvolin-test-one marvolin-test.two+b " ] ||
  fault "side by side, dpkg has installed: $installed"

# The teacher's mistakes are named before anything is built, and a failed
# run leaves no empty folder behind.
for version in "" "v2" "2.0-1"; do
  if out=$(scripts/package.sh "$bank" --name test-one --version "$version" 2>&1); then
    fault "--version \"$version\" was accepted"
  elif [[ "$out" != *"--version \"$version\": start with a digit"* ]]; then
    fault "--version \"$version\" was refused without the rule: $out"
  fi
done
touch "$scratch/a-file"
if out=$(scripts/package.sh "$bank" --name test-one --output "$scratch/a-file/inside" 2>&1); then
  fault "an output folder inside a file was accepted"
elif [[ "$out" != *"--output $scratch/a-file/inside: $scratch/a-file is a file, not a folder"* ]] ||
  [[ "$out" == *Building* ]]; then
  fault "an output folder that cannot be made was not refused before the build: $out"
fi
broken="$scratch/broken"
cp -r "$bank" "$broken"
sed -i '0,/"correct": [0-9]*/s//"correct": 9/' "$broken/bank.json"
if out=$(scripts/package.sh "$broken" --name test-one --output "$scratch/not-made" 2>&1); then
  fault "a bank with a wrong answer key was packaged"
else
  [[ "$out" == *"$broken/bank.json"* ]] || fault "the bank's fault is not shown in full: $out"
  [ ! -e "$scratch/not-made" ] || fault "the failed run left its output folder behind"
fi

size=$(stat -c %s "$deb_one" 2>/dev/null || echo 0)
if [ "$faults" -ne 0 ]; then
  echo "package_test: FAILED with $faults faults" >&2
  exit 1
fi
echo "package_test: passed (package of the example bank: ${size} bytes, built in ${seconds_one} s)"
