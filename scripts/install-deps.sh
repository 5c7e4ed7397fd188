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
#            X server, the accessibility bus, Orca with a Bulgarian voice and
#            the bg_BG.UTF-8 locale, the package checkers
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
      orca speech-dispatcher xdotool locales espeak-ng speech-dispatcher-espeak-ng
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

# Orca runs as a Bulgarian pupil's: without the locale speech-dispatcher does
# not start under it.
needs_locale=false
if [[ ",$groups," == *,test,* ]] && ! locale -a 2>/dev/null | grep -qix 'bg_BG.utf8'; then
  needs_locale=true
fi
[ ${#missing[@]} -eq 0 ] && [ "$needs_locale" = false ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ "$needs_locale" = true ]; then
  echo "Generating the locale bg_BG.UTF-8"
  # Named in locale.gen, so that a later locale-gen keeps it.
  if ! grep -qx 'bg_BG.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'bg_BG.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${as_root[@]}" locale-gen >/dev/null
fi
