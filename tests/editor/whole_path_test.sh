#!/usr/bin/env bash
# The second half of the teacher's whole path: the package the editor made
# (whole_path_maker) is installed into a scratch root with dpkg --root, and
# its program is started and its test taken through the accessibility bus,
# checked against the bank the editor saved.
#   whole_path_test.sh FOLDER SCREEN_READER_TEST
set -euo pipefail
folder=$1
reader=$2
fault() { echo "FAILED: $*" >&2; exit 1; }

shopt -s nullglob
debs=("$folder"/marvolin-editor-path_*.deb)
[ ${#debs[@]} -eq 1 ] || fault "expected one package in $folder, found ${#debs[@]}"
root="$folder/root"
rm -rf "$root" "$root.log"
# A dpkg database of its own, in which the package is installed without
# touching this machine's.
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-script-chrootless -i "${debs[0]}" >>"$root.log" 2>&1 ||
  fault "dpkg --root could not install ${debs[0]}: $(tail -n 20 "$root.log")"
program="$root/usr/bin/marvolin-editor-path"
[ -x "$program" ] || fault "the package installed no $program"
[ -f "$root/usr/share/applications/marvolin-editor-path.desktop" ] || fault "the package installed no desktop entry"
/usr/bin/python3 "$reader" "$program" "$folder/bank"
