#!/usr/bin/env bash
# Times the bank tool's make of the shipped bank as a teacher runs it, with
# the teachers' tools built as their package holds them: the Debian package,
# and with --windows the Windows program and its setup too. Prints the
# median and the slowest of RUNS runs (default 15) and the files' sizes.
#
#   scripts/bench-make.sh [--windows] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
windows=""
if [ "${1:-}" = --windows ]; then
  windows=--windows
  shift
fi
runs=${1:-15}
root=$(scripts/tools.sh $windows)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 - "$root/usr/bin/marvolin-bank" "$out" "$runs" "$windows" <<'PY'
import os, statistics, subprocess, sys, time

tool, out, runs, windows = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
kinds = [("--debian", ["--debian"])] + ([("--windows", ["--windows"])] if windows else [])
for name, flags in kinds:
    times = []
    for _ in range(runs + 1):  # the first warms the page cache
        start = time.perf_counter()
        subprocess.run([tool, "make", "bank/shipped", "--name", "geometria", "--output", out, *flags],
                       check=True, capture_output=True)
        times.append(time.perf_counter() - start)
    times = times[1:]
    print(f"make {name:9} median {statistics.median(times):.3f} s  slowest {max(times):.3f} s  ({runs} runs)")
for file in sorted(os.listdir(out)):
    print(f"  {file}: {os.path.getsize(os.path.join(out, file))} bytes")
PY
