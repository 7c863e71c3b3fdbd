#!/usr/bin/env bash
# A game played by a seeded random hand through vorplen-script: turning,
# thrusting, firing, shielding, starting new games. The pool's invariants are checked
# after every tick, and under the sanitizers any fault ends the run with an error.
#   e2e_soak.sh VORPLEN VORPLEN_SCRIPT [TICKS]
set -euo pipefail
if [[ "${4:-}" != "--inner" ]]; then
  exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 328x304x24" bash "$0" "$1" "$2" "${3:-4000}" --inner
fi
here=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$here/scenarios/soak.py" 2024 "$3" >"$work/soak.vps"
if ! "$2" "$work/soak.vps" >"$work/out" 2>"$work/err"; then
  echo "FAIL: the soak ended with an error:" >&2
  tail -40 "$work/err" >&2
  exit 1
fi
python3 - "$work/out" <<'PY'
import json, sys
dump = json.loads(open(sys.argv[1]).read().strip().splitlines()[-1])
assert 0 <= dump["spriteSlotsUsed"] <= 1000, dump["spriteSlotsUsed"]
print(f"soak done: mode {dump['mode']}, level {dump['level']}, score {dump['score']}, "
      f"slots {dump['spriteSlotsUsed']}, sparks {dump['sparkCount']}")
PY
