// The lettered images: PNG_SCORENUMBERS (odometer digits), PNG_LOGO (the title) and
// PNG_COMPANY (the maker's banner). All white on transparent: the game tints them.

#include <cmath>
#include <string>

#include "tools/assetgen/art.h"
#include "tools/assetgen/paint.h"

namespace {

constexpr int kDigitCells = 11;  // 0..9 and a second 0
constexpr double kDigitPixelSize = 62;

// Strokes the current path with a soft dark-grey rim, then fills it white to light grey
// from top to bottom. Grey, not black, so tinting keeps the rim visible.
void FillLetters(cairo_t* cr, double rim, double y0, double y1, double rimGrey) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(cr, rimGrey, rimGrey, rimGrey);
  cairo_set_line_width(cr, rim);
  cairo_stroke_preserve(cr);
  FillVertical(cr, Colour{1, 1, 1}, Colour{0.82, 0.82, 0.86}, y0, y1);
  cairo_new_path(cr);
}

}  // namespace

void DrawScoreNumbers(Canvas& canvas, const GameFont& font) {
  cairo_t* cr = canvas.cr();
  UseFont(cr, font, kDigitPixelSize);
  for (int k = 0; k < kDigitCells; ++k) {
    const char text[2] = {static_cast<char>('0' + k % 10), 0};
    const double top = k * kDigitPitch;
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, kDigitPitch, kDigitPitch);
    cairo_clip(cr);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    const double baseline = top + kDigitPitch * 0.5 - (ext.y_bearing + ext.height * 0.5);
    CentredTextPath(cr, text, kDigitPitch * 0.5, baseline);
    FillLetters(cr, 5.0, top + 6, top + kDigitPitch - 6, 0.55);
    cairo_restore(cr);
  }
}

void DrawLogo(Canvas& canvas, const GameFont& font) {
  cairo_t* cr = canvas.cr();
  // "VOR" over "PLEN", staggered, in capitals so nothing hangs below the lines, with a
  // grey extrusion behind for depth.
  UseFont(cr, font, 80);
  const struct {
    const char* text;
    double x, baseline;
  } lines[2] = {{"VOR", 168, 64}, {"PLEN", 330, 122}};
  constexpr int kDepth = 6;
  for (const auto& line : lines) {
    cairo_save(cr);
    cairo_translate(cr, line.x, line.baseline);
    cairo_rotate(cr, -0.05);
    for (int d = kDepth; d >= 1; --d) {
      CentredTextPath(cr, line.text, d * 0.8, -d * 0.1);
      const double grey = 0.22 + 0.03 * (kDepth - d);
      cairo_set_source_rgb(cr, grey, grey, grey);
      cairo_set_line_width(cr, 6);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
      cairo_fill(cr);
    }
    CentredTextPath(cr, line.text, 0, 0);
    FillLetters(cr, 6.0, -60, 0, 0.5);
    // a gleam across the top of the letters
    cairo_save(cr);
    CentredTextPath(cr, line.text, 0, 0);
    cairo_clip(cr);
    cairo_rectangle(cr, -200, -58, 400, 12);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_restore(cr);
  }
}

void DrawCompany(Canvas& canvas, const GameFont& font) {
  cairo_t* cr = canvas.cr();
  UseFont(cr, font, 46);
  CentredTextPath(cr, "Vorplen Games", canvas.width() * 0.5, 48);
  FillLetters(cr, 5.0, 12, 50, 0.5);
}
