#!/usr/bin/env bash
# Makes the Windows program of two tests with the bank tool's make, one from
# the example bank folder and one from the language sample's GIFT file, and a
# later edition of the first, and tries them under Wine as a school's lab PC
# would take them: the program run from a USB stick's folder and driven with
# keys, read through UI Automation, installed side by side and uninstalled by
# its setup program, upgraded in its folder, and left whole while it runs.
# The first run on a machine builds the Windows kit (scripts/windows-kit.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/install-deps.sh wine wine64 xvfb xdotool python3-pil >/dev/null
out=build/windows-test
rm -rf "$out"
mkdir -p "$out"

root=$(scripts/tools.sh --windows 2>"$out/tools.log") || { tail -n 40 "$out/tools.log" >&2; exit 1; }
tool=$root/usr/bin/marvolin-bank
make_test() {  # QUESTIONS NAME FOLDER [make's options]
  "$tool" make "$1" --name "$2" --windows --output "$3" "${@:4}" >>"$out/make.log" 2>&1 ||
    { tail -n 40 "$out/make.log" >&2; exit 1; }
}
make_test bank/example primer "$out"
make_test bank/samples/bulgarian-language.gift bulgarski "$out"
# A later edition of the first test, one second newer: its upgrade.
make_test bank/example primer "$out/next" --version 1.0.1+20261218.093016
# The language sample's title, as its import gives it.
"$tool" import-gift bank/samples/bulgarian-language.gift "$out/bulgarski-bank" >>"$out/make.log" 2>&1
# The probe, the planted DLL, and the shipped program with warnings as errors, as CI builds everything.
scripts/windows-build.sh build/windows-ci -DMARVOLIN_BUILD_TESTS=ON -DMARVOLIN_WERROR=ON --target windows_probe \
  --target planted_version_dll --target marvolin_program >"$out/windows-ci.log" 2>&1 ||
  { tail -n 40 "$out/windows-ci.log" >&2; exit 1; }

title() {  # bank.json's 4th settings row
  /usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8-sig"))["settings"][3])' \
    "$1/bank.json"
}

exec /usr/bin/python3 tests/wine/wine_test.py --probe build/windows-ci/tests/wine/windows_probe.exe \
  --planted build/windows-ci/tests/wine/version.dll --shots "$out/screenshots" \
  --prebuilt-setup "$root/usr/lib/marvolin/prebuilt/marvolin-prebuilt-setup.exe" \
  --next-program "$out/next/marvolin-primer.exe" --next-setup "$out/next/marvolin-primer-setup.exe" \
  --title "$(title bank/example)" --program "$out/marvolin-primer.exe" --setup "$out/marvolin-primer-setup.exe" \
  --title "$(title "$out/bulgarski-bank")" --program "$out/marvolin-bulgarski.exe" \
  --setup "$out/marvolin-bulgarski-setup.exe"
