#!/usr/bin/env bash
# Fails on any clang-format or clang-tidy finding in the project's C++ sources.
# clang-tidy reads the compile commands of a build folder (the ci build's by
# default), so that build must be configured and its generated sources built.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
jobs=${LINT_JOBS:-$(nproc)}

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"

# tests/wine is built by MinGW for Windows, which the host's compile
# commands do not describe; every other source the build compiles is checked.
database="$build/compile_commands.json"
[ -f "$database" ] || { echo "lint: no $database: configure that build first" >&2; exit 1; }
patterns=()
for file in "${sources[@]}"; do
  case "$file" in tests/wine/*) continue ;; esac
  if grep -qF "\"file\": \"$PWD/$file\"" "$database"; then
    patterns+=("^$PWD/${file//./\\.}\$")
  fi
done
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
run-clang-tidy -quiet -j "$jobs" -p "$build" "${patterns[@]}" >"$report" 2>&1 || status=$?
# It colours its findings; the colour codes would split the words matched.
sed -i 's/\x1b\[[0-9;]*m//g' "$report"
if grep -E ': (warning|error): ' "$report"; then
  echo "lint: clang-tidy found the above" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  cat "$report" >&2
  echo "lint: clang-tidy failed" >&2
  exit 1
fi
echo "lint: clang-format clean on ${#sources[@]} files, clang-tidy clean on ${#patterns[@]}"
