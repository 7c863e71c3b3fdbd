#!/usr/bin/env bash
# The real vorplen started with its options in its own virtual display: --windowed and
# --fullscreen open their windows with no start-up question, each with the game's
# icon, and so does the player's "start in" setting; --no-sound opens no sound device; --help answers on standard output, and
# --bogus or a stray word on standard error with exit code 2, without a window.
#   e2e_command_line.sh VORPLEN [VORPLEN_SCRIPT]
set -uo pipefail

vorplen=$1
if [[ "${2:-}" != "--inner" ]]; then
  exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$vorplen" --inner
fi

source "$(dirname "$0")/support/window_checks.sh"
work=$(mktemp -d)

cleanup() {
  kill_game
  rm -rf "$work"
}
trap cleanup EXIT
make_frame_hints_readable

# Waits up to 60 s for a shown window titled Vorplen of this size; fails if the start-up
# question stands in it a second later.
wait_for_game_window() {
  local size=$1 id
  if id=$(wait_for_window Vorplen "$size"); then
    sleep 1
    if question_shown "$id"; then
      echo question
      return 1
    fi
    echo "$id"
    return 0
  fi
  return 1
}

quit_game() {
  press "$1" Escape
  wait_for_exit
}

# The display may list the last game's window for a moment after that game has ended;
# a new game starts only once it is gone, so no check reads the old one.
wait_for_no_game_window() {
  for _ in $(seq 300); do
    [[ -z "$(window_named Vorplen)" ]] && return 0
    sleep 0.2
  done
  fail "the last game's window is still listed"
}

# Runs vorplen with these options until its window of this size shows, checks the
# window with the given function, then quits it with Esc. SDL's disk sound driver
# writes whatever an opened sound device plays into $work/sound.raw.
play_with() {
  local size=$1 check=$2 id
  shift 2
  wait_for_no_game_window
  rm -f "$work/sound.raw"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" setsid "$vorplen" "$@" &
  pid=$!
  if ! id=$(wait_for_game_window "$size"); then
    if [[ "$id" == question ]]; then
      fail "'$*' showed the start-up question"
    else
      fail "'$*' gave no ${size} window"
    fi
    wait_for_exit
    return
  fi
  "$check" "$id" "$*"
  quit_game "$id"
  [[ "$status" == 0 ]] || fail "Esc after '$*' ended with '$status'"
}

# xprop draws the icon as text: read whole into a file, since grep -q ending the
# pipe early would fail xprop's write under pipefail.
expect_icon() {
  xprop -id "$1" _NET_WM_ICON >"$work/icon.txt" 2>&1
  grep -q "Icon (64 x 64)" "$work/icon.txt" ||
    fail "'$2' window has no 64 x 64 icon: $(head -c 200 "$work/icon.txt")"
}

# Centred, room left for a frame.
expect_windowed() {
  local where
  where=$(placement "$1")
  [[ "$where" == "4 32 1272 960" ]] || fail "'$2' placement is '$where', not '4 32 1272 960'"
  xprop -id "$1" _MOTIF_WM_HINTS | grep -q "= 0x2, 0x0, 0x1" || fail "'$2' window has no frame"
  expect_icon "$@"
}

expect_fullscreen() {
  local where
  where=$(placement "$1")
  [[ "$where" == "0 0 1280 1024" ]] || fail "'$2' placement is '$where', not '0 0 1280 1024'"
  # The desktop's states need a window manager: e2e_window.sh has one.
  [[ "$(window_states "$1")" == *_NET_WM_STATE_ABOVE* ]] && fail "'$2' window stands above all"
  expect_icon "$@"
}

expect_sound_device() {
  expect_windowed "$@"
  [[ -e "$work/sound.raw" ]] || fail "'$2' opened no sound device"
}

expect_no_sound_device() {
  expect_windowed "$@"
  [[ -e "$work/sound.raw" ]] && fail "'$2' opened a sound device"
}

play_with 1272x960 expect_sound_device --windowed
play_with 1280x1024 expect_fullscreen --fullscreen
play_with 1272x960 expect_no_sound_device --windowed --no-sound

# The player's "start in" setting answers the question when no option does; an option
# still wins over it.
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/vorplen"
start_in() { printf 'vorplen settings 1\nstart in = %s\nend\n' "$1" >"$XDG_CONFIG_HOME/vorplen/settings"; }
start_in window
play_with 1272x960 expect_windowed
start_in "full screen"
play_with 1280x1024 expect_fullscreen
play_with 1272x960 expect_windowed --windowed

# Answers on the command line alone: no window, the right stream, the right code.
answer() {
  "$vorplen" "$@" >"$work/out" 2>"$work/err"
  status=$?
}

answer --help
[[ "$status" == 0 ]] || fail "--help ended with '$status'"
grep -q "^Usage: vorplen" "$work/out" || fail "--help printed no usage"
[[ -s "$work/err" ]] && fail "--help wrote on standard error: $(cat "$work/err")"
for option in --fullscreen --windowed --no-sound --help --version --scores --reset-scores; do
  grep -q -- "^  $option " "$work/out" || fail "--help does not list $option"
done

# An answer that cannot be written out is a failure, not a success.
"$vorplen" --version >/dev/full 2>/dev/null
status=$?
[[ "$status" == 1 ]] || fail "--version into a full disk ended with '$status', not 1"

for words in "--bogus" "level2"; do
  # shellcheck disable=SC2086
  answer $words
  [[ "$status" == 2 ]] || fail "'$words' ended with '$status', not 2"
  grep -q "^Usage: vorplen" "$work/err" || fail "'$words' printed no usage on standard error"
  grep -q "^vorplen: .*'$words'" "$work/err" || fail "'$words' is not named on standard error"
  [[ -s "$work/out" ]] && fail "'$words' wrote on standard output"
done
[[ -z "$(window_named Vorplen)" ]] || fail "a window was left open"

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all command-line checks passed"
