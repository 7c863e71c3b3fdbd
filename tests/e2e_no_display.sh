#!/usr/bin/env bash
# Nobody waits for a person who is not there. On displays where no GL window can be
# made (no GLX; an 8-bit screen) the script driver prints the error and exits 1 at once,
# with no box, and vorplen shows its error box and exits with the no-window code once
# it is answered. With no display at all, or only SDL's offscreen and dummy drivers,
# both say so and exit at once.
#   e2e_no_display.sh VORPLEN VORPLEN_SCRIPT
set -uo pipefail

vorplen=$1
script_driver=$2
display_script=$(dirname "$0")/../scripts/virtual-display.sh

# Codes and texts of a game that cannot run.
no_display_code=3
no_window_code=4
script_no_window_code=1
no_display="no display: set DISPLAY or WAYLAND_DISPLAY"
no_window="cannot open a window"
# A program that should end at once is killed after this long.
prompt_s=5

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
source "$(dirname "$0")/support/window_checks.sh"
work=$(mktemp -d)
cleanup() {
  kill_game
  rm -rf "$work"
}
trap cleanup EXIT

# Runs a command that must end by itself within prompt_s; sets status and err.
run_promptly() {
  timeout -s KILL "$prompt_s" "$@" </dev/null >/dev/null 2>"$work/err"
  status=$?
  err=$(cat "$work/err")
}

# The script driver on a display where no window can be made: exit 1, no box, the
# error on stderr.
check_script_without_gl() {
  local where=$1
  echo frame >"$work/script"
  run_promptly "$script_driver" "$work/script"
  [[ $status -eq $script_no_window_code ]] ||
    fail "$where: vorplen-script exited $status, not $script_no_window_code (137: still running after ${prompt_s} s)"
  grep -qF "$no_window" <<<"$err" || fail "$where: vorplen-script's stderr lacks the error: $err"
}

# The game's error box: a dialog titled Vorplen (not the game's window, which a failed
# context may leave for a moment).
error_box() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null | grep -F ' "Vorplen": ' | awk '{ print $1 }'); do
    if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
      echo "$id"
      return
    fi
  done
}

# vorplen on the same display: its error box is shown; answered, the game exits with
# the no-window code.
check_game_without_gl() {
  local where=$1 box=
  setsid "$vorplen" --windowed </dev/null >/dev/null 2>"$work/err" &
  pid=$!
  for _ in $(seq 150); do
    box=$(error_box)
    [[ -n "$box" ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if [[ -n "$box" ]]; then
    timeout 10 xdotool windowfocus --sync "$box" 2>/dev/null
    xdotool key Return
  else
    fail "$where: vorplen showed no error box"
  fi
  for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$where: vorplen still runs after its error box was answered"
    kill -KILL "$pid"
  fi
  wait "$pid"
  status=$?
  kill_game  # and the copy of it that showed the box, if it is still there
  [[ $status -eq $no_window_code ]] || fail "$where: vorplen exited $status, not $no_window_code"
  grep -qF "vorplen: $no_window" "$work/err" || fail "$where: vorplen's stderr lacks the error: $(cat "$work/err")"
}

# Both programs refuse a display that is not there.
check_refused() {
  local where=$1
  shift
  run_promptly env "$@" "$vorplen" --windowed
  [[ $status -eq $no_display_code ]] ||
    fail "$where: vorplen exited $status, not $no_display_code (137: still running after ${prompt_s} s)"
  grep -qxF "$no_display" <<<"$err" || fail "$where: vorplen's stderr lacks '$no_display': $err"
  echo frame >"$work/script"
  run_promptly env "$@" "$script_driver" "$work/script"
  [[ $status -eq $script_no_window_code ]] ||
    fail "$where: vorplen-script exited $status, not $script_no_window_code"
  grep -qxF "$no_display" <<<"$err" || fail "$where: vorplen-script's stderr lacks '$no_display': $err"
}

case "${3:-}" in
  --inner)
    where=$4
    check_script_without_gl "$where"
    check_game_without_gl "$where"
    if [[ "$where" == "no GLX" ]]; then
      check_refused "offscreen driver" SDL_VIDEODRIVER=offscreen
      check_refused "dummy driver" SDL_VIDEODRIVER=dummy
    fi
    exit $((failures > 0))
    ;;
esac

check_refused "no display" -u DISPLAY -u WAYLAND_DISPLAY
"$display_script" -s "-screen 0 1280x1024x24 -extension GLX" \
  bash "$0" "$vorplen" "$script_driver" --inner "no GLX" || failures=$((failures + 1))
"$display_script" -s "-screen 0 640x480x8" \
  bash "$0" "$vorplen" "$script_driver" --inner "8-bit screen" || failures=$((failures + 1))

if [[ $failures -gt 0 ]]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "no display: all checks passed"
