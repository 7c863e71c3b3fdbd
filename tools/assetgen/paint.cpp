/*
 * Colour arithmetic, cairo painting helpers and a repeatable random generator for the drawings. A
 * drawing on a sheet is bracketed by BeginCell and EndCell, which give it a clipped space centred
 * on its cell. Inside, a path function adds an outline, a fill function paints it and keeps the
 * path, and StrokeInk draws the rim and uses the path up. Calls therefore go path, fill, stroke; a
 * fill with no stroke after it leaves its path for the next drawing call.
 */
#include "tools/assetgen/paint.h"

#include <algorithm>
#include <cmath>

// Blends alpha as well as colour and does not clamp t: 0 gives a, 1 gives b, and values outside
// that range overshoot.
Colour Mix(const Colour& a, const Colour& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Colour Lighter(const Colour& c, double amount) {
  Colour white{1, 1, 1, c.a};
  return Mix(c, white, amount);
}

Colour Darker(const Colour& c, double amount) {
  // The copy takes on c's alpha, so mixing changes the shade but not the transparency.
  Colour ink = kInk;
  ink.a = c.a;
  return Mix(c, ink, amount);
}

Colour Rgb(int r, int g, int b, double a) {
  return {r / 255.0, g / 255.0, b / 255.0, a};
}

void SetColour(cairo_t* cr, const Colour& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void SetColour(cairo_t* cr, const Colour& c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
}

// Index 23 on a grid of 48 pixel cells, 21 per row, is column 2, row 1: the clip starts at (96,
// 48) and the origin moves to (120, 72). Each call needs one EndCell, or clip and scale carry over
// into the next cell.
void BeginCell(cairo_t* cr, const SheetGrid& grid, int index) {
  const int col = index % grid.cellsPerRow;
  const int row = index / grid.cellsPerRow;
  cairo_save(cr);
  cairo_rectangle(cr, col * grid.cellSize, row * grid.cellSize, grid.cellSize, grid.cellSize);
  cairo_clip(cr);
  const double half = grid.cellSize * 0.5;
  cairo_translate(cr, col * grid.cellSize + half, row * grid.cellSize + half);
  // Drawings are designed to fill the whole cell; keep a clear pixel and a half at
  // the edge so linear filtering never reaches into the neighbouring cell.
  const double fit = (half - kCellMarginPixels) / half;
  cairo_scale(cr, fit, fit);
  cairo_new_path(cr);
}

void EndCell(cairo_t* cr) {
  cairo_restore(cr);
}

// The light end of the gradient sits up and to the left of the centre: with r = 10 it is 3.5 left
// and 4 up. Past the outer circle the dark colour simply continues.
void FillShaded(cairo_t* cr, const Colour& base, double cx, double cy, double r) {
  cairo_pattern_t* p =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.05);
  const Colour hi = Lighter(base, 0.45);
  const Colour lo = Darker(base, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 0.0, hi.r, hi.g, hi.b, hi.a);
  cairo_pattern_add_color_stop_rgba(p, 0.45, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 1.0, lo.r, lo.g, lo.b, lo.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void FillVertical(cairo_t* cr, const Colour& top, const Colour& bottom, double y0, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void StrokeInk(cairo_t* cr, double width) {
  SetColour(cr, kInk);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void FillShadedInk(cairo_t* cr, const Colour& base, double cx, double cy, double r,
                   double inkWidth) {
  FillShaded(cr, base, cx, cy, r);
  StrokeInk(cr, inkWidth);
}

// Needs an empty path, because cairo_arc would join on to an existing one and the fill would cover
// both. The radii must not be zero, as they are used as scale factors.
void Highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale would put the cairo context into an error state, so a vanishing ellipse adds
  // nothing.
  if (rx <= 0.01 || ry <= 0.01) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // Restoring before the caller strokes keeps the line equally wide all round; the path itself
  // survives the restore.
  cairo_restore(cr);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side: a 20 by 8 box asked for 6 gets 4.
  r = std::min(r, std::min(w, h) * 0.5);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner,
              double angle) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate between outer and inner radius. Five points give ten corners 36 degrees
    // apart, clockwise, the first straight up when angle is 0.
    const double a = angle + i * kPi / points;
    const double rad = (i % 2 == 0) ? outer : inner;
    const double x = cx + std::sin(a) * rad, y = cy - std::cos(a) * rad;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// A PCG-style step: the 64-bit state wraps on purpose, and its top five bits choose a rotation of
// 0 to 31. Masking the negated count avoids an undefined shift by 32 when rot is 0.
uint32_t Rng::Next() {
  state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
  uint32_t xorshifted = static_cast<uint32_t>(((state_ >> 18u) ^ state_) >> 27u);
  uint32_t rot = static_cast<uint32_t>(state_ >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

double Rng::Uniform() {
  // Divides by the largest 32-bit value, so both 0 and exactly 1 can come out; scaling the result
  // to an array index needs a clamp.
  return Next() / 4294967295.0;
}

// Uses up one draw per call, so an added or removed call shifts the later values from the same
// generator and changes the picture.
double Rng::Range(double lo, double hi) {
  return lo + (hi - lo) * Uniform();
}
