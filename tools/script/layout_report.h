#pragma once
// `layout`: the boxes the last frame drew (render/layout_log.h) as one line of JSON.

#include <cstdio>

// {"width": W, "height": H, "boxes": [{"kind": "text", "label": "level 0",
// "box": [left, top, right, bottom]}, ...]}: pixels of the frame's viewport from its
// top-left corner, y down.
void WriteLayout(FILE* out);
