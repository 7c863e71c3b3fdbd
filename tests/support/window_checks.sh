# What the whole-program window checks share, sourced by them: failures counted by
# fail, a window manager, windows found by title, their states and pictures, keys
# pressed into a window, a game waited for. The caller sets pid to the game it starts
# (or leaves it empty).

failures=0
pid=
window_manager=

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A game started in the background runs in a process group of its own, started as
#   setsid "$vorplen" ... &
#   pid=$!
# (a script's background command leads no group, so setsid makes it the leader of a new
# one in place, and $! names the group), and it ends with all it started: SDL shows a
# message box from a forked copy of the game, which a kill of the game alone would leave
# behind, holding the test's output open so that CTest waits on it for ever.
end_game_group() {
  kill -KILL -- "-$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

# The game must never outlive the check's display (nor hold the test's output open).
kill_game() {
  if [[ -n "$pid" ]]; then end_game_group "$pid"; fi
  pid=
}

# The end of a check: the game, and the window manager if one was started.
end_checks() {
  kill_game
  if [[ -n "$window_manager" ]] && kill -0 "$window_manager" 2>/dev/null; then
    kill "$window_manager" 2>/dev/null
    wait "$window_manager" 2>/dev/null
  fi
}

# A window manager of the display's own, as every desktop has one: openbox, a small one
# that keeps the desktop's window states (_NET_WM_STATE) as the larger ones do, and
# frames the windows. Waits (up to 60 s: on a new system its first look at the fonts is
# slow) until it manages windows: it takes the display first, then loads its theme, then
# lists the windows it manages.
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  window_manager=$!
  local root
  for _ in $(seq 600); do
    root=$(xprop -root _NET_SUPPORTING_WM_CHECK _OB_THEME _NET_CLIENT_LIST 2>/dev/null)
    if grep -q "^_NET_SUPPORTING_WM_CHECK(WINDOW)" <<<"$root" &&
      grep -q "^_OB_THEME(" <<<"$root" && grep -q "^_NET_CLIENT_LIST(" <<<"$root"; then
      return 0
    fi
    sleep 0.1
  done
  fail "the window manager did not start: $root"
  return 1
}

# The window's states as the window manager keeps them: "_NET_WM_STATE_FULLSCREEN ...".
window_states() {
  xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/^_NET_WM_STATE(ATOM) = //p'
}

# The desktop's own full screen, covering the display of this area ("x y width height"),
# which the window manager does not keep above every other window.
#   expect_covers ID AREA WHAT
expect_covers() {
  local id=$1 area=$2 where states
  where=$(placement "$id")
  [[ "$where" == "$area" ]] || fail "$3: full screen covers '$where', not '$area'"
  states=$(window_states "$id")
  [[ "$states" == *_NET_WM_STATE_FULLSCREEN* ]] || fail "$3: no fullscreen state: '$states'"
  [[ "$states" == *_NET_WM_STATE_ABOVE* ]] && fail "$3: full screen stands above every window"
}

# Whether the start-up question stands in the window: its yellow title above the
# middle (the picture is taken with xwd, read by tests/support/screenshots.py).
question_shown() {
  local id=$1 picture
  picture=$(mktemp --suffix=.xwd)
  xwd -silent -id "$id" >"$picture" 2>/dev/null || { rm -f "$picture"; return 1; }
  PYTHONPATH=$(dirname "${BASH_SOURCE[0]}") python3 - "$picture" <<'PY'
import sys
from screenshots import pixels_on_line, yellow
QUESTION_TITLE_Y = 60  # the title's baseline in the 800-unit view
sys.exit(0 if pixels_on_line(sys.argv[1], QUESTION_TITLE_Y, yellow) > 200 else 1)
PY
  local shown=$?
  rm -f "$picture"
  return "$shown"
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

# Keys pressed into a window, once it has the keyboard (given up on after 10 s: xdotool's
# --sync waits for as long as the focus does not come).
press() {
  local id=$1
  shift
  timeout 10 xdotool windowfocus --sync "$id" 2>/dev/null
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
    end_game_group "$pid"
    status="still running"
  else
    wait "$pid"
    status=$?
    end_game_group "$pid"  # whatever the game left behind
  fi
  pid=
}
