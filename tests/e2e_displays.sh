#!/usr/bin/env bash
# Full screen on a desktop of two displays (tests/support/two_displays.sh: the primary
# one at the origin, 1280 x 1024, and a second one to its right at (1280, 0), 1920 x
# 1080), through the real vorplen with a window manager. The display chosen in the
# settings is the one covered; with none chosen, the one the window stands on; choosing
# another on the options page moves the full screen there at once; and with the primary
# display moved to the second one, a first start's full screen covers that one.
#   e2e_displays.sh VORPLEN VORPLEN_SCRIPT
set -uo pipefail

vorplen=$1
if [[ "${2:-}" != "--inner" ]]; then
  "$(dirname "$0")/support/two_displays.sh" bash "$0" "$vorplen" --inner
  exit $?
fi

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
source "$(dirname "$0")/support/window_checks.sh"
trap 'end_checks; rm -f "$errors"' EXIT
start_window_manager || exit 1
settings=${XDG_CONFIG_HOME:-$HOME/.config}/vorplen/settings
mkdir -p "$(dirname "$settings")"
errors=$(mktemp)
first=(0 0 1280 1024)
second=(1280 0 1920 1080)

# Makes an output the primary display, and has the server probe its outputs again, as
# two_displays.sh does, so that the game finds both.
make_primary() {
  xrandr --output "$1" --primary
  xrandr >/dev/null
}

# A settings file of these lines and nothing else: every other setting a first start's.
settings_of() {
  printf '%s\n' "vorplen settings 1" "$@" end >"$settings"
}

start_game() {
  setsid "$vorplen" "$@" 2>"$errors" &
  pid=$!
}

# What a check that found no window saw: the game's windows and what it said.
seen() {
  xwininfo -root -tree 2>/dev/null | grep -F '"Vorplen"' | tr -s ' ' | head -3
  grep -v -e '^$' -e 'Suppress' -e '^ *count' -e 'libdbus' -e '^---' "$errors" | head -5
}

quit_game() {
  press "$1" Escape
  wait_for_exit
  [[ "$status" == 0 ]] || fail "$2: Esc ended the game with '$status'"
}

# The display the settings chose, though the window was last on the other one.
settings_of "display = 2" "window x = 100" "window y = 100" "window width = 800" \
  "window height = 600"
start_game --fullscreen
if id=$(wait_for_window Vorplen 1920x1080); then
  expect_covers "$id" "${second[*]}" "display 2 chosen"
  quit_game "$id" "display 2 chosen"
else
  fail "display 2 chosen: no window covers it: $(seen)"
  kill_game
fi

# None chosen: the display the window stands on, which F1 leaves for the full screen
# and comes back to.
settings_of "start in = window" "window x = 1700" "window y = 200" "window width = 800" \
  "window height = 600"
start_game
if id=$(wait_for_window Vorplen 800x600); then
  windowed=$(placement "$id")
  [[ "$windowed" == 17* ]] || fail "the window does not stand on the second display: '$windowed'"
  press "$id" F1
  if id=$(wait_for_window Vorplen 1920x1080); then
    expect_covers "$id" "${second[*]}" "the window on display 2"
    press "$id" F1
    if id=$(wait_for_window Vorplen 800x600); then
      [[ "$(placement "$id")" == "$windowed" ]] || fail "F1 back puts the window at '$(placement "$id")'"
    else
      fail "F1 back gave no window"
    fi
  else
    fail "the window on display 2: F1 covers no display 2: $(seen)"
  fi
  quit_game "$id" "the window on display 2"
else
  fail "the kept window gave no 800x600 window: $(seen)"
  kill_game
fi

# The options page: at full screen on the primary display, the display line moves the
# full screen to the second at once (its second step: the first picks the primary). The
# display line is the page's fifth.
settings_of
start_game --fullscreen
if id=$(wait_for_window Vorplen 1280x1024); then
  expect_covers "$id" "${first[*]}" "a first start"
  sleep 1
  press "$id" o Down Down Down Down Right Right
  if id=$(wait_for_window Vorplen 1920x1080); then
    expect_covers "$id" "${second[*]}" "display 2 chosen on the options page"
    grep -qx "display = 2" "$settings" || fail "the options page did not keep display 2"
    press "$id" o  # off the page, where Esc quits
  else
    fail "choosing display 2 on the options page did not move the full screen: $(seen)"
  fi
  quit_game "$id" "display 2 chosen on the options page"
else
  fail "a first start gave no full screen on the primary display: $(seen)"
  kill_game
fi

# The primary display moved to the second one: a first start covers that one.
make_primary DUMMY1
settings_of
start_game --fullscreen
if id=$(wait_for_window Vorplen 1920x1080); then
  expect_covers "$id" "${second[*]}" "the primary display away from the origin"
  quit_game "$id" "the primary display away from the origin"
else
  fail "with the second display primary, no window covers it: $(seen)"
  kill_game
fi
make_primary DUMMY0

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all display checks passed"
