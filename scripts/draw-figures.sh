#!/usr/bin/env bash
# Redraws the shipped bank's figures and the program's icon, then checks the
# bank's answers. Installs Pillow first when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! /usr/bin/python3 -c 'import PIL' 2>/dev/null; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
  fi
  echo "Installing: python3-pil"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends python3-pil >/dev/null
fi

/usr/bin/python3 bank/figures/draw_figures.py "$@"
/usr/bin/python3 bank/figures/draw_icon.py
/usr/bin/python3 bank/figures/check_answers.py
