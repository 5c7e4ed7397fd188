#!/usr/bin/env bash
# Compares the time to the first frame of the program's window with that of a
# bare Qt window, alternating runs; prints the medians.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target marvolin_first_frame >/dev/null
runs=${1:-30}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for mode in bare marvolin; do : >"build/release/first_frame_$mode.txt"; done
for _ in $(seq "$runs"); do
  for mode in bare marvolin; do
    build/release/bench/marvolin_first_frame "$mode" | awk '{print $2}' >>"build/release/first_frame_$mode.txt"
  done
done
for mode in bare marvolin; do
  sort -n "build/release/first_frame_$mode.txt" | awk -v m="$mode" '{a[NR]=$1} END {printf "%-9s median %.2f ms over %d runs\n", m, a[int((NR+1)/2)], NR}'
done
