// Scaffolding: to be written by its owner.
#include "render/text.h"

const Glyph glyphTable[kGlyphCount] = {};
