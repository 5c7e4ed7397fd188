#!/usr/bin/env bash
# The checks that only compute, with no desktop and no clock: clang-format and
# clang-tidy on the ci build's compile commands, the build of the logic tests
# under AddressSanitizer and UBSan (scripts/test.sh runs them once this has
# ended), and a short fixed run of each fuzz target, so that they keep
# building and passing: the bank reader, the GIFT, Aiken and Moodle XML
# readers, the GIFT export's round trip and the decoder of the bank written
# into a program. New inputs go to scratch folders.
#
#   scripts/background-checks.sh
#
# The ci build must be configured and built first.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

LINT_JOBS=$jobs scripts/lint.sh build/ci

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
fuzz_scratch=$(mktemp -d)
trap 'rm -rf "$fuzz_scratch"' EXIT
mkdir "$fuzz_scratch"/{bank,gift,aiken,export,moodle,written}
build/fuzz/fuzz/bank_fuzzer -seed=1 -runs=20000 "$fuzz_scratch/bank" build/fuzz/fuzz/corpus
build/fuzz/fuzz/gift_fuzzer -seed=1 -runs=5000 "$fuzz_scratch/gift" build/fuzz/fuzz/question-corpus
build/fuzz/fuzz/aiken_fuzzer -seed=1 -runs=20000 "$fuzz_scratch/aiken" build/fuzz/fuzz/question-corpus
build/fuzz/fuzz/gift_export_fuzzer -seed=1 -runs=20000 "$fuzz_scratch/export" build/fuzz/fuzz/corpus
build/fuzz/fuzz/moodle_xml_fuzzer -seed=1 -runs=5000 "$fuzz_scratch/moodle" build/fuzz/fuzz/moodle-xml-corpus
build/fuzz/fuzz/written_bank_fuzzer -seed=1 -runs=10000 "$fuzz_scratch/written" build/fuzz/fuzz/written-bank-corpus
