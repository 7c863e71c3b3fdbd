#!/usr/bin/env bash
# The build's layer check (cmake/CheckLayers.cmake): the real tree passes, and each
# kind of include that crosses the layers fails it, naming the file.
#   layer_check.sh CMAKE SOURCE_DIR
set -uo pipefail
cmake=$1
source_dir=$2
check=$source_dir/cmake/CheckLayers.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$cmake" -DSOURCE_DIR="$source_dir" -P "$check" >"$work/out" 2>&1 ||
  fail "the tree breaks its own layers: $(cat "$work/out")"

# A small tree of our own: a clean simulation, presentation and kept-files file, then
# one bad include at a time.
make_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/game" "$work/tree/sprites" "$work/tree/effects" "$work/tree/render" \
    "$work/tree/storage"
  printf '#include <cmath>\n#include "game/game.h"\n#include "sprites/motion.h"\n' \
    >"$work/tree/game/clean.cpp"
  printf '#include <GL/gl.h>\n#include "render/view.h"\n#include "game/game.h"\n' \
    >"$work/tree/render/clean.cpp"
  printf '#include <fcntl.h>\n#include "game/high_scores.h"\n#include "storage/places.h"\n' \
    >"$work/tree/storage/clean.cpp"
}

make_tree
"$cmake" -DSOURCE_DIR="$work/tree" -P "$check" >"$work/out" 2>&1 ||
  fail "a clean tree fails: $(cat "$work/out")"

while IFS='|' read -r file include; do
  make_tree
  printf '#include "game/game.h"\n%s\n' "$include" >>"$work/tree/$file"
  if "$cmake" -DSOURCE_DIR="$work/tree" -P "$check" >"$work/out" 2>&1; then
    fail "$file with '$include' passes the check"
  elif ! grep -qF "$file" "$work/out"; then
    fail "the check of '$include' does not name $file: $(cat "$work/out")"
  fi
done <<'CASES'
game/bad.cpp|#include <GL/gl.h>
sprites/bad.h|#include <GL/glu.h>
effects/bad.cpp|#include <SDL.h>
game/bad.h|#include <SDL2/SDL_mixer.h>
sprites/bad.cpp|#include "render/view.h"
effects/bad.h|  #  include "assets/textures.h"
game/bad.cpp|#include "platform/audio.h"
sprites/bad.cpp|#include "app/shell.h"
render/bad.cpp|#include <SDL.h>
game/bad.cpp|#include "storage/score_keeper.h"
storage/bad.cpp|#include <SDL.h>
storage/bad.h|#include <GL/gl.h>
storage/bad.cpp|#include "render/text.h"
storage/bad.cpp|#include "assets/sound_bank.h"
storage/bad.h|#include "platform/audio.h"
storage/bad.cpp|#include "app/shell.h"
CASES

[[ $failures -eq 0 ]] || exit 1
echo "the layer check passes the tree and catches every bad include"
