#!/usr/bin/env bash
# The Hall of Gromble where it cannot be saved, through vorplen-script: a name is
# engraved while the data folder is read-only; the game shows "Could not save the Hall
# of Gromble", says why on stderr and plays on with the table in memory. Once the folder
# can be written again, the next name engraved saves every row, the first one too.
#   e2e_scores_read_only.sh VORPLEN VORPLEN_SCRIPT
set -euo pipefail
source "$(dirname "$0")/support/scripted_check.sh"
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
folder=$work/data/vorplen
mkdir -p "$folder"

# A folder without write permission stops any user but root; root writes past the
# permissions, so for root a folder stands where the new table is written, which stops
# the save just the same.
forbid_writing() {
  if [[ $(id -u) -ne 0 ]]; then chmod 0500 "$folder"; else mkdir "$folder/scores.new"; fi
}
allow_writing() {
  if [[ $(id -u) -ne 0 ]]; then chmod 0700 "$folder"; else rmdir "$folder/scores.new"; fi
}

coproc DRIVER { "$2" 2>"$work/err"; }
say() { printf '%s\n' "$@" >&"${DRIVER[1]}"; }
# The state after the lines said so far, once the driver has done them.
dump() {
  say dump
  local line
  IFS= read -r -t 120 line <&"${DRIVER[0]}" || { cat "$work/err" >&2; exit 1; }
  printf '%s\n' "$line"
}
# The game in play given `points` points and lost, and the name typed (over the last
# one) and engraved.
engrave() {
  say "call AddScore $1" "call EndGame" "ticks 105"
  for _ in 1 2 3; do say "key BACKSPACE press"; done
  say "type $2" "key ENTER press" "advance 3.5"
}

say "keep environment" "seed 5" "frame" "advance 3.2"
forbid_writing
say "key P press"
engrave 500 ACE
refused=$(dump)
say "key P press" "ticks 20"
playing=$(dump)
allow_writing
engrave 700 BOB
saved=$(dump)
exec {DRIVER[1]}>&-
wait "$DRIVER_PID" || { cat "$work/err" >&2; exit 1; }

python3 - "$refused" "$playing" "$saved" "$work/err" "$folder/scores" <<'PY'
import json, sys
refused, playing, saved = (json.loads(text) for text in sys.argv[1:4])
err = open(sys.argv[4]).read()
assert refused["statusMessage"] == "Could not save the Hall of Gromble", refused["statusMessage"]
assert refused["mode"] == 0 and refused["highScores"][8] == {"score": 500, "name": "ACE"}
complaints = [line for line in err.splitlines() if "Could not save the Hall of Gromble" in line]
assert len(complaints) == 1, err
assert playing["mode"] == 1 and playing["ticks"] >= 20, "the game plays on"
assert saved["statusMessage"] == "", saved["statusMessage"]
rows = open(sys.argv[5]).read().splitlines()
assert '700 "BOB"' in rows and '500 "ACE"' in rows, rows
assert rows.index('700 "BOB"') < rows.index('500 "ACE"'), rows
print(f"refused with: {complaints[0]}; then kept {len(rows) - 2} rows, ACE's among them")
PY
