#!/usr/bin/env bash
# The real vorplen in its own virtual display, driven by keys as a person would press
# them: the start-up question, the windowed and full-screen windows, F1 between them,
# and Esc from the attract screen, play and game over (where it asks first).
#   e2e_window.sh VORPLEN VORPLEN_SCRIPT
set -uo pipefail

vorplen=$1
if [[ "${2:-}" != "--inner" ]]; then
  exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$vorplen" --inner
fi

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
source "$(dirname "$0")/support/window_checks.sh"
trap kill_game EXIT
make_frame_hints_readable

# Starts vorplen and answers the start-up question with a key (Escape or Return). A game
# whose question never shows is ended, so it cannot outlive the check (nor hold the
# test's output open after it).
start_game() {
  "$vorplen" &
  pid=$!
  local box
  if ! box=$(wait_for_window "Start FullScreen?"); then
    fail "no start-up question"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
    return 1
  fi
  press "$box" "$1"
}

expect_windowed() {
  local id=$1 where
  where=$(placement "$id")
  [[ "$where" == "0 0 1272 960" ]] || fail "windowed placement is '$where', not '0 0 1272 960'"
  xprop -id "$id" _MOTIF_WM_HINTS | grep -q "= 0x2, 0x0, 0x1" ||
    fail "the windowed window has no frame"
  xprop -id "$id" WM_NORMAL_HINTS | grep -q "maximum size" &&
    fail "the windowed window cannot be resized"
}

expect_fullscreen() {
  local id=$1 where
  where=$(placement "$id")
  [[ "$where" == "0 0 1280 1024" ]] || fail "full-screen placement is '$where', not '0 0 1280 1024'"
  xprop -id "$id" _MOTIF_WM_HINTS | grep -q "= 0x2, 0x0, 0x0" ||
    fail "the full-screen window has a frame"
  xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
    fail "the full-screen window is not topmost"
}

# Esc on the question: a window, which F1 turns into full screen and back.
if start_game Escape; then
  if id=$(wait_for_window Vorplen 1272x960); then
    expect_windowed "$id"
    press "$id" F1
    if id=$(wait_for_window Vorplen 1280x1024); then
      expect_fullscreen "$id"
      press "$id" F1
      if id=$(wait_for_window Vorplen 1272x960); then
        expect_windowed "$id"
      else
        fail "the second F1 gave no window"
      fi
    else
      fail "F1 gave no full-screen window"
    fi
    press "$id" Escape
  else
    fail "Esc on the question gave no 1272x960 window"
  fi
  wait_for_exit
  [[ "$status" == 0 ]] || fail "Esc on the attract screen ended with '$status'"
fi

# Enter on the question: full screen at the desktop's size.
if start_game Return; then
  if id=$(wait_for_window Vorplen 1280x1024); then
    expect_fullscreen "$id"
    press "$id" Escape
  else
    fail "Enter on the question gave no 1280x1024 window"
  fi
  wait_for_exit
  [[ "$status" == 0 ]] || fail "Esc at full screen ended with '$status'"
fi

# Esc in play, and in game over (Q asks, and a second Q ends the game): the first Esc
# asks, the second quits.
for keys in "p" "p q q"; do
  if start_game Escape; then
    if id=$(wait_for_window Vorplen 1272x960); then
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
    wait_for_exit
    [[ "$status" == 0 ]] || fail "Esc after keys '$keys' ended with '$status'"
  fi
done

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all window checks passed"
