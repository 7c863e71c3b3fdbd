#!/usr/bin/env bash
# The real vorplen in its own virtual display with a window manager, driven by keys as a
# person would press them: the start-up question in the game's own window on the first
# start only, its answers, the window mode and the desktop's own full screen with F1
# between them, a window moved and resized that comes back where it was after a
# restart, and Esc from the attract screen, play and game over (where it asks first).
#   e2e_window.sh VORPLEN VORPLEN_SCRIPT
set -uo pipefail

vorplen=$1
if [[ "${2:-}" != "--inner" ]]; then
  exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$vorplen" --inner
fi

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
source "$(dirname "$0")/support/window_checks.sh"
trap end_checks EXIT
make_frame_hints_readable
start_window_manager || exit 1
settings=${XDG_CONFIG_HOME:-$HOME/.config}/vorplen/settings

start_game() {
  setsid "$vorplen" "$@" &
  pid=$!
}

# Waits up to 20 s for the start-up question in the window.
wait_for_question() {
  for _ in $(seq 100); do
    question_shown "$1" && return 0
    sleep 0.2
  done
  return 1
}

expect_windowed() {
  local id=$1
  [[ "$(window_states "$id")" != *_NET_WM_STATE_FULLSCREEN* ]] ||
    fail "the window mode is full screen"
  xprop -id "$id" _MOTIF_WM_HINTS | grep -q "= 0x2, 0x0, 0x1" ||
    fail "the windowed window has no frame"
  xprop -id "$id" WM_NORMAL_HINTS | grep -q "maximum size" &&
    fail "the windowed window cannot be resized"
}

# The desktop's own full screen over the whole display.
expect_fullscreen() {
  expect_covers "$1" "0 0 1280 1024" "full screen"
}

expect_exit() {
  wait_for_exit
  [[ "$status" == 0 ]] || fail "$1 ended with '$status'"
}

# A first start: the question in the game's own window, no box of the system's. Esc
# answers a window, kept as the "start in" setting; F1 goes full screen and back; the
# window is moved and resized, and Esc quits.
start_game
if id=$(wait_for_window Vorplen 1272x960) && wait_for_question "$id"; then
  [[ -z "$(window_named "Start FullScreen?")" ]] || fail "a system box asks the question"
  expect_windowed "$id"
  press "$id" Escape
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "Esc on the question ended the game"
  question_shown "$id" && fail "the question stays after its answer"
  grep -qx "start in = window" "$settings" 2>/dev/null ||
    fail "the answer is not kept: $(cat "$settings" 2>&1)"
  press "$id" F1
  if id=$(wait_for_window Vorplen 1280x1024); then
    expect_fullscreen "$id"
    press "$id" F1
    id=$(wait_for_window Vorplen 1272x960) || fail "the second F1 gave no window"
    expect_windowed "$id"
  else
    fail "F1 gave no full-screen window"
  fi
  # --sync waits for the window manager to do it, without end where it never does.
  timeout 10 xdotool windowmove --sync "$id" 200 150
  timeout 10 xdotool windowsize --sync "$id" 900 700
  sleep 0.5
  left=$(placement "$id")
  [[ "$left" == *" 900 700" ]] || fail "the window was not resized: '$left'"
  press "$id" Escape
  expect_exit "Esc on the attract screen"
else
  fail "the first start shows no question in the game's window"
  kill_game
fi

# The second start asks nothing: the window stands where it was left, and Esc quits at
# once (on the question it would answer).
start_game
if id=$(wait_for_window Vorplen 900x700); then
  sleep 1
  question_shown "$id" && fail "the second start asks again"
  where=$(placement "$id")
  [[ "$where" == "$left" ]] || fail "the window came back at '$where', not where it was left: '$left'"
  press "$id" Escape
  expect_exit "Esc on the second start"
else
  fail "the second start gave no 900x700 window"
  kill_game
fi

# --fullscreen: the desktop's own full screen at once.
start_game --fullscreen
if id=$(wait_for_window Vorplen 1280x1024); then
  expect_fullscreen "$id"
  press "$id" Escape
  expect_exit "Esc at full screen"
else
  fail "--fullscreen gave no 1280x1024 window"
  kill_game
fi

# A first start again, answered with Enter: full screen, and the next start is too.
rm -f "$settings"
start_game
if id=$(wait_for_window Vorplen) && wait_for_question "$id"; then
  press "$id" Return
  if id=$(wait_for_window Vorplen 1280x1024); then
    expect_fullscreen "$id"
    grep -qx "start in = full screen" "$settings" 2>/dev/null || fail "Enter is not kept"
    press "$id" Escape
  else
    fail "Enter on the question gave no 1280x1024 window"
  fi
  expect_exit "Esc after Enter on the question"
  start_game
  if id=$(wait_for_window Vorplen 1280x1024); then
    expect_fullscreen "$id"
    press "$id" Escape
  else
    fail "the start after Enter is not full screen"
  fi
  expect_exit "Esc on the full-screen start"
else
  fail "the second first start shows no question"
  kill_game
fi

# Esc in play, and in game over (Q asks, and a second Q ends the game): the first Esc
# asks, the second quits.
for keys in "p" "p q q"; do
  start_game --windowed
  if id=$(wait_for_window Vorplen); then
    # shellcheck disable=SC2086
    press "$id" $keys
    sleep 1
    press "$id" Escape
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "one Esc after keys '$keys' quit without asking"
    press "$id" Escape
  else
    fail "no window for keys '$keys'"
  fi
  expect_exit "Esc after keys '$keys'"
done

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all window checks passed: moved and resized to '${left:-}', back at '${where:-}'"
