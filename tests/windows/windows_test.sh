#!/usr/bin/env bash
# Makes the Windows program of two tests with scripts/package.sh --windows, one
# from the example bank folder and one from the language sample's GIFT file,
# and tries both under Wine as a school's lab PC would take them: the program
# run from a USB stick's folder and driven with keys, read through UI
# Automation, and installed side by side and uninstalled by its setup program.
# The first run on a machine builds the Windows kit (scripts/windows-kit.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/install-deps.sh wine wine64 xvfb x11-apps imagemagick xdotool python3-pil >/dev/null
out=build/windows-test
rm -rf "$out"
mkdir -p "$out"

scripts/package.sh bank/example --name primer --windows --output "$out" >"$out/package-primer.log" 2>&1 ||
  { tail -n 40 "$out/package-primer.log" >&2; exit 1; }
scripts/package.sh bank/samples/bulgarian-language.gift --name bulgarski --windows --output "$out" \
  >"$out/package-bulgarski.log" 2>&1 || { tail -n 40 "$out/package-bulgarski.log" >&2; exit 1; }
# The probe, and the shipped program with warnings as errors, as CI builds everything.
scripts/windows-build.sh build/windows-ci -DMARVOLIN_BUILD_TESTS=ON -DMARVOLIN_WERROR=ON --target windows_probe \
  --target marvolin_program >"$out/windows-ci.log" 2>&1 || { tail -n 40 "$out/windows-ci.log" >&2; exit 1; }

title() {  # bank.json's 4th settings row
  /usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8-sig"))["settings"][3])' \
    "$1/bank.json"
}

exec /usr/bin/python3 tests/windows/wine_test.py --probe build/windows-ci/tests/windows/windows_probe.exe \
  --shots "$out/screenshots" \
  --title "$(title bank/example)" --program "$out/marvolin-primer.exe" --setup "$out/marvolin-primer-setup.exe" \
  --title "$(title build/package-bulgarski-windows/questions)" --program "$out/marvolin-bulgarski.exe" \
  --setup "$out/marvolin-bulgarski-setup.exe"
