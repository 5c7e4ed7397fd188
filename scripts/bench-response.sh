#!/usr/bin/env bash
# Times each user event to the window fully repainted (a scripted run of
# option clicks and paging), beside a bare window's repaint, in a Release
# build; prints median and 90th percentile of each run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${MARVOLIN_BENCH_BUILD:-build/release}
if [ "$build" = build/release ]; then
  cmake --preset release >/dev/null
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target marvolin_event_to_repaint >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for run in $(seq "${1:-3}"); do
  echo "run $run"
  "$build/bench/marvolin_event_to_repaint" 2>/dev/null
done
