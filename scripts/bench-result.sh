#!/usr/bin/env bash
# Times a pupil's result from "Оценяване" to the disk: the file made and
# authenticated, the result code, and the file written and synced into a
# folder (the first argument; else one in the temporary folder), in a Release
# build; prints median, 90th percentile and the slowest of each run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${MARVOLIN_BENCH_BUILD:-build/release}
if [ "$build" = build/release ]; then
  cmake --preset release >/dev/null
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target marvolin_write_result >/dev/null
for run in 1 2 3; do
  echo "run $run"
  "$build/bench/marvolin_write_result" "$@"
done
