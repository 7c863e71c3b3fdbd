#!/usr/bin/env bash
# A player's way into the Hall of Gromble, through vorplen-script, and back after a
# restart: a game is started, given points, ended; the name ACE is typed and engraved;
# the attract screen opens on the table with ACE's row highlighted, and the table is in
# the scores file. A second run of the game, started afresh, shows ACE in its row, and
# `vorplen --scores` prints it; `vorplen --reset-scores` sets the file aside.
#   e2e_hall_of_gromble.sh VORPLEN VORPLEN_SCRIPT
set -euo pipefail
source "$(dirname "$0")/support/scripted_check.sh"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config

"$2" >"$work/first" 2>"$work/err" <<SCRIPT || { cat "$work/err" >&2; exit 1; }
keep environment
seed 3
frame
advance 3.2
key P press
call AddScore 500
call EndGame
ticks 105
dump
type ACE
key ENTER press
advance 3.5
dump
screenshot $work/engraved.png
SCRIPT

# The second run opens on the enemy table, as every start does; N turns to the table.
"$2" >"$work/second" 2>"$work/err" <<SCRIPT || { cat "$work/err" >&2; exit 1; }
keep environment
seed 4
frame
advance 3.5
key N press
key N press
key N press
frame
dump
screenshot $work/restarted.png
SCRIPT

"$1" --scores >"$work/printed" 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
[[ -s "$work/err" ]] && { echo "FAIL: --scores complained: $(cat "$work/err")" >&2; exit 1; }
grep -qx ' 9      500  ACE' "$work/printed" ||
  { echo "FAIL: --scores does not print ACE's row:" >&2; cat "$work/printed" >&2; exit 1; }
cp "$work/data/vorplen/scores" "$work/kept"
"$1" --reset-scores >"$work/reset" 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
[[ ! -e "$work/data/vorplen/scores" ]] && cmp -s "$work/kept" "$work/data/vorplen/scores.old" ||
  { echo "FAIL: --reset-scores did not set the file aside as scores.old" >&2; exit 1; }

PYTHONPATH=$here/support python3 - "$work" <<'PY'
import json, os, sys
from screenshots import pink, pixels_on_table_row, row_text

work = sys.argv[1]
def dumps(name):
    return [json.loads(line) for line in open(os.path.join(work, name)) if line.startswith("{")]

entry, table = dumps("first")
assert entry["mode"] == 4, f"expected name entry after the game, got mode {entry['mode']}"
assert table["mode"] == 0 and table["attractPage"] == 0, (table["mode"], table["attractPage"])
row = table["highlightRow"]
assert table["highScores"][row] == {"score": 500, "name": "ACE"}, table["highScores"][row]
assert row == 8, f"500 belongs below the default 3600, got row {row}"
shown = pixels_on_table_row(os.path.join(work, "engraved.png"), row, pink)
assert shown > 20, f"no pink highlight on row {row} ({shown} pixels)"

kept = open(os.path.join(work, "kept")).read().splitlines()
assert kept[0] == "vorplen scores 1" and kept[-1] == "end", kept
assert '500 "ACE"' in kept, kept

(restarted,) = dumps("second")
assert restarted["mode"] == 0 and restarted["attractPage"] == 0, restarted["attractPage"]
assert restarted["highScores"] == table["highScores"], restarted["highScores"]
assert restarted["highlightRow"] == -1, "a fresh start highlights no row"
# The defaults fill eight rows: anything drawn on the ninth came from the file.
drawn = pixels_on_table_row(os.path.join(work, "restarted.png"), 8, row_text)
assert drawn > 20, f"row 8 is not drawn after the restart ({drawn} pixels)"
print(f"ACE engraved in row {row}, highlighted ({shown} pink pixels), kept, "
      f"and shown again after a restart ({drawn} pixels)")
PY
