#!/usr/bin/env bash
# The build's layer check (cmake/CheckLayers.cmake): the real tree passes, and each
# kind of include that crosses the layers, and each kind of mutable state the simulation
# would keep outside the Game, fails it, naming the file. And the check of what vorplen
# links (cmake/CheckShippedLinks.cmake): a small project whose game links a library of
# tools/, directly or through another library, fails to configure, naming it.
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
    "$work/tree/storage" "$work/tree/app" "$work/tree/replay"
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
  printf '#include "app/shell.h"\n#include "platform/events.h"\n' >"$work/tree/replay/clean.cpp"
  printf '#include "app/shell.h"\n#include "replay/demos.h"\n' >"$work/tree/app/main.cpp"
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
replay/bad.cpp|#include "tools/script/game_fields.h"
app/bad.h|#include "tools/script/script_commands.h"
app/main.cpp|#include "tools/script/script_runner.h"
app/bad.cpp|#include "replay/recorder.h"
render/bad.cpp|#include "tools/assetgen/art.h"
replay/bad.h|#include <SDL.h>
CASES

# What vorplen links, in a project of a few C files: clean, it configures; linking a
# library built from tools/, itself or through another library, fails and names it.
links_project() {  # LINKS: what the game's library links besides the shell
  rm -rf "$work/links"
  mkdir -p "$work/links/app" "$work/links/tools"
  for file in app/main.c app/shell.c tools/driver.c; do
    echo "int f_$(basename "$file" .c)(void) { return 0; }" >"$work/links/$file"
  done
  echo "int main(void) { return 0; }" >"$work/links/app/main.c"
  cat >"$work/links/CMakeLists.txt" <<PROJECT
cmake_minimum_required(VERSION 3.25)
project(links LANGUAGES C)
include($source_dir/cmake/CheckShippedLinks.cmake)
add_library(driver STATIC tools/driver.c)
add_library(shell STATIC app/shell.c)
target_link_libraries(shell PUBLIC $1)
add_executable(vorplen app/main.c)
target_link_libraries(vorplen PRIVATE shell $2)
vorplen_check_shipped_links(vorplen)
PROJECT
  "$cmake" -S "$work/links" -B "$work/links/build" >"$work/out" 2>&1
}
links_project "" "" || fail "a game that links no tool fails the link check: $(cat "$work/out")"
while IFS='|' read -r what shell_links game_links; do
  if links_project "$shell_links" "$game_links"; then
    fail "$what passes the link check"
  elif ! grep -qF "driver: tools/driver.c" "$work/out"; then
    fail "the link check of $what does not name the tool: $(cat "$work/out")"
  fi
done <<'CASES'
a game that links a tool||driver
a shell that links a tool|driver|
CASES

[[ $failures -eq 0 ]] || exit 1
echo "the layer check passes the tree and catches every bad include and state kept outside the Game, and every tool linked into the game"
