#pragma once
// The bitmap font of the PNG_COMIC52 sheet and the text printer that draws with it.

#include <cstdint>

struct Glyph {
  int32_t code;
  int32_t x, y;           // top-left of the box in the sheet, y down
  int32_t width, height;  // box size
  int32_t xOffset;        // pen to box left
  int32_t yOffset;        // baseline to box top, positive up
  int32_t advance;        // pen movement after the glyph
};

// The table holds codes 32..126 in order, then the few other characters the game's texts
// use (the middle dot "·", U+00B7), which the texts carry in UTF-8.
constexpr int kAsciiGlyphCount = 95;  // codes 32..126
constexpr int kGlyphCount = 96;
constexpr int kFirstGlyphCode = 32;
constexpr int kFontSheetWidth = 256;
constexpr int kFontSheetHeight = 512;
constexpr float kDefaultTextSize = 0.34f;
constexpr int kPrintBufferSize = 256;

// Generated with the font sheet by the asset generator (data/glyph_table.inc).
extern const Glyph glyphTable[kGlyphCount];

// A pen x of exactly this centres the line on x = 0.
constexpr float kCentredX = -1.0f;

// Shared text state: one size and two colours for every caller.
struct TextState {
  float size;
  float bottom[4];
  float top[4];
};
extern TextState textState;

class TextPrinter {
 public:
  void SetTextSize(float scale);
  void SetTextColor(float r, float g, float b, float a);
  void SetTextTopColor(float r, float g, float b, float a);
  void PrintText(float x, float y, const char* format, ...) __attribute__((format(printf, 4, 5)));
  void DrawText(float x, float y, const char* text);
  // Draws nothing: notes, for the layout, the room the line would take if drawn.
  void ReserveText(float x, float y, const char* text);
  static int32_t TextWidth(const char* text);
};
