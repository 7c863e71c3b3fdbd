// PNG_SPRITES64 (the star shot, the face, the shockwave rings, the shield bubble) and
// PNG_TEAPOTS (the ship in 16 headings and four thrust levels), in 64 px cells.

#include <algorithm>
#include <cmath>

#include "tools/assetgen/art.h"
#include "tools/assetgen/paint.h"

namespace {

const SheetGrid kGrid64{kSheet64Cell, 16};
const SheetGrid kTeapotGrid{kTeapotCell, 16};

constexpr int kStarCell = 0;
constexpr int kFaceCell = 1;
constexpr int kShockwaveFirst = 2;
constexpr int kShockwaveFrames = 8;
constexpr int kShieldCell = 10;
constexpr int kHeadings = 16;
constexpr int kThrustLevels = 4;

// The shot: a white five-pointed star with a soft glow (the game tints it).
void DrawStar(cairo_t* cr) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 30);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 1, 1, 0.25);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, 0, 0, 30, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  StarPath(cr, 0, 1, 5, 26, 11, 0);
  cairo_set_source_rgb(cr, 0.86, 0.86, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(-4, -5, 1, 0, 0, 26);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.9, 0.94);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A cheerful sunny face with rosy cheeks.
void DrawFace(cairo_t* cr) {
  const double r = 27;
  EllipsePath(cr, 0, 0, r, r);
  FillShadedInk(cr, Rgb(255, 206, 60), 0, 0, r, 2.4);
  for (int e = -1; e <= 1; e += 2) {
    EllipsePath(cr, e * 9, -7, 4.6, 6.2);
    SetColour(cr, Rgb(255, 255, 255));
    cairo_fill_preserve(cr);
    StrokeInk(cr, 1.6);
    EllipsePath(cr, e * 9 + 1.2, -6, 2.4, 3.2);
    SetColour(cr, kInk);
    cairo_fill(cr);
    EllipsePath(cr, e * 9 + 1.9, -7.4, 0.9, 0.9);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    EllipsePath(cr, e * 16, 6, 4.5, 3.0);
    cairo_set_source_rgba(cr, 1, 0.4, 0.4, 0.55);
    cairo_fill(cr);
  }
  cairo_move_to(cr, -13, 5);
  cairo_curve_to(cr, -9, 19, 9, 19, 13, 5);
  cairo_curve_to(cr, 6, 8, -6, 8, -13, 5);
  cairo_close_path(cr);
  SetColour(cr, Rgb(170, 40, 60));
  cairo_fill_preserve(cr);
  StrokeInk(cr, 1.8);
  EllipsePath(cr, 0, 13, 4.5, 2.2);
  SetColour(cr, Rgb(255, 110, 120));
  cairo_fill(cr);
  Highlight(cr, -10, -16, 8, 4.5, 0.7);
}

void DrawShockwave(cairo_t* cr, int frame) {
  const double t = frame / double(kShockwaveFrames - 1);
  const double r = 8 + 21 * t;
  const double w = 7 - 3.5 * t;
  const double a = 1.0 - 0.6 * t;
  for (int pass = 0; pass < 3; ++pass) {
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    const double width = w * (1.8 - pass * 0.55);
    cairo_set_line_width(cr, width);
    if (pass == 2) cairo_set_source_rgba(cr, 1, 1, 1, a);
    else cairo_set_source_rgba(cr, 0.75, 0.9, 1.0, a * (pass == 0 ? 0.3 : 0.6));
    cairo_stroke(cr);
  }
}

// The shield: a white bubble, clear in the middle, brighter at the rim, with a gleam.
void DrawShield(cairo_t* cr) {
  const double r = 30;
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.08);
  cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, 0.22);
  cairo_pattern_add_color_stop_rgba(p, 0.93, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_arc(cr, 0, 0, r - 6, kPi * 1.1, kPi * 1.45);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  EllipsePath(cr, 12, 14, 2.4, 2.4);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_fill(cr);
}

// The thrust flame behind the pot, pointing toward -x, `level` 1..3.
void DrawFlame(cairo_t* cr, int level) {
  const double len = 2 + level * 4.0;
  const double half = 3.2 + level * 0.9;
  const double x0 = -16;
  for (int layer = 0; layer < 3; ++layer) {
    const double k = 1.0 - layer * 0.3;
    cairo_move_to(cr, x0 + 2, -half * k);
    cairo_curve_to(cr, x0 - len * 0.4 * k, -half * k * 1.1, x0 - len * k, -half * 0.3 * k,
                   x0 - len * k - 3, 0);
    cairo_curve_to(cr, x0 - len * k, half * 0.3 * k, x0 - len * 0.4 * k, half * k * 1.1,
                   x0 + 2, half * k);
    cairo_close_path(cr);
    if (layer == 0) cairo_set_source_rgba(cr, 1.0, 0.35, 0.15, 0.95);
    else if (layer == 1) cairo_set_source_rgba(cr, 1.0, 0.72, 0.2, 0.95);
    else cairo_set_source_rgba(cr, 1.0, 0.97, 0.75, 1.0);
    cairo_fill(cr);
  }
}

// The teapot in side view, spout toward +x, lid up; the handle at the back (-x).
void DrawTeapotBody(cairo_t* cr) {
  const Colour pot = Rgb(70, 150, 245);
  // handle loop
  cairo_move_to(cr, -12, -5);
  cairo_curve_to(cr, -22, -8, -22, 7, -11, 6);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 5.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  SetColour(cr, Darker(pot, 0.1));
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
  // spout
  cairo_move_to(cr, 9, 2);
  cairo_curve_to(cr, 15, 1, 16, -6, 21, -10);
  cairo_line_to(cr, 23, -8);
  cairo_curve_to(cr, 19, -3, 18, 6, 10, 8);
  cairo_close_path(cr);
  FillShaded(cr, pot, 14, -2, 10);
  StrokeInk(cr, 1.4);
  // body
  cairo_move_to(cr, -13, 1);
  cairo_curve_to(cr, -13, -9, -6, -11, 0, -11);
  cairo_curve_to(cr, 6, -11, 13, -9, 13, 1);
  cairo_curve_to(cr, 13, 8, 7, 11, 0, 11);
  cairo_curve_to(cr, -7, 11, -13, 8, -13, 1);
  cairo_close_path(cr);
  FillShaded(cr, pot, -2, -2, 15);
  StrokeInk(cr, 1.6);
  // white band with dots
  cairo_save(cr);
  cairo_move_to(cr, -13, 1);
  cairo_curve_to(cr, -13, -9, -6, -11, 0, -11);
  cairo_curve_to(cr, 6, -11, 13, -9, 13, 1);
  cairo_curve_to(cr, 13, 8, 7, 11, 0, 11);
  cairo_curve_to(cr, -7, 11, -13, 8, -13, 1);
  cairo_close_path(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, -14, 1.5, 28, 3.2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_fill(cr);
  for (int k = -2; k <= 2; ++k) {
    EllipsePath(cr, k * 5.0, 3.1, 0.9, 0.9);
    SetColour(cr, Rgb(240, 80, 110));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // lid and knob
  EllipsePath(cr, 0, -10.5, 7.5, 2.2);
  FillShadedInk(cr, Lighter(pot, 0.15), 0, -10.5, 7.5, 1.2);
  EllipsePath(cr, 0, -14, 2.6, 2.2);
  FillShadedInk(cr, Rgb(255, 200, 60), 0, -14, 2.6, 1.1);
  Highlight(cr, -5, -5, 4.5, 2.8, 0.75);
}

}  // namespace

void DrawSprites64(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  BeginCell(cr, kGrid64, kStarCell); DrawStar(cr); EndCell(cr);
  BeginCell(cr, kGrid64, kFaceCell); DrawFace(cr); EndCell(cr);
  for (int f = 0; f < kShockwaveFrames; ++f) {
    BeginCell(cr, kGrid64, kShockwaveFirst + f); DrawShockwave(cr, f); EndCell(cr);
  }
  BeginCell(cr, kGrid64, kShieldCell); DrawShield(cr); EndCell(cr);
}

void DrawTeapots(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  for (int level = 0; level < kThrustLevels; ++level) {
    for (int d = 0; d < kHeadings; ++d) {
      BeginCell(cr, kTeapotGrid, level * kHeadings + d);
      // Heading d points d x 22.5 degrees clockwise from up; the drawing's spout points
      // along +x (90 degrees). Headings to the left are mirrored so the lid stays up.
      const double heading = d * 2 * kPi / kHeadings;
      cairo_rotate(cr, heading - kPi / 2);
      if (d > kHeadings / 2) cairo_scale(cr, 1, -1);
      cairo_translate(cr, 3, 1);
      if (level > 0) DrawFlame(cr, level);
      DrawTeapotBody(cr);
      EndCell(cr);
    }
  }
}
