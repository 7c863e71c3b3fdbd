// The metrics of the font sheet PNG_COMIC52, one row per character code 32..126. The
// rows are made together with the sheet by the asset generator (tools/assetgen).
#include "render/text.h"

const Glyph glyphTable[kGlyphCount] = {
#include "data/glyph_table.inc"
};
