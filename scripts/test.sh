#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test:
# the ci build's tests, the Debian package test, the Windows program's test
# under Wine (whose first run on a machine builds the toolkit for Windows),
# the teachers' tools' Windows setup under Wine and the teachers' tools on a
# fresh Debian root; beside them, at the lowest priority, clang-format and
# clang-tidy, which also gives clang's own warnings on every source the build
# compiles (GCC's and clang's differ), the sanitizers' build and the fuzz
# targets (scripts/background-checks.sh); last, the logic tests again under
# AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# Widget tests need no display; nothing here may reach for the user's one.
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
# The Windows builds take the host's tools from this build.
export MARVOLIN_HOST_BUILD=build/ci

# The checks that only compute (clang-format and clang-tidy, the sanitizers'
# build, the fuzz targets) run beside the tests at the lowest priority, in the
# time the tests spend waiting on their desktops, Wine and Orca, so that the
# tests lose next to no processor time to them. They run in a session of
# their own, which ends with this script; their output comes when they end.
background_log=$(mktemp)
setsid nice -n 19 ionice -c 2 -n 7 scripts/background-checks.sh >"$background_log" 2>&1 </dev/null &
background=$!
trap 'kill -- -"$background" 2>/dev/null || true; rm -f "$background_log"' EXIT
# Between the steps: background checks that have failed end the run at once.
background_status=""
background_ended() {
  if [ -z "$background_status" ] && ! kill -0 "$background" 2>/dev/null; then
    background_status=0
    wait "$background" || background_status=$?
    cat "$background_log"
    [ "$background_status" -eq 0 ] || { echo "test.sh: the checks beside the tests failed" >&2; exit 1; }
  fi
}

ctest --preset ci -j "$jobs"
background_ended

# The example bank's Debian package, built, unpacked and started as a teacher
# and a pupil's computer would.
tests/packaging/package_test.sh
background_ended

# The Windows program and its setup program, made by package.sh --windows and
# tried under Wine on a private X server.
tests/wine/windows_test.sh
background_ended

# The teachers' tools' Windows setup, installed under Wine; its bank tool
# makes a test's program there, which starts.
tests/wine/tools_test.sh
background_ended

# The teachers' tools' package on a fresh, minimal Debian root: make works
# there with no compiler.
tests/packaging/fresh_machine_test.sh --windows

# The background checks' findings, then the sanitizers' run of the logic
# tests, which has the processors to itself.
while [ -z "$background_status" ]; do
  sleep 5
  background_ended
done
ctest --preset sanitize -j "$jobs"
