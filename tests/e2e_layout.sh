#!/usr/bin/env bash
# Every screen laid out on every window shape, from the boxes the game reports
# (tests/layout_table.py, thirteen window sizes from 640 x 480 to 3840 x 2160, 4:3 to
# 21:9 and 3:4), and the same boxes found on the pictures of a 2560 x 1080 full screen
# (tests/layout_pictures.py): the enemy table's eight rows and its footer apart, the
# odometer's seven digits of 1,247,617, a 32-character name whole while it is typed.
#   e2e_layout.sh VORPLEN VORPLEN_SCRIPT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
display="$here/../scripts/virtual-display.sh"
"$display" python3 "$here/layout_table.py" "$2"
"$display" -s "-screen 0 2560x1080x24" python3 "$here/layout_pictures.py" "$2"
