#!/usr/bin/env bash
# Builds this tree for 64-bit Windows against the kit of scripts/windows-kit.sh:
#
#   scripts/windows-build.sh FOLDER [-DNAME=VALUE ...] [--target TARGET ...]
#   scripts/windows-build.sh --host-tools
#
# The bank compiler and the bank tool run while the program is built, so they
# are built for this machine first, in build/host-tools (or the configured
# host build MARVOLIN_HOST_BUILD names), which every Windows build shares;
# --host-tools builds only them.
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -ge 1 ] || { echo "usage: scripts/windows-build.sh FOLDER [-DNAME=VALUE ...] [--target TARGET ...]" >&2; exit 64; }
build=$1
shift
options=() targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --target) targets+=(--target "$2"); shift 2 ;;
    *) options+=("$1"); shift ;;
  esac
done

scripts/install-deps.sh --for build >&2
# MARVOLIN_HOST_BUILD names a host build of this tree that is already
# configured (CI gives its own), so that the host's tools are not built twice.
host=${MARVOLIN_HOST_BUILD:-build/host-tools}
mkdir -p build
(
  # Two Windows builds at once share one host build, one at a time.
  flock 9
  if [ -z "${MARVOLIN_HOST_BUILD:-}" ]; then
    # The configuration CI builds with warnings as errors, so that nothing is printed here.
    cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVOLIN_BUILD_TESTS=OFF \
      -DMARVOLIN_BUILD_WINDOW=OFF >/dev/null
  fi
  cmake --build "$host" --target marvolin_bankc marvolin_bank_tool_cli marvolin_load_config >&2
) 9>build/host-tools.lock
[ "$build" != --host-tools ] || exit 0

scripts/install-deps.sh --for windows >&2
kit=$(scripts/windows-kit.sh)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_TOOLCHAIN_FILE=$kit/lib/cmake/Qt6/qt.toolchain.cmake" \
  "-DQT_CHAINLOAD_TOOLCHAIN_FILE=$PWD/cmake/windows/mingw-w64-x86_64.cmake" \
  "-DMARVOLIN_HOST_TOOLS=$PWD/$host" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "${options[@]}" >/dev/null
cmake --build "$build" "${targets[@]}" >&2
