#!/usr/bin/env bash
# Runs a command inside an X display of two screens side by side, then ends the display:
#   two_displays.sh COMMAND [ARGUMENTS...]
# DUMMY0, the primary one, 1280 x 1024 at the origin, and DUMMY1, 1920 x 1080 to its
# right at (1280, 0). Xvfb cannot make two RandR outputs (SDL sees one display whatever
# it is told), so this is Xorg with its dummy driver, which draws into memory and takes
# none of the machine's screens, keyboards or mice. The server chooses a free display
# number itself (-displayfd), as scripts/virtual-display.sh has Xvfb do, and the display
# is private to the command. Xorg runs only as root: for anyone else the command is not
# run and the script exits 77, which the tests count as skipped.
set -euo pipefail

[[ $# -gt 0 ]] || { echo "usage: two_displays.sh COMMAND..." >&2; exit 2; }
if [[ $(id -u) -ne 0 ]]; then
  echo "two_displays.sh: Xorg's dummy driver needs root; not run" >&2
  exit 77
fi

work=$(mktemp -d)
server=
cleanup() {
  if [[ -n "$server" ]] && kill -0 "$server" 2>/dev/null; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# One screen, wide enough for both outputs side by side; no input devices, and no
# switch of the machine's virtual terminals.
cat >"$work/xorg.conf" <<'CONF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "memory"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "any"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "both"
  Device "memory"
  Monitor "any"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 3200 1080
  EndSubSection
EndSection
CONF

cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q -f "$work/server" add :0 . "$cookie" 2>/dev/null
mkfifo "$work/ready"
Xorg -displayfd 3 -auth "$work/server" -config "$work/xorg.conf" -noreset -nolisten tcp \
  -sharevts -novtswitch -logfile "$work/xorg.log" 3>"$work/ready" >/dev/null 2>&1 &
server=$!
if ! read -r -t 30 number <"$work/ready"; then
  echo "two_displays.sh: Xorg did not start:" >&2
  grep -E '\(EE\)|Fatal' "$work/xorg.log" >&2 || true
  exit 1
fi
xauth -q -f "$work/client" add ":$number" . "$cookie" 2>/dev/null
export DISPLAY=":$number" XAUTHORITY="$work/client"
xrandr --output DUMMY0 --mode 1280x1024 --pos 0x0 --primary
xrandr --addmode DUMMY1 1920x1080
xrandr --output DUMMY1 --mode 1920x1080 --pos 1280x0
# The outputs asked for once more: until a client has, a program that reads the screen's
# current resources (SDL does) finds the first output only.
xrandr >/dev/null
set +e
"$@"
status=$?
set -e
exit "$status"
