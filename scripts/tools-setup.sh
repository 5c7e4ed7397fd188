#!/usr/bin/env bash
# Writes the Windows setup of the teachers' tools, marvolin-tools-setup.exe:
# the bank tool for Windows (marvolin-bank.exe), the prebuilt test programs it
# writes tests into (prebuilt\ beside it) and the documents, as the NSIS setup
# of packaging/tools-setup.nsi, made with Debian's NSIS. A teacher who installs it
# makes tests with marvolin-bank make ... --windows and needs nothing else.
#
#   scripts/tools-setup.sh [--output FOLDER]
#
# The build's output goes to build/tools-windows/build.log; what the compilers
# say is shown. The first run on a machine builds the Windows kit
# (scripts/windows-kit.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

output=$PWD
while [ $# -gt 0 ]; do
  case "$1" in
    --output) output=$2; shift 2 ;;
    *) echo "usage: scripts/tools-setup.sh [--output FOLDER]" >&2; exit 64 ;;
  esac
done

scripts/install-deps.sh --for build,windows >&2
build=build/tools-windows
mkdir -p "$build"
log="$PWD/$build/build.log"
: >"$log"
. scripts/build-log.sh

targets=(--target marvolin_bank_tool_cli --target marvolin_prebuilt)
quietly scripts/windows-build.sh "$build" -DMARVOLIN_BUILD_TESTS=OFF "${targets[@]}" ||
  { echo "tools-setup.sh: the tools were not built for Windows (see the messages above)" >&2; exit 1; }
# These join when the tree has them: the prebuilt test program's setup, which
# the tool appends a test's edition to, and the authoring window. The list
# is read whole first: grep -q on ninja's pipe would end ninja by SIGPIPE,
# which pipefail takes for a missing target.
available=$(ninja -C "$build" -t targets all 2>/dev/null)
for target in marvolin_prebuilt_installer marvolin_editor_program; do
  if grep -q "^$target:" <<<"$available"; then
    quietly cmake --build "$build" --target "$target" ||
      { echo "tools-setup.sh: $target was not built (see the messages above)" >&2; exit 1; }
  fi
done

stage=$build/setup/stage
rm -rf "$build/setup"
mkdir -p "$stage/prebuilt/icons" "$stage/docs"
install -m 0644 "$build/tool/marvolin-bank.exe" "$stage/"
# The authoring window beside the tool, with a Start-menu shortcut of its own.
editor=()
if [ -f "$build/editor/marvolin-editor.exe" ]; then
  install -m 0644 "$build/editor/marvolin-editor.exe" "$stage/"
  editor=(-DEDITOR)
fi
install -m 0644 "$build/window/marvolin-prebuilt.exe" "$stage/prebuilt/"
if [ -f "$build/window/marvolin-prebuilt-setup.exe" ]; then
  install -m 0644 "$build/window/marvolin-prebuilt-setup.exe" "$stage/prebuilt/"
fi
cp window/icons/hicolor/* "$stage/prebuilt/icons/"
install -m 0644 docs/bank-format.md docs/gift-import.md docs/windows.md docs/results.md docs/bank-format.bg.md \
  docs/gift-import.bg.md docs/windows.bg.md docs/results.bg.md "$stage/docs/"
install -m 0644 LICENSE "$stage/LICENSE.txt"

# The uninstaller removes these files by name, then the folders if empty,
# the deepest first.
files=$PWD/$build/setup/files.nsh
(
  cd "$stage"
  find . -type f | sort | sed -e 's|^\./||' -e 's|/|\\|g' -e 's|.*|  Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed -e 's|^\./||' -e 's|/|\\|g' -e 's|.*|  RMDir "$INSTDIR\\&"|'
) >"$files"

version=$(cat "$build/marvolin-version.txt")
mkdir -p "$output"
setup="$(cd "$output" && pwd)/marvolin-tools-setup.exe"
quietly makensis -V2 -INPUTCHARSET UTF8 "-X!addincludedir $PWD/packaging" "-DVERSION=$version" "-DVERSION_NUMBERS=$version.0" \
  "-DSTAGE=$PWD/$stage" "-DFILES=$files" "-DKIBIBYTES=$(du -sk "$stage" | cut -f1)" \
  "-DICON=$PWD/window/icons/marvolin.ico" "-DOUTFILE=$setup.new" "${editor[@]}" packaging/tools-setup.nsi ||
  { echo "tools-setup.sh: makensis did not write the setup (see the messages above)" >&2; exit 1; }
mv -f "$setup.new" "$setup"
echo "Written: $setup"
