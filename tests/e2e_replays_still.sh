#!/usr/bin/env bash
# The recorded replays again with smooth motion off: drawing the world between ticks is
# drawing only, so every dump and sound list is the recording's, byte for byte, but for
# the setting itself.
#   e2e_replays_still.sh VORPLEN VORPLEN_SCRIPT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24" python3 "$here/replays/replays.py" check-still "$2"
