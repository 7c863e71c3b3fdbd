# The opening of a whole-program check through vorplen-script, sourced with the check's
# own arguments (VORPLEN VORPLEN_SCRIPT): the check runs again inside a virtual display
# of its own, in silence, with a scratch folder $work that goes when it ends, and $here
# its own folder.
if [[ "${3:-}" != "--inner" ]]; then
  exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24" bash "$0" "$1" "$2" --inner
fi
here=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
