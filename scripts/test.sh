#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test,
# checks the sources with clang-format and clang-tidy, builds everything again
# with clang (whose warnings GCC's miss, and the other way round), then runs the logic tests again under AddressSanitizer and UBSan, the bank
# reader's fuzz target for a short fixed run, the Debian package test and the
# Windows program's test under Wine (whose first run on a machine builds the
# toolkit for Windows).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# Widget tests need no display; nothing here may reach for the user's one.
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
LINT_JOBS=$jobs scripts/lint.sh build/ci
ctest --preset ci -j "$jobs"

cmake --preset ci-clang >/dev/null
cmake --build --preset ci-clang -j "$jobs"

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

# A short fixed run of the bank reader's fuzz target, so that it keeps
# building and passing; new inputs go to a scratch folder.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
fuzz_scratch=$(mktemp -d)
build/fuzz/fuzz/bank_fuzzer -seed=1 -runs=20000 "$fuzz_scratch" build/fuzz/fuzz/corpus
rm -rf "$fuzz_scratch"

# The example bank's Debian package, built, unpacked and started as a teacher
# and a pupil's computer would.
tests/package/package_test.sh

# The Windows program and its setup program, made by package.sh --windows and
# tried under Wine on a private X server.
tests/windows/windows_test.sh
