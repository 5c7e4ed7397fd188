#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and
# any further ones named on the command line. Quiet and quick when everything
# is already there.
set -euo pipefail

packages=("$@"
  cmake ninja-build g++
  qt6-base-dev libgl-dev
  nlohmann-json3-dev
  libgtest-dev
  clang libclang-rt-14-dev clang-format clang-tidy
  fonts-liberation2
  xvfb xauth
  at-spi2-core dbus-daemon dbus-bin python3-pyatspi gir1.2-atspi-2.0 python3-gi
  dpkg-dev desktop-file-utils appstream
)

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
