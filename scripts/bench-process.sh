#!/usr/bin/env bash
# Times whole processes on one private X server: from the start of a process
# to its window's first frame painted, the program's window alternating with a
# bare Qt window (a menu and one label); prints the medians and their ratio.
# Each process quits after its first frame, so the run also gives the time to
# its exit. Beside the ratio of the medians, the median of each pair's own
# ratio, which a machine whose load drifts during the run disturbs less.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target marvolin_first_frame >/dev/null
pairs=${1:-25}

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  xdpyinfo -display "$display" >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=$display QT_QPA_PLATFORM=xcb python3 - "$pairs" build/release/bench/marvolin_first_frame <<'PY'
import statistics, subprocess, sys, time

pairs, program = int(sys.argv[1]), sys.argv[2]
shown = {"bare": [], "marvolin": []}
ended = {"bare": [], "marvolin": []}
for mode in ["bare", "marvolin"] * 2:  # warm the page cache first
    subprocess.run([program, mode], check=True, capture_output=True)
for _ in range(pairs):
    for mode in ("bare", "marvolin"):
        start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        out = subprocess.run([program, mode], check=True, capture_output=True, text=True).stdout.split()
        end = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        shown[mode].append((int(out[2]) - start) / 1e6)
        ended[mode].append((end - start) / 1e6)
for name, table in (("to the first frame", shown), ("to the exit", ended)):
    bare, ours = statistics.median(table["bare"]), statistics.median(table["marvolin"])
    paired = statistics.median(o / b for b, o in zip(table["bare"], table["marvolin"]))
    print(f"{name:19} bare {bare:6.2f} ms  marvolin {ours:6.2f} ms  ratio {ours / bare:.3f}"
          f"  paired {paired:.3f}  ({pairs} pairs)")
PY
