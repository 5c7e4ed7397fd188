#!/usr/bin/env bash
# Makes the teachers' tools' Windows setup with scripts/tools-setup.sh and
# tries it under Wine as a teacher's PC would take it: installed silently, its
# marvolin-bank.exe makes the language sample's Windows program from its GIFT
# file, that program starts and shows its window, and the uninstaller removes
# what it installed; then, in a Wine of its own, its editor imports a GIFT
# file and makes a test's program by keys alone, which starts. The first run
# on a machine builds the Windows kit (scripts/windows-kit.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/install-deps.sh wine wine64 xvfb xdotool python3-pil >/dev/null
out=build/tools-windows-test
rm -rf "$out"
mkdir -p "$out"

scripts/tools-setup.sh --output "$out" >"$out/tools-setup.log" 2>&1 || { tail -n 40 "$out/tools-setup.log" >&2; exit 1; }
# The probe that reads the window through UI Automation, as the Windows
# program's own test builds it; the build of the host's tools beside it holds
# the Debian bank tool, whose programs the Windows tool's must equal.
scripts/windows-build.sh build/windows-ci -DMARVOLIN_BUILD_TESTS=ON -DMARVOLIN_WERROR=ON --target windows_probe \
  >"$out/windows-ci.log" 2>&1 || { tail -n 40 "$out/windows-ci.log" >&2; exit 1; }

/usr/bin/python3 tests/wine/tools_wine_test.py --setup "$out/marvolin-tools-setup.exe" \
  --questions bank/samples/bulgarian-language.gift --title "БОЛК по Български език - правопис и граматика" \
  --probe build/windows-ci/tests/wine/windows_probe.exe --host-tool "${MARVOLIN_HOST_BUILD:-build/host-tools}/tool/marvolin-bank" \
  --shots "$out/screenshots"

exec /usr/bin/python3 tests/wine/editor_wine_test.py --setup "$out/marvolin-tools-setup.exe" \
  --questions tests/wine/editor-questions.gift --title "Проба на редактора – триъгълници" \
  --probe build/windows-ci/tests/wine/windows_probe.exe --shots "$out/screenshots"
