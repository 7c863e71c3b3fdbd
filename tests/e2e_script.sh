#!/usr/bin/env bash
# vorplen-script end to end, in its own virtual display: a game started with P, the
# rebuild on F1 keeping the game, Esc from name entry, the report, a run without
# pixels, and the errors of bad lines.
#   e2e_script.sh VORPLEN VORPLEN_SCRIPT
set -uo pipefail

script_driver=$2
if [[ "${3:-}" != "--inner" ]]; then
  exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24" bash "$0" "$1" "$script_driver" --inner
fi

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs the driver (with any options given) on a script given on stdin; sets out, err
# and status.
run_script() {
  "$script_driver" "$@" >"$work/out" 2>"$work/err"
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# The value of a top-level field in a dump line.
field() {
  grep -o "\"$2\":\\(\"[^\"]*\"\\|[^,}]*\\)" <<<"$1" | head -1 | cut -d: -f2-
}

# A game started with P.
run_script <<'SCRIPT'
seed 1
frame
key P press
frame
dump
check
SCRIPT
[[ $status == 0 ]] || fail "starting a game ended with $status: $err"
[[ $(field "$out" mode) == 1 ]] || fail "mode after P is $(field "$out" mode), not 1"
[[ $(field "$out" centerMessage) == '"Flisking..."' ]] ||
  fail "centerMessage after P is $(field "$out" centerMessage)"

# F1 twice rebuilds the window and keeps mode, score and world.
run_script <<'SCRIPT'
seed 5
frame
key P press
call AddScore 1234
ticks 5
dump
key F1 press
frame
dump
key F1 press
frame
dump
SCRIPT
[[ $status == 0 ]] || fail "the F1 script ended with $status: $err"
mapfile -t dumps <<<"$out"
if [[ ${#dumps[@]} == 3 ]]; then
  for name in mode score lives level spriteSlotsUsed liveSprites; do
    before=$(field "${dumps[0]}" $name)
    for i in 1 2; do
      [[ $(field "${dumps[$i]}" $name) == "$before" ]] ||
        fail "$name changed across F1 ($before, then $(field "${dumps[$i]}" $name))"
    done
  done
  [[ $(field "${dumps[0]}" fullscreen) == false && $(field "${dumps[1]}" fullscreen) == true &&
     $(field "${dumps[2]}" fullscreen) == false ]] || fail "F1 did not switch full screen"
  [[ $(field "${dumps[1]}" windowWidth) == 1280 && $(field "${dumps[1]}" windowHeight) == 1024 ]] ||
    fail "the full-screen window is not 1280 x 1024"
  # The game's view keeps the shape the script's first window gave it.
  for i in 1 2; do
    [[ $(field "${dumps[$i]}" viewportWidth) == "$(field "${dumps[0]}" viewportWidth)" &&
       $(field "${dumps[$i]}" viewportHeight) == "$(field "${dumps[0]}" viewportHeight)" ]] ||
      fail "the view's shape changed across F1"
  done
else
  fail "the F1 script dumped ${#dumps[@]} lines, not 3"
fi

# Esc in name entry ends the game with 0 and the lines after it never run.
run_script <<'SCRIPT'
frame
call BeginNameEntry
frame
type AB
key ESC press
dump
SCRIPT
[[ $status == 0 ]] || fail "Esc in name entry ended with $status: $err"
[[ -z "$out" ]] || fail "lines after Esc still ran: $out"

# The report: the game line, a line for each live sprite, sorted, the sprites spawned
# where the script put them, and the sounds since the last report, so a second report
# straight after the first hears none. It is the same without pixels, where F1's new
# window makes no pixels either and a screenshot is refused.
report_script='seed 3
frame
advance 3.2
key P press
ticks 70
spawn Saucer 200 100 0 0
spawn Cup -140 -60 0 0
report
key F1 press
frame
report'
run_script <<<"$report_script"
[[ $status == 0 ]] || fail "the report script ended with $status: $err"
drawn=$(grep -v '^[0-9]*$' <<<"$out")
grep -qx 'game Play score 0 lives 2 level 0 page 2 multiplier 1 powers start-shield shield 100 paused no' \
  <<<"$drawn" || fail "no game line in play: $drawn"
grep -qx 'sprite Saucer 200.00 100.00 heading [0-9]* angle 0.00' <<<"$drawn" ||
  fail "the spawned saucer is not where it was put: $drawn"
sed -n '/^report 1$/,/^sounds/p' <<<"$drawn" | grep '^sprite' | LC_ALL=C sort -c ||
  fail "the sprite lines are not sorted"
[[ $(grep -c '^report [12]$' <<<"$drawn") == 2 ]] || fail "not two reports: $drawn"
[[ $(grep '^sounds' <<<"$drawn" | head -1) == "sounds 13 "* ]] ||
  fail "the first report did not hear the intro's sound: $drawn"
run_script --no-pixels <<<"$report_script"
[[ $status == 0 ]] || fail "the report script without pixels ended with $status: $err"
[[ "$(grep -v '^[0-9]*$' <<<"$out")" == "$drawn" ]] ||
  fail "the reports without pixels differ from the drawn ones"
run_script --no-pixels < <(printf 'frame\nscreenshot %s\n' "$work/shot.png")
[[ $status == 2 && "$err" == *"without pixels"* && ! -e "$work/shot.png" ]] ||
  fail "a screenshot without pixels ended with $status: $err"

# A fresh game keeps the pool's invariants.
run_script <<'SCRIPT'
check
frame 3
check
SCRIPT
[[ $status == 0 ]] || fail "check on a fresh game ended with $status: $err"

# Bad lines stop the script with exit code 2 and their line number.
while IFS='|' read -r line number; do
  run_script < <(printf 'frame\n# a comment\n%b\n' "$line")
  [[ $status == 2 ]] || fail "'$line' ended with $status, not 2"
  [[ "$err" == *":$number:"* ]] || fail "'$line' did not name line $number: $err"
done <<'CASES'
bogus|3
frame many|3
set noSuchField 1|3
set score twelve|3
set mode 3|3
set attractPage 6|3
sprite 1000 x 0|3
spawn Saucer 0 0 0|3
spawn Kettle 0 0 0 0|3
call AddScore|3
call NoSuchOperation 1|3
key F13 press|3
now -1|3
advance nan|3
type a!b|3
fullscreen yes|3
report now|3
CASES

# A broken invariant fails check with exit code 3.
run_script <<'SCRIPT'
frame
set liveSprites 500
check
SCRIPT
[[ $status == 3 ]] || fail "a broken pool passed check (status $status)"

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all script checks passed"
