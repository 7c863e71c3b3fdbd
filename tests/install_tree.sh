#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: exactly the files a player's system gets, an
# icon of the right size in each folder, a desktop entry and AppStream data that pass
# their validators and are named by the component's id, a manual page that renders
# cleanly and documents every option of the usage, the bash completion, and an
# installed vorplen that answers with the project's version.
#   install_tree.sh BUILD_DIR VERSION
set -uo pipefail

build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$prefix/.log" 2>&1 ||
  { cat "$prefix/.log" >&2; echo "FAIL: cmake --install failed" >&2; exit 1; }
rm "$prefix/.log"

id=org.vorplen.Vorplen
icon_sizes=(16 32 48 64 128 256)
expected=(
  bin/vorplen
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/man/man6/vorplen.6
  share/bash-completion/completions/vorplen
  share/doc/vorplen/README.md share/doc/vorplen/CHANGELOG.md
  share/doc/vorplen/LICENSE share/doc/vorplen/OFL.txt
  share/doc/vorplen/docs/attract.png share/doc/vorplen/docs/play.png
  share/doc/vorplen/docs/mixer.png share/doc/vorplen/docs/options.png
  share/doc/vorplen/docs/paused.png
)
for size in "${icon_sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done

found=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[[ "$found" == "$wanted" ]] ||
  fail "installed files differ from the expected ones:$(diff <(echo "$wanted") <(echo "$found") | sed 's/^/  /')"
[[ -x "$prefix/bin/vorplen" ]] || fail "bin/vorplen is not executable"

# Each icon is a square RGBA PNG of its folder's size.
for size in "${icon_sizes[@]}"; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [[ -f "$icon" ]] || continue
  header=$(python3 - "$icon" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read(26)
assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR"
width, height = struct.unpack(">II", data[16:24])
print(width, height, data[24], data[25])
PY
  )
  [[ "$header" == "$size $size 8 6" ]] ||
    fail "icon ${size}x${size} reads '$header' (width height depth colour), not '$size $size 8 6'"
done

# The desktop entry, the icon and the AppStream component share one id, as software
# catalogues expect; the validators pass them with no warning.
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
appstreamcli validate-tree --no-net "$prefix" >"$prefix/.tree" 2>&1 ||
  fail "appstreamcli rejects the installed tree: $(cat "$prefix/.tree")"
rm -f "$prefix/.tree"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not its file name"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -q "<icon type=\"stock\">$id</icon>" "$metainfo" || fail "the metainfo's icon is not $id"
# The version is set once, in CMakeLists.txt: the metainfo's newest release and the
# changelog's newest entry are of it.
newest_release=$(grep -o -m 1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[[ "$newest_release" == "$version" ]] || fail "the metainfo's newest release is '$newest_release', not $version"
newest_entry=$(grep -m 1 '^## ' "$prefix/share/doc/vorplen/CHANGELOG.md")
[[ "$newest_entry" == "## $version "* ]] || fail "the changelog's newest entry is '$newest_entry', not $version"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not show the installed icon"
# The game plays with the keyboard or a gamepad, and says so.
python3 - "$metainfo" <<'PY' || fail "the metainfo does not name the keyboard and the gamepad"
import sys, xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
controls = {relation.tag: {c.text for c in relation.findall("control")}
            for relation in root if relation.tag in ("requires", "recommends", "supports")}
named = set().union(*controls.values()) if controls else set()
assert {"keyboard", "gamepad"} <= named, controls
assert "requires" not in controls, controls
PY

# The manual page renders without a warning and has every part a player looks for.
page="$prefix/share/man/man6/vorplen.6"
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >"$prefix/page.txt")
[[ -z "$warnings" ]] || fail "the manual page renders with warnings: $warnings"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES "EXIT STATUS"; do
  grep -q "^$section" "$prefix/page.txt" || fail "the manual page has no $section section"
done
grep -q "vorplen $version" "$prefix/page.txt" || fail "the manual page is not of version $version"

# The installed game answers, and its manual documents every option its usage lists.
answer=$("$prefix/bin/vorplen" --version)
[[ "$answer" == "vorplen $version" ]] || fail "installed vorplen --version says '$answer'"
options=$("$prefix/bin/vorplen" --help | awk '/^  --/ { print $1 }')
[[ -n "$options" ]] || fail "installed vorplen --help lists no options"
for option in $options; do
  grep -q -- "^ *$option" "$prefix/page.txt" || fail "the manual page does not document $option"
done
rm -f "$prefix/page.txt"

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all install checks passed"
