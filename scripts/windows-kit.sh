#!/usr/bin/env bash
# Builds the kit for the Windows program, once per machine: a static Qt
# (qtbase only) for 64-bit Windows, cross-built with Debian's MinGW-w64 from
# Debian's own qt6-base source package, the same version as the host's Qt
# tools and with Debian's patches applied. Prints the kit's folder last.
#
# The kit lives outside the clone, in MARVOLIN_KIT_CACHE (default
# ~/.cache/marvolin), keyed by the Qt version, the configure line, the
# toolchain and the compiler, so that a change to any of them builds a new
# one and an unchanged machine reuses the one it has.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-deps.sh --for build,package,windows >&2

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# The host's Qt tools (moc, rcc, uic) must be the kit's version exactly.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
toolchain="$root/cmake/windows/mingw-w64-x86_64.cmake"

configure_line=(-release -static -static-runtime -nomake tests -nomake examples
  -qt-host-path /usr -no-opengl -no-dbus -no-icu -qt-zlib -qt-libjpeg -qt-libpng -qt-pcre
  -qt-harfbuzz -qt-freetype -no-feature-sql -no-feature-network -no-feature-testlib
  -no-feature-concurrent -no-feature-xml -no-feature-printsupport -no-feature-tabletevent)

compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
key=$( {
  echo "$qt_version"
  echo "${configure_line[*]}"
  echo "$compiler"
  cat "$toolchain"
} | sha256sum | cut -c1-16)
cache=${MARVOLIN_KIT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/marvolin}
kit="$cache/qt-${qt_version//[^A-Za-z0-9.]/_}-mingw64-$key"

if [ -f "$kit/.complete" ]; then
  echo "$kit"
  exit 0
fi

mkdir -p "$cache"
# One build at a time on a machine; a second caller waits and then reuses it.
exec 9>"$cache/kit.lock"
flock 9
if [ -f "$kit/.complete" ]; then
  echo "$kit"
  exit 0
fi

# apt serves source packages only with a deb-src entry: one is made from the
# machine's own deb entries, so the sources come from where its packages do.
if [ -z "$(apt-cache showsrc qt6-base 2>/dev/null | head -n 1)" ]; then
  echo "windows-kit: adding deb-src entries beside the machine's deb entries" >&2
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && [[ "$file" != */marvolin-deb-src.sources ]] || continue
    sed -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/'  "$file"
    echo
  done | "${as_root[@]}" tee /etc/apt/sources.list.d/marvolin-deb-src.sources >/dev/null
  if [ -f /etc/apt/sources.list ]; then
    sed -nE 's/^deb([[:space:]])/deb-src\1/p' /etc/apt/sources.list |
      "${as_root[@]}" tee /etc/apt/sources.list.d/marvolin-deb-src.list >/dev/null
  fi
  "${as_root[@]}" apt-get update -qq >&2
fi

work=$(mktemp -d "$cache/build.XXXXXX")
chmod 755 "$work"  # apt's download user writes into it
trap 'rm -rf "$work"' EXIT
cd "$work"
echo "windows-kit: fetching Debian's qt6-base $qt_version source" >&2
# dpkg-source applies every patch of debian/patches, Debian's security fixes among them.
apt-get source -qq "qt6-base=$qt_version" >&2
src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$src" ] || { echo "windows-kit: apt-get source gave no qtbase folder" >&2; exit 1; }
echo "windows-kit: patches applied: $(grep -cv '^#' "$src/debian/patches/series" || true)" >&2

echo "windows-kit: building the static Qt for Windows (about 35 CPU-minutes)" >&2
mkdir build
cd build
# Installed straight to its place (Qt's files name their prefix); it counts
# as built only once .complete is written.
rm -rf "$kit"
"$src/configure" -prefix "$kit" "${configure_line[@]}" -- -G Ninja \
  "-DCMAKE_TOOLCHAIN_FILE=$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build . --parallel "$(nproc)" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; exit 1; }
cmake --install . >"$work/install.log" 2>&1 || { tail -n 40 "$work/install.log" >&2; exit 1; }
echo "$qt_version ${configure_line[*]}" >"$kit/.complete"
echo "$kit"
