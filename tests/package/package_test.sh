#!/usr/bin/env bash
# Builds the example bank's Debian package under two names with
# scripts/package.sh, from the bank folder and from its GIFT export, and
# checks what a pupil's computer gets from each: the files and nothing else, a
# valid desktop entry and metainfo, the Qt dependencies, a binary that starts
# and stays up, and no file that the two packages share. Prints one closing line; every fault is named on its own.
set -euo pipefail
cd "$(dirname "$0")/../.."
export QT_QPA_PLATFORM=offscreen

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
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
  elif [[ "$out" != *"--name \"$name\": use at least 2 characters"* ]]; then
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
    "usr/share/icons/hicolor/scalable/apps/$stem.svg" "usr/share/metainfo/$app_id.metainfo.xml")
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
    for line in "$desktop_name" "Exec=$stem" "Icon=$stem" "Categories=Education;"; do
      grep -qxF "$line" "$desktop" || fault "$name: the desktop entry has no line $line"
    done
  fi
  if [ -f "$metainfo" ]; then
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fault "$name: appstreamcli validate: $out"
    # Remarks of kind I (information) may stay; warnings and errors may not.
    if grep -qE '^[EW]: ' <<<"$out"; then
      fault "$name: appstreamcli validate warns: $out"
    fi
    for line in "<id>$app_id</id>" "$xml_name" "<launchable type=\"desktop-id\">$stem.desktop</launchable>"; do
      grep -qF "$line" "$metainfo" || fault "$name: the metainfo has no $line"
    done
    grep -qE "<release version=\"$version\"" "$metainfo" || fault "$name: the metainfo's release is not $version"
  fi

  local field
  [ "$(dpkg-deb -f "$deb" Package)" = "$stem" ] || fault "$name: Package is $(dpkg-deb -f "$deb" Package)"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fault "$name: Version is $(dpkg-deb -f "$deb" Version)"
  [[ "$(dpkg-deb -f "$deb" Description)" == "$title"* ]] || fault "$name: the Description does not start with the title"
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  for field in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends," == *", $field "* ]] || fault "$name: Depends does not name $field: $depends"
  done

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
  fi
}

# The teacher's path on the example bank as it stands.
example_title=$(cmake -Dbank=bank/example -P "$scratch/title.cmake" 2>&1)
started=$SECONDS
scripts/package.sh bank/example --name test-one --output "$scratch" >"$scratch/build-one.log" 2>&1 ||
  fault "scripts/package.sh on bank/example failed: $(tail -n 20 "$scratch/build-one.log")"
seconds_one=$((SECONDS - started))
project_version=$(sed -n 's/^project(marvolin VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
check_package test-one "$project_version" bg.marvolin.test_one "$example_title" \
  "Name=$example_title" "<name>$example_title</name>"

# The same questions under a second name and version, by way of the bank
# tool's GIFT export and the import, with a title that needs escaping in both
# the desktop entry and the XML.
tool=build/package-test-one/tool/marvolin-bank
if ! { cmake --build build/package-test-one --target marvolin_bank_tool_cli >/dev/null &&
  "$tool" export-gift bank/example "$scratch/example.gift" >/dev/null; }; then
  fault "the bank tool could not export bank/example as GIFT"
fi
scripts/package.sh "$scratch/example.gift" --name test.two+b --version 2.0.1 --title 'Тест "A & B" <7> \ клас' \
  --output "$scratch" >"$scratch/build-two.log" 2>&1 ||
  fault "scripts/package.sh on a GIFT file failed: $(tail -n 20 "$scratch/build-two.log")"
check_package test.two+b 2.0.1 bg.marvolin.test_two_b 'Тест "A & B" <7> \ клас' \
  'Name=Тест "A & B" <7> \\ клас' '<name>Тест "A &amp; B" &lt;7&gt; \ клас</name>'

# Two tests install side by side: no file in common, directories aside.
if [ -s "$scratch/files-test-one" ] && [ -s "$scratch/files-test.two+b" ]; then
  shared=$(comm -12 "$scratch/files-test-one" "$scratch/files-test.two+b")
  [ -z "$shared" ] || fault "the two packages share files: $shared"
else
  fault "no file lists to compare"
fi

size=$(stat -c %s "$scratch/marvolin-test-one_${project_version}_amd64.deb" 2>/dev/null || echo 0)
if [ "$faults" -ne 0 ]; then
  echo "package_test: FAILED with $faults faults" >&2
  exit 1
fi
echo "package_test: passed (package of the example bank: ${size} bytes, built in ${seconds_one} s)"
