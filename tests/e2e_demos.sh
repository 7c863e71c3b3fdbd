#!/usr/bin/env bash
# Recordings and demos end to end, in a virtual display of their own: a scripted game
# recorded and replayed gives the same dumps and sound lists line for line; the real
# vorplen recorded through real key presses replays into the very same recording; the
# timedemo prints its one line for the game's own demo, with every frame of it counted;
# a shown demo plays to its end; and demo files that are no recording (a line the
# recorder never writes, or writes with other arguments, the six lines that once
# reached undefined behaviour among them, a recording of another game, no frames), or a
# recording that cannot be made, end with a reason naming the line and exit code 1,
# never a crash; a demo's bytes reach stderr escaped.
#   e2e_demos.sh VORPLEN VORPLEN_SCRIPT
set -uo pipefail

vorplen=$1
script_driver=$2
if [[ "${3:-}" != "--inner" ]]; then
  exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24" bash "$0" "$vorplen" "$script_driver" --inner
fi

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
demos=$(dirname "$0")/../data/demos
source "$(dirname "$0")/support/window_checks.sh"
work=$(mktemp -d)
cleanup() {
  kill_game
  rm -rf "$work"
}
trap cleanup EXIT

# A scripted game that does a bit of everything a player and a script can do, recorded
# as it runs: keys held and pressed, auto-repeats, frames at every kind of step, the
# clock set back, pause, focus, a resize, F1 there and back, settings and script
# operations, and dumps and sound lists all along.
cat >"$work/game.vps" <<SCRIPT
seed 4242
record $work/recorded.vps
set smoothMotion false
set bindings fire = Enter
frame
advance 2.5
dump
key P press
ticks 75
key ENTER down
key RIGHT down
key RIGHT down
key RIGHT down
refresh 60 90
dump
sounds
key RIGHT up
key SHIFT down
advance 0.033 12
key SHIFT up
call AddScore 10000
spawn Saucer 120 80 0 0
key R press
key J press
advance 0.016 40
dump
sounds
key P press
advance 0.5 3
dump
key P press
focus lost
advance 0.2
focus gained
key P press
ticks 10
resize 1000 700
ticks 10
key F1 press
frame
key F1 press
frame
dump
now 9.0
frame
key ENTER up
key UP down
ticks 30
key UP up
key DOWN press
refresh 75 120
key 3 press
ticks 4
check
dump
sounds
SCRIPT
"$script_driver" "$work/game.vps" >"$work/live.out" 2>"$work/live.err"
status=$?
[[ $status == 0 ]] || fail "the recorded game ended with $status: $(tail -3 "$work/live.err")"
"$script_driver" "$work/recorded.vps" >"$work/replay.out" 2>"$work/replay.err"
status=$?
[[ $status == 0 ]] || fail "the replay ended with $status: $(tail -3 "$work/replay.err")"
[[ $(grep -c '^{' "$work/live.out") -ge 6 ]] || fail "the recorded game printed too few dumps"
cmp -s "$work/live.out" "$work/replay.out" ||
  fail "the replay's dumps and sounds are not the recording's: $(diff "$work/live.out" "$work/replay.out" | head -c 600)"
grep -q "^set bindings fire = Enter$" "$work/recorded.vps" ||
  fail "the recording does not carry the changed binding"

# The debug keys as the game had them (off, as a player's game without --debug; on, as
# with it), the end-the-game question and the window closed in play: each recording
# replays the game it recorded, and the two games differ where the debug keys act.
for debug in false true; do
  cat >"$work/debug-$debug.vps" <<SCRIPT
seed 77
record $work/debug-$debug.rec
set debugKeys $debug
frame
advance 2.5
key P press
ticks 75
key R press
key J press
ticks 20
dump
key Q press
ticks 5
dump
close
ticks 5
dump
SCRIPT
  "$script_driver" --no-pixels "$work/debug-$debug.vps" >"$work/debug-$debug.live" 2>"$work/debug.err" ||
    fail "the game with the debug keys $debug ended with $?: $(tail -3 "$work/debug.err")"
  "$script_driver" --no-pixels "$work/debug-$debug.rec" >"$work/debug-$debug.replay" 2>"$work/debug.err" ||
    fail "its replay with the debug keys $debug ended with $?: $(tail -3 "$work/debug.err")"
  [[ $(grep -c '^{' "$work/debug-$debug.live") == 2 ]] ||
    fail "with the debug keys $debug the close in play did not end the game as it should"
  cmp -s "$work/debug-$debug.live" "$work/debug-$debug.replay" ||
    fail "with the debug keys $debug the replay is not the game: $(diff "$work/debug-$debug.live" "$work/debug-$debug.replay" | head -c 400)"
  grep -vx dump "$work/debug-$debug.rec" >"$work/debug-$debug.demo"
  "$vorplen" --timedemo "$work/debug-$debug.demo" >/dev/null 2>"$work/debug.err" ||
    fail "--timedemo refused the recording with the debug keys $debug: $(tail -2 "$work/debug.err")"
done
grep -q '"pauseNote":3' "$work/debug-false.live" || fail "without the debug keys Q does not ask to end the game"
grep -q '"mode":2' "$work/debug-true.live" || fail "with the debug keys Q does not end the game at once"
[[ $(head -1 "$work/debug-false.live" | grep -o '"liveSprites":[0-9]*') != \
  $(head -1 "$work/debug-true.live" | grep -o '"liveSprites":[0-9]*') ]] ||
  fail "R and J brought in the same with the debug keys off and on"

# The real game, recorded while keys are pressed on its window, then quit with Esc: it
# asks, a second Esc quits, and a score the Hall of Gromble takes has its name entry
# first, which a third ends.
setsid "$vorplen" --windowed --record "$work/real.vps" &
pid=$!
if ! window=$(wait_for_window Vorplen); then
  fail "vorplen --record showed no window"
else
  sleep 1
  timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key --delay 80 p
  sleep 1
  xdotool keydown space keydown Right
  sleep 1
  xdotool keyup Right keyup space
  xdotool key --delay 80 r j Escape Escape
  sleep 1
  if kill -0 "$pid" 2>/dev/null; then xdotool key Escape; fi
fi
wait_for_exit
[[ $status == 0 ]] || fail "vorplen --record ended with $status"
[[ $(sed -n 2p "$work/real.vps") =~ ^recorded-by\ vorplen\ [^\ ]+\ [0-9a-f]{16}$ ]] ||
  fail "the recording does not name the game that made it"
[[ $(sed -n 3p "$work/real.vps") =~ ^seed\ [0-9]+$ ]] || fail "the recording does not start with its seed"
# A player's game has the debug keys off, and says so before the answer.
[[ $(sed -n 4p "$work/real.vps") == "set debugKeys false" ]] ||
  fail "the recording does not say the debug keys are off"
[[ $(sed -n 5p "$work/real.vps") == "fullscreen no" ]] || fail "the recording does not answer the question"
[[ $(sed -n 6p "$work/real.vps") =~ ^resize\ [0-9]+\ [0-9]+$ ]] ||
  fail "the recording does not say the shape of the game's window"
for line in "key P down" "key SPACE down" "key RIGHT up" "key R down" "key J up"; do
  grep -qx "$line" "$work/real.vps" || fail "the recording lacks '$line'"
done
[[ $(tail -1 "$work/real.vps") == "key ESC down" ]] || fail "the recording does not end with the Esc that quit"
# Replayed and recorded again, the game is given the very same events and frames: the
# recording again carries its seed and answer after its own.
{ echo "record $work/again.vps"; cat "$work/real.vps"; } >"$work/real-again.vps"
"$script_driver" "$work/real-again.vps" >/dev/null 2>"$work/again.err"
status=$?
[[ $status == 0 ]] || fail "replaying the real recording ended with $status: $(tail -3 "$work/again.err")"
diff <(tail -n +3 "$work/real.vps") <(tail -n +5 "$work/again.vps") >"$work/again.diff" ||
  fail "replayed, the real recording records differently: $(head -c 400 "$work/again.diff")"

# Ended by SIGTERM, the game still finishes its recording: every line whole.
setsid "$vorplen" --windowed --record "$work/ended.vps" &
pid=$!
for _ in $(seq 300); do
  xwininfo -root -tree 2>/dev/null | grep -qF ' "Vorplen": ' && break
  sleep 0.2
done
sleep 1
kill -TERM "$pid"
wait "$pid"
status=$?
kill_game
[[ $status == 0 ]] || fail "vorplen --record ended by SIGTERM with $status"
[[ $(tail -c 1 "$work/ended.vps" | od -An -c | tr -d ' ') == '\n' ]] ||
  fail "the recording ended by SIGTERM stops inside a line"
grep -q '^advance ' "$work/ended.vps" || fail "the recording ended by SIGTERM has no frames"

# The timedemo of each of the game's own demos: one line, every frame of the demo in it.
number='[0-9]+\.[0-9]'
for demo in calm busy; do
  want_frames=$(awk '$1 == "advance" { n += (NF > 2 ? $3 : 1) } END { print n }' "$demos/$demo.vps")
  "$vorplen" --timedemo $demo >"$work/timed.out" 2>"$work/timed.err"
  status=$?
  [[ $status == 0 ]] || fail "vorplen --timedemo $demo ended with $status: $(tail -3 "$work/timed.err")"
  [[ $(wc -l <"$work/timed.out") == 1 ]] || fail "the timedemo printed $(wc -l <"$work/timed.out") lines"
  shape="^timedemo $demo: ([0-9]+) frames, $number{2} s, $number fps mean, $number fps 1% low, $number{2} ms worst frame, ([0-9]+) ticks, [0-9]+ µs worst tick$"
  line=$(head -1 "$work/timed.out")
  if [[ "$line" =~ $shape ]]; then
    [[ ${BASH_REMATCH[1]} == "$want_frames" ]] ||
      fail "the $demo timedemo counted ${BASH_REMATCH[1]} frames of the demo's $want_frames"
    ticks=${BASH_REMATCH[2]}
    ((ticks > 0 && ticks <= want_frames)) || fail "the $demo timedemo counted $ticks ticks"
  else
    fail "the timedemo's line has another shape: $line"
  fi
done

# A demo from a file, shown at its own pace, prints nothing and ends with the demo.
grep -v '^key ESC' "$work/real.vps" >"$work/shown.vps"
"$vorplen" --playdemo "$work/shown.vps" >"$work/shown.out" 2>"$work/shown.err"
status=$?
[[ $status == 0 ]] || fail "vorplen --playdemo ended with $status: $(tail -3 "$work/shown.err")"
[[ ! -s "$work/shown.out" ]] || fail "vorplen --playdemo printed: $(head -c 200 "$work/shown.out")"

# Demos that are no recording, and a recording that cannot be made. A file's first line
# names the game that made it, as every recording's does.
maker=$(sed -n 2p "$work/real.vps")
other_version=$(sed -E 's/^(recorded-by vorplen) [^ ]+ /\1 0.9.0 /' <<<"$maker")
other_game=$(sed -E 's/ [0-9a-f]{16}$/ 0123456789abcdef/' <<<"$maker")
# The first line of a recording made by a build whose shield holds 101, not 100.
changed_game=$("${VORPLEN_CHANGED_GAME:?names no program}")
[[ $changed_game != "$maker" ]] || fail "a game with a tuning constant changed has the same fingerprint"
version=$("$vorplen" --version | awk '{ print $2 }')
mkdir "$work/folder"
: >"$work/empty.vps"
demo() {  # NAME LINES...: a demo of the maker's line and the lines given
  local name=$1
  shift
  { echo "$maker"; printf '%s\n' "$@"; } >"$work/$name.vps"
}
demo unknown "seed 1" "fly away" "frame"
demo bad-argument "seed 1" "advance soon"
demo keeps "seed 1" "keep environment" "frame"
demo no-frames "seed 1" "fullscreen no"
demo late-answer "frame" "fullscreen yes"
demo pressed "frame" "key ESC press"
demo wide "frame" "resize 20000 300"
demo tick-schedule "frame" "set lastTickTime 1e300"
demo frame-count "frame" "set framesSinceSample 2147483647"
demo shot "frame" "call FireShot 25 0 0 3e38 3e38 -2147483648 0"
demo state-ticks "frame" "sprite 0 stateTicks 2147483647"
demo reshape "frame" "call Reshape 2147483647 2147483647"
demo spawn "frame" "spawn MuffinUpper -3.4e38 0 0 0"
demo set "frame" "set score 100"
demo sprite "frame" "sprite 3 x 10"
demo call "frame" "call AddScore 10000"
demo dump "frame" "dump"
{ echo "$other_version"; echo frame; } >"$work/other-version.vps"
{ echo "$other_game"; echo frame; } >"$work/other-game.vps"
{ echo "$changed_game"; echo frame; } >"$work/changed-game.vps"
{ echo "seed 1"; echo frame; } >"$work/nameless.vps"
{ echo frame; echo "$maker"; } >"$work/maker-late.vps"
printf '%s\0\nframe\n' "$maker" >"$work/nul.vps"
head -c 3000 /dev/urandom >"$work/noise.vps"
{ echo "$maker"; echo frame; printf '%02000d\n' 0; } >"$work/long-line.vps"
while IFS='|' read -r what demo reason; do
  "$vorplen" --timedemo "$demo" >"$work/bad.out" 2>"$work/bad.err"
  status=$?
  [[ $status == 1 ]] || fail "$what: exit $status, not 1"
  grep -qF -- "$reason" "$work/bad.err" || fail "$what: stderr is '$(head -c 300 "$work/bad.err")'"
  [[ ! -s "$work/bad.out" ]] || fail "$what: printed $(head -c 200 "$work/bad.out")"
done <<CASES
a missing file|$work/missing.vps|cannot open the demo $work/missing.vps: No such file or directory
a folder|$work/folder|cannot read the demo $work/folder: Is a directory
an empty file|$work/empty.vps|is not a demo: it is empty
NUL bytes|$work/nul.vps|is not a demo: it holds NUL bytes
an unknown command|$work/unknown.vps|is not a demo: line 3: 'fly' is no line of a recording
a line it cannot do|$work/bad-argument.vps|is not a demo: line 3: 'soon' is not a number
a line a demo may not do|$work/keeps.vps|is not a demo: line 3: 'keep' is no line of a recording
no frames|$work/no-frames.vps|is not a demo: it has no frames
an answer after a frame|$work/late-answer.vps|is not a demo: line 3: the start-up question is answered before the first frame
a key pressed, not down or up|$work/pressed.vps|is not a demo: line 3: 'press' is neither down nor up
a window wider than the game takes|$work/wide.vps|is not a demo: line 3: 20000 is outside 1..16384
the tick schedule set far ahead|$work/tick-schedule.vps|is not a demo: line 3: a recording sets no 'lastTickTime'
the frame count set to its end|$work/frame-count.vps|is not a demo: line 3: a recording sets no 'framesSinceSample'
a shot out of the world|$work/shot.vps|is not a demo: line 3: 'call' is no line of a recording
a sprite's tick count set to its end|$work/state-ticks.vps|is not a demo: line 3: 'sprite' is no line of a recording
a window of two thousand million pixels|$work/reshape.vps|is not a demo: line 3: 'call' is no line of a recording
a muffin far out of the world|$work/spawn.vps|is not a demo: line 3: 'spawn' is no line of a recording
a field set|$work/set.vps|is not a demo: line 3: a recording sets no 'score'
a sprite changed|$work/sprite.vps|is not a demo: line 3: 'sprite' is no line of a recording
an operation called|$work/call.vps|is not a demo: line 3: 'call' is no line of a recording
a dump asked for|$work/dump.vps|is not a demo: line 3: 'dump' is no line of a recording
a recording of another version|$work/other-version.vps|line 1: recorded by vorplen 0.9.0; this is $version: the game has changed since
a recording of another game|$work/other-game.vps|line 1: recorded by vorplen $version; this is $version: the game has changed since
a recording by a build with a tuning changed|$work/changed-game.vps|line 1: recorded by vorplen $version; this is $version: the game has changed since
a recording that does not say who made it|$work/nameless.vps|line 1: a recording starts by naming the game that made it (recorded-by)
the maker named late|$work/maker-late.vps|line 1: a recording starts by naming the game that made it (recorded-by)
bytes that are no text|$work/noise.vps|is not a demo
a line too long|$work/long-line.vps|is not a demo: line 3: the line is longer than
a name of no demo|quiet|cannot open the demo quiet: No such file or directory
CASES

# The same lines through vorplen-script, which runs them for tests and scripts: each is
# refused with a clear reason (exit 2), and the game never reaches undefined behaviour.
while IFS='|' read -r line reason; do
  printf 'seed 3\nframe\nkey P press\nticks 80\n%s\nticks 40\n' "$line" >"$work/ub.vps"
  "$script_driver" --no-pixels "$work/ub.vps" >/dev/null 2>"$work/ub.err"
  status=$?
  [[ $status == 2 ]] || fail "vorplen-script ran '$line': exit $status, not 2"
  grep -qF "ub.vps:5: $reason" "$work/ub.err" || fail "'$line': stderr is '$(head -c 300 "$work/ub.err")'"
  ! grep -q "runtime error" "$work/ub.err" || fail "'$line' reached undefined behaviour"
done <<'CASES'
set lastTickTime 1e300|1e300 is outside the game clock's seconds
set framesSinceSample 2147483647|2147483647 is outside the counts the game reaches
call FireShot 25 0 0 3e38 3e38 -2147483648 0|3e38 is outside a world's width a tick
sprite 0 stateTicks 2147483647|2147483647 is outside the counts the game reaches
call Reshape 2147483647 2147483647|2147483647 is outside the edges of a window
spawn MuffinUpper -3.4e38 0 0 0|-3.4e38 is outside the world across
CASES

# A demo's bytes come back escaped: the escape sequences that would set the terminal's
# title and clear its screen reach stderr as text, and no control byte but the line
# feeds does.
{ echo "$maker"; echo frame; printf '\033]0;pwned\a\033[2J\n'; } >"$work/escapes.vps"
"$vorplen" --timedemo "$work/escapes.vps" >"$work/bad.out" 2>"$work/bad.err"
status=$?
[[ $status == 1 ]] || fail "a demo of escape sequences: exit $status, not 1"
grep -qF '\x1b]0;pwned\x07\x1b[2J' "$work/bad.err" ||
  fail "the escape sequences are not shown escaped: $(head -c 300 "$work/bad.err" | od -c | head -5)"
if LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/bad.err"; then
  fail "stderr holds a control byte: $(od -c "$work/bad.err" | head -5)"
fi

"$vorplen" --windowed --record "$work/folder/missing/game.vps" >"$work/rec.out" 2>"$work/rec.err"
status=$?
[[ $status == 1 ]] || fail "a recording in a missing folder: exit $status, not 1"
grep -qF "cannot make the recording $work/folder/missing/game.vps: No such file or directory" "$work/rec.err" ||
  fail "a recording in a missing folder: stderr is '$(cat "$work/rec.err")'"

if [[ $failures -gt 0 ]]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "recordings and demos: all good"
