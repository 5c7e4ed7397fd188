#!/usr/bin/env bash
# Installs the Debian packages a task needs, and any further ones named on the
# command line. Quiet and quick when everything is already there.
#
#   scripts/install-deps.sh [--for GROUP[,GROUP...]] [PACKAGE ...]
#
# The groups (default: build,test,package):
#   build    compile the program and its bank, and show its window
#   package  write a test's Debian package (scripts/package.sh)
#   test     run every test: GoogleTest, clang for the fuzz target, a private
#            X server, the accessibility bus, the package checkers
#   windows  cross-build the Windows program and its setup program
set -euo pipefail

groups=build,test,package
if [ "${1:-}" = --for ]; then
  [ $# -ge 2 ] || { echo "install-deps.sh: --for needs a list of groups: build, test, package, windows" >&2; exit 64; }
  groups=$2
  shift 2
fi

packages=("$@")
IFS=, read -ra wanted <<<"$groups"
for group in "${wanted[@]}"; do
  case "$group" in
    build) packages+=(cmake ninja-build g++ qt6-base-dev libgl-dev nlohmann-json3-dev fonts-liberation2) ;;
    package) packages+=(dpkg-dev) ;;
    test) packages+=(libgtest-dev clang libclang-rt-14-dev clang-format clang-tidy
      xvfb xauth x11-utils
      at-spi2-core dbus-daemon dbus-bin python3-pyatspi gir1.2-atspi-2.0 python3-gi
      orca speech-dispatcher xdotool
      desktop-file-utils appstream lintian mmdebstrap strace) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix nsis) ;;
    *) echo "install-deps.sh: no group \"$group\" (build, test, package, windows)" >&2; exit 64 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  if [ "$status" != "installed" ]; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
