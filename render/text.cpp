// The bitmap font of the PNG_COMIC52 sheet: glyphs as alpha-blended quads shaded from
// the bottom colour to the top colour, scaled by one shared text size.

#include "render/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include <GL/gl.h>

#include "render/graphics.h"
#include "render/layout_log.h"

TextState textState = {kDefaultTextSize, {1, 1, 1, 1}, {1, 1, 1, 1}};

namespace {

constexpr int kLastAsciiGlyphCode = kFirstGlyphCode + kAsciiGlyphCount - 1;
constexpr unsigned char kSpace = ' ';
// A two-byte UTF-8 sequence: a lead byte 110xxxxx, then a byte 10xxxxxx.
constexpr unsigned char kTwoByteLeadMask = 0xE0, kTwoByteLead = 0xC0;
constexpr unsigned char kContinuationMask = 0xC0, kContinuation = 0x80;
constexpr int kLeadBits = 0x1F, kContinuationBits = 0x3F, kContinuationShift = 6;

// The glyph of a character code, or null for one the font has none for.
const Glyph* GlyphOfCode(int code) {
  if (code >= kFirstGlyphCode && code <= kLastAsciiGlyphCode) {
    return &glyphTable[code - kFirstGlyphCode];
  }
  for (int i = kAsciiGlyphCount; i < kGlyphCount; ++i) {
    if (glyphTable[i].code == code) return &glyphTable[i];
  }
  return nullptr;
}

// The glyph of the character at c, which then steps past it: one byte, or two for a
// two-byte UTF-8 character. Null for a character the font has no glyph for (those are
// skipped: neither drawn nor advanced).
const Glyph* NextGlyph(const char*& c) {
  auto lead = static_cast<unsigned char>(*c++);
  auto next = static_cast<unsigned char>(*c);
  if ((lead & kTwoByteLeadMask) == kTwoByteLead && (next & kContinuationMask) == kContinuation) {
    ++c;
    int code = ((lead & kLeadBits) << kContinuationShift) | (next & kContinuationBits);
    return code >= kContinuation ? GlyphOfCode(code) : nullptr;
  }
  return lead < kContinuation ? GlyphOfCode(lead) : nullptr;
}

void SetColor(float* slot, float r, float g, float b, float a) {
  slot[0] = r;
  slot[1] = g;
  slot[2] = b;
  slot[3] = a;
}

// Where a glyph inks, in font pixels from the line's pen start on the baseline.
struct GlyphBox {
  float left, top, right, bottom;
};

// Each glyph the line draws with its box, in order: a space and a character without a
// glyph draw nothing (a space only advances). The pen moves in whole font pixels, so the
// sum stays exact as a float.
template <typename Visit>
void LayGlyphs(const char* text, Visit&& visit) {
  float pen = 0.0f;
  for (const char* c = text; *c != '\0';) {
    const Glyph* g = NextGlyph(c);
    if (g == nullptr) continue;
    if (g->code != kSpace) {
      float left = pen + g->xOffset;
      auto top = static_cast<float>(g->yOffset);
      visit(*g, GlyphBox{left, top, left + g->width, top - g->height});
    }
    pen += g->advance;
  }
}

// One glyph's quad, the bottom corners in the bottom colour and the top ones in the top
// colour.
void EmitGlyph(const Glyph& g, const GlyphBox& box) {
  constexpr float kInvWidth = 1.0f / kFontSheetWidth;
  constexpr float kInvHeight = 1.0f / kFontSheetHeight;
  float u0 = g.x * kInvWidth, u1 = (g.x + g.width) * kInvWidth;
  float v0 = g.y * kInvHeight, v1 = (g.y + g.height) * kInvHeight;
  glColor4fv(textState.bottom);
  glTexCoord2f(u0, v1);
  glVertex2f(box.left, box.bottom);
  glTexCoord2f(u1, v1);
  glVertex2f(box.right, box.bottom);
  glColor4fv(textState.top);
  glTexCoord2f(u1, v0);
  glVertex2f(box.right, box.top);
  glTexCoord2f(u0, v0);
  glVertex2f(box.left, box.top);
}

// The box round the glyphs the line draws, noted for the layout; a line of spaces has
// none.
void NoteTextInk(LayoutKind kind, const char* text) {
  if (!LayoutLogKept()) return;
  GlyphBox ink = {};
  bool inked = false;
  LayGlyphs(text, [&](const Glyph&, const GlyphBox& box) {
    if (!(box.right > box.left) || !(box.top > box.bottom)) return;
    ink = inked ? GlyphBox{std::min(ink.left, box.left), std::max(ink.top, box.top),
                           std::max(ink.right, box.right), std::min(ink.bottom, box.bottom)}
                : box;
    inked = true;
  });
  if (inked) NoteLayoutBox(kind, text, ink.left, ink.bottom, ink.right, ink.top);
}

// From the current frame to the line's font pixels, the pen's start at the origin.
void MoveToPen(float x, float y, const char* text) {
  if (x == kCentredX) {
    glTranslatef(0.0f, y, 0.0f);
    glScalef(textState.size, textState.size, 1.0f);
    glTranslatef(static_cast<float>(-(TextPrinter::TextWidth(text) / 2)), 0.0f, 0.0f);
  } else {
    glTranslatef(x, y, 0.0f);
    glScalef(textState.size, textState.size, 1.0f);
  }
}

}  // namespace

// 0 restores the default size.
void TextPrinter::SetTextSize(float scale) {
  textState.size = scale == 0.0f ? kDefaultTextSize : scale;
}

// Both the bottom and the top colour.
void TextPrinter::SetTextColor(float r, float g, float b, float a) {
  SetColor(textState.bottom, r, g, b, a);
  SetColor(textState.top, r, g, b, a);
}

void TextPrinter::SetTextTopColor(float r, float g, float b, float a) {
  SetColor(textState.top, r, g, b, a);
}

// Formats into a bounded stack buffer (longer texts are cut) and draws the result.
void TextPrinter::PrintText(float x, float y, const char* format, ...) {
  if (format == nullptr) return;
  char buffer[kPrintBufferSize];
  va_list args;
  va_start(args, format);
  int written = vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (written < 0) return;
  DrawText(x, y, buffer);
}

// Draws one line with its pen starting at (x, y) on the baseline, in the current view.
// A pen x of exactly -1 centres the line on x = 0.
void TextPrinter::DrawText(float x, float y, const char* text) {
  if (text == nullptr) return;
  glPushMatrix();
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBindTexture(GL_TEXTURE_2D, SheetGlName(PNG_COMIC52));
  MoveToPen(x, y, text);
  NoteTextInk(CurrentLayoutTextKind(), text);
  glBegin(GL_QUADS);
  LayGlyphs(text, EmitGlyph);
  glEnd();
  glPopMatrix();
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
}

// The layout keeps room for a line the screen does not draw now: the box it would ink.
void TextPrinter::ReserveText(float x, float y, const char* text) {
  if (text == nullptr || !LayoutLogKept()) return;
  glPushMatrix();
  MoveToPen(x, y, text);
  NoteTextInk(LayoutKind::Reserved, text);
  glPopMatrix();
}

// The sum of the advances, in unscaled font pixels; characters without a glyph add
// nothing.
int32_t TextPrinter::TextWidth(const char* text) {
  if (text == nullptr) return 0;
  int32_t width = 0;
  for (const char* c = text; *c != '\0';) {
    const Glyph* g = NextGlyph(c);
    if (g != nullptr) width += g->advance;
  }
  return width;
}
