#!/usr/bin/env bash
# The recorded replays (tests/replays/): scripted games covering every enemy, a full
# game to level 2 and a random hand, whose dumps and sound lists must match their
# recordings byte for byte.
#   e2e_replays.sh VORPLEN VORPLEN_SCRIPT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24" python3 "$here/replays/replays.py" check "$2"
