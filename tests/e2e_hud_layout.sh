#!/usr/bin/env bash
# The score digits stay at the top right of the HUD, with "level N" and "pots x N"
# beneath them, through F1 both ways and resizes (tests/hud_layout.py). The display is
# large enough for a 1600 x 900 window.
#   e2e_hud_layout.sh VORPLEN VORPLEN_SCRIPT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 1920x1200x24" python3 "$here/hud_layout.py" "$2"
