#!/usr/bin/env bash
# The build's layer check (cmake/CheckLayers.cmake): the real tree passes, and each
# kind of include that crosses the layers, and each kind of mutable state the simulation
# would keep outside the Game, fails it, naming the file.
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
  # Constants, functions, types and locals are no state outside the Game.
  cat >"$work/tree/sprites/clean.cpp" <<'CLEAN'
#include "sprites/sprite.h"
// int32_t commented = 0;
constexpr float kSpeeds[2] = {1.0f, 2.0f};
const char* const kName = "a { brace";
const SpriteClass kRows[1] = {
    {1, 2},
};
namespace {
constexpr int32_t kInner = 4;
struct Row {
  int32_t count;
  static constexpr int kCapacity = 3;
};
int32_t Helper(int32_t a) {
  int32_t local = a;
  static const int32_t kLocal = 2;
  char brace = '{';
  return local + kLocal + brace;
}
}  // namespace
using Step = void (*)(Sprite&);
CLEAN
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
  printf '#include "game/game.h"\n%b\n' "$include" >>"$work/tree/$file"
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
game/bad.cpp|int32_t counter = 0;
effects/bad.cpp|namespace {\nSpark sparks[100];\n}  // namespace
sprites/bad.h|extern float speed;
game/bad.cpp|const char* message = "mutable pointer";
sprites/bad.cpp|void Move() {\n  static int32_t calls = 0;\n}
effects/bad.h|Game* owner = nullptr;
game/bad.cpp|Table table = {\n    1,\n};
CASES

[[ $failures -eq 0 ]] || exit 1
echo "the layer check passes the tree and catches every bad include and state kept outside the Game"
