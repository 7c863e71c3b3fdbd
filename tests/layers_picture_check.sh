#!/usr/bin/env bash
# The picture of the layers (docs/layers.svg) is what tools/layers/layers_picture.py draws
# from the tree as it stands; and a tree that has moved on (here, one include more between
# two folders) is told its picture no longer matches.
#   layers_picture_check.sh SOURCE_DIR
set -uo pipefail

source_dir=$1
picture_tool=$source_dir/tools/layers/layers_picture.py
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

python3 "$picture_tool" "$source_dir" --check || fail "docs/layers.svg is not the tree's picture"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$source_dir" && cp -r --parents CMakeLists.txt cmake docs app assets data effects game \
  platform render replay sprites storage tools "$work")
echo '#include "render/graphics.h"' >>"$work/storage/settings.cpp"
if python3 "$picture_tool" "$work" --check >"$work/out" 2>&1; then
  fail "a tree with one include more still matches its old picture"
fi
grep -q "is not what the tree draws today" "$work/out" ||
  fail "the message does not say the picture is out of date: $(cat "$work/out")"

((failures == 0)) || {
  echo "$failures failure(s)"
  exit 1
}
echo "the picture of the layers matches the tree"
