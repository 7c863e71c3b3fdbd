# What the whole-program window checks share, sourced by them: failures counted by
# fail, windows found by title, keys pressed into a window, a game waited for.
# The caller sets pid to the game it starts (or leaves it empty).

failures=0
pid=

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The game must never outlive the check's display (nor hold the test's output open).
kill_game() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid" 2>/dev/null; fi
}

# With no window manager the frame hints are only written once their atom exists: a
# dummy root property makes it (the display must keep it: Xvfb -noreset), so a window's
# frame can be read back.
make_frame_hints_readable() {
  xprop -root -f _MOTIF_WM_HINTS 32c -set _MOTIF_WM_HINTS 0
}

# The id of the first top-level window with this exact title, or nothing.
window_named() {
  xwininfo -root -tree 2>/dev/null | grep -F " \"$1\": " | awk '{ print $1; exit }'
}

# Whether a window is shown and, if a WxH size is given, has it.
window_shown() {
  local id=$1 size=${2:-} info
  info=$(xwininfo -id "$id" 2>/dev/null) || return 1
  grep -q "IsViewable" <<<"$info" || return 1
  [[ -z "$size" || "$(awk '/-geometry/ { print $2 }' <<<"$info")" == "$size"* ]]
}

# Waits up to 60 s for a shown window with this title (and, if given, this WxH size).
wait_for_window() {
  local title=$1 size=${2:-} id
  for _ in $(seq 300); do
    id=$(window_named "$title")
    if [[ -n "$id" ]] && window_shown "$id" "$size"; then
      echo "$id"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

press() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id" 2>/dev/null
  xdotool key --delay 60 "$@"
}

# "x y width height" of a window's client area on the screen.
placement() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }'
}

# Waits at most 60 s for the game to end and sets status to its exit status ("still
# running" when it had to be killed).
wait_for_exit() {
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid"
    wait "$pid" 2>/dev/null
    status="still running"
  else
    wait "$pid"
    status=$?
  fi
  pid=
}
