#!/usr/bin/env bash
# A player's way into the Hall of Gromble, through vorplen-script: a game is started,
# given points, ended; the name ACE is typed and engraved; the attract screen then
# opens on the table with ACE's row highlighted.
#   e2e_hall_of_gromble.sh VORPLEN VORPLEN_SCRIPT
set -euo pipefail
if [[ "${3:-}" != "--inner" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$1" "$2" --inner
fi
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$2" >"$work/out" 2>"$work/err" <<SCRIPT || { cat "$work/err" >&2; exit 1; }
seed 3
frame
advance 3.2
key P press
call AddScore 500
call EndGame
ticks 105
dump
type ACE
key ENTER press
advance 3.5
dump
screenshot $work/table.png
SCRIPT

python3 - "$work/out" "$work/table.png" <<'PY'
import json, struct, sys, zlib

entry, table = [json.loads(line) for line in open(sys.argv[1]) if line.startswith("{")]
assert entry["mode"] == 4, f"expected name entry after the game, got mode {entry['mode']}"
assert table["mode"] == 0 and table["attractPage"] == 0, (table["mode"], table["attractPage"])
row = table["highlightRow"]
assert table["highScores"][row] == {"score": 500, "name": "ACE"}, table["highScores"][row]
assert row == 8, f"500 belongs below the default 3600, got row {row}"

# The highlighted row is drawn pink: look for pink pixels on its line of the table.
def read_png(path):
    data = open(path, "rb").read()
    pos, chunks = 8, {}
    idat = b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = {2: 3, 6: 4}[colour]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows

width, height, channels, rows = read_png(sys.argv[2])
hud_half_height = table["hudHalfHeight"]
# Row i's baseline is at y = 80 - 30 i in a view 800 units across, centred.
scale = width / 800.0
baseline = height / 2 - (80 - 30 * row) * scale
pink = 0
for y in range(int(baseline - 12 * scale), int(baseline + 2 * scale)):
    line = rows[y]
    for x in range(width):
        r, g, b = line[x * channels:x * channels + 3]
        if r > 150 and b > 150 and g < r - 40:
            pink += 1
assert pink > 20, f"no pink highlight on row {row} ({pink} pixels)"
print(f"ACE engraved in row {row}, highlighted ({pink} pink pixels)")
PY
