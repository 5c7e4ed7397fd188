#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test,
# checks the sources with clang-format and clang-tidy, which also gives clang's
# own warnings on every source the build compiles (GCC's and clang's differ),
# then runs the logic tests again under AddressSanitizer and UBSan, the fuzz targets for
# a short fixed run each, the Debian package test and the Windows program's
# test under Wine (whose first run on a machine builds the toolkit for
# Windows), the teachers' tools' Windows setup under Wine, and the teachers'
# tools on a fresh Debian root.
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

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
# Two tests' leak check at exit crashes in LeakSanitizer's own scan of the
# dynamic TLS (GCC's and clang's runtimes alike, "Tracer caught signal 11")
# after every check has passed; they keep AddressSanitizer and UBSan.
lsan_crash='^(GiftRoundTrip\.ShippedBank|Export\.WritesWholeAndNeverOverTheBank)$'
ctest --preset sanitize -j "$jobs" -E "$lsan_crash"
ASAN_OPTIONS=detect_leaks=0 ctest --preset sanitize -R "$lsan_crash"

# A short fixed run of each fuzz target, so that they keep building and
# passing: the bank reader, the GIFT, Aiken and Moodle XML readers and the
# GIFT export's round trip. New inputs go to scratch folders.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
fuzz_scratch=$(mktemp -d)
mkdir "$fuzz_scratch"/{bank,gift,aiken,export,moodle}
build/fuzz/fuzz/bank_fuzzer -seed=1 -runs=20000 "$fuzz_scratch/bank" build/fuzz/fuzz/corpus
build/fuzz/fuzz/gift_fuzzer -seed=1 -runs=5000 "$fuzz_scratch/gift" build/fuzz/fuzz/question-corpus
build/fuzz/fuzz/aiken_fuzzer -seed=1 -runs=20000 "$fuzz_scratch/aiken" build/fuzz/fuzz/question-corpus
build/fuzz/fuzz/gift_export_fuzzer -seed=1 -runs=20000 "$fuzz_scratch/export" build/fuzz/fuzz/corpus
build/fuzz/fuzz/moodle_xml_fuzzer -seed=1 -runs=5000 "$fuzz_scratch/moodle" build/fuzz/fuzz/moodle-xml-corpus
rm -rf "$fuzz_scratch"

# The example bank's Debian package, built, unpacked and started as a teacher
# and a pupil's computer would.
tests/packaging/package_test.sh

# The Windows program and its setup program, made by package.sh --windows and
# tried under Wine on a private X server.
tests/wine/windows_test.sh

# The teachers' tools' Windows setup, installed under Wine; its bank tool
# makes a test's program there, which starts.
tests/wine/tools_test.sh

# The teachers' tools' package on a fresh, minimal Debian root: make works
# there with no compiler.
tests/packaging/fresh_machine_test.sh --windows
