#!/usr/bin/env bash
# Builds the teachers' tools once per machine and prints the folder they are
# installed in, as their package installs them (usr/bin/marvolin-bank, the
# editor usr/bin/marvolin-editor with its desktop entry, and
# usr/lib/marvolin/prebuilt/ with the prebuilt test programs):
#
#   scripts/tools.sh [--windows]
#
# The prebuilt Linux program is built with Debian's hardening flags (at -O2,
# -z relro -z now) and stripped as Debian strips its packages' programs; with
# --windows the prebuilt Windows program joins it. The build's output goes to
# build/tools/build.log; what the compilers say is shown.
set -euo pipefail
cd "$(dirname "$0")/.."

windows=""
case "${1:-}" in
  --windows) windows=yes ;;
  "") ;;
  *) echo "usage: scripts/tools.sh [--windows]" >&2; exit 64 ;;
esac

groups=build,package
[ -z "$windows" ] || groups=$groups,windows
scripts/install-deps.sh --for "$groups" >&2

build=build/tools
mkdir -p "$build"
log="$PWD/$build/build.log"
. scripts/build-log.sh
: >"$log"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
quietly cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVOLIN_BUILD_TESTS=OFF \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  "-DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG" "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" ||
  { echo "tools.sh: the build could not be configured (see $log)" >&2; exit 1; }
quietly cmake --build "$build" --target marvolin_bank_tool_cli marvolin_editor_program marvolin_prebuilt_folder ||
  { echo "tools.sh: the tools were not built (see the messages above)" >&2; exit 1; }

root=$PWD/$build/root
prebuilt=$root/usr/lib/marvolin/prebuilt
rm -rf "$root.new"
mkdir -p "$root.new/usr/lib/marvolin"
# The bank tool and the editor with its desktop entry, metainfo and icons.
quietly cmake --install "$build" --component authoring --prefix "$root.new/usr" ||
  { echo "tools.sh: the tools could not be installed (see $log)" >&2; exit 1; }
cp -r "$build/prebuilt" "$root.new/usr/lib/marvolin/prebuilt"
for program in "$root.new/usr/bin/marvolin-bank" "$root.new/usr/bin/marvolin-editor" \
  "$root.new/usr/lib/marvolin/prebuilt/marvolin-prebuilt"; do
  strip --strip-unneeded --remove-section=.comment --remove-section=.note "$program"
done
if [ -n "$windows" ]; then
  quietly scripts/windows-build.sh "$build-windows" -DMARVOLIN_BUILD_TESTS=OFF --target marvolin_prebuilt \
    --target marvolin_prebuilt_installer ||
    { echo "tools.sh: the Windows program was not built (see the messages above)" >&2; exit 1; }
  install -m 0644 "$build-windows/window/marvolin-prebuilt.exe" "$build-windows/window/marvolin-prebuilt-setup.exe" \
    "$root.new/usr/lib/marvolin/prebuilt/"
fi
rm -rf "$root"
mv "$root.new" "$root"
[ -x "$prebuilt/marvolin-prebuilt" ] || { echo "tools.sh: no prebuilt program in $prebuilt" >&2; exit 1; }
echo "$root"
