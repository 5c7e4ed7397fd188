#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --for build
cmake --preset release >/dev/null
cmake --build --preset release --target marvolin_program -j "$(nproc)"
exec build/release/window/marvolin
