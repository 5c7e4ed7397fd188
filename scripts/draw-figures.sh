#!/usr/bin/env bash
# Redraws the shipped bank's figures and the program's icon, then checks the
# bank's answers. Installs Pillow first when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh python3 python3-pil

/usr/bin/python3 shipped_tools/draw_figures.py "$@"
/usr/bin/python3 window/icons/draw_icon.py
/usr/bin/python3 shipped_tools/check_answers.py
