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
    if (pass == 2)
      cairo_set_source_rgba(cr, 1, 1, 1, a);
    else
      cairo_set_source_rgba(cr, 0.75, 0.9, 1.0, a * (pass == 0 ? 0.3 : 0.6));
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

// The direction toward the light (upper left of the screen) in the current user
// space, so a drawing that is rotated or mirrored is still lit from the same side.
void LightInUserSpace(cairo_t* cr, double& lx, double& ly) {
  lx = -0.6;
  ly = -0.8;
  cairo_device_to_user_distance(cr, &lx, &ly);
  const double length = std::hypot(lx, ly);
  lx /= length;
  ly /= length;
}

// Fills the current path with a radial shade lit from (lx, ly), a unit vector in user
// space. Keeps the path.
void FillLit(cairo_t* cr, const Colour& base, double cx, double cy, double r, double lx,
             double ly) {
  cairo_pattern_t* p =
      cairo_pattern_create_radial(cx + lx * r * 0.5, cy + ly * r * 0.5, r * 0.05, cx, cy, r * 1.1);
  const Colour hi = Lighter(base, 0.55), lo = Darker(base, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 0.0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1.0, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// The thrust flame out of the back of the pot, pointing toward -x, `level` 1..3: a
// soft orange glow, then red, orange and white-hot tongues.
void DrawFlame(cairo_t* cr, int level) {
  const double x0 = -13;                  // root, hidden behind the body
  const double len = 10 + level * 2.5;    // root to tip
  const double half = 4.2 + level * 1.1;  // half-width at the widest
  const double flicker[4] = {0, 0.0, 0.6, -0.5};
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(x0 - len * 0.6, 2, 0, x0 - len * 0.6, 2, len * 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.6, 0.2, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.4, 0.1, 0.0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, x0 - len * 0.6, 2, len * 0.55, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  const double colours[3][4] = {
      {0.95, 0.25, 0.12, 1.0}, {1.0, 0.65, 0.15, 1.0}, {1.0, 0.97, 0.78, 1.0}};
  for (int layer = 0; layer < 3; ++layer) {
    const double k = 1.0 - layer * 0.28;
    const double tip = x0 - len * k;
    const double y = 2 + flicker[level] * k;
    cairo_move_to(cr, x0, y - half * k);
    cairo_curve_to(cr, x0 - len * 0.45 * k, y - half * k * 1.15, tip + len * 0.15,
                   y - half * 0.35 * k, tip, y);
    cairo_curve_to(cr, tip + len * 0.15, y + half * 0.35 * k, x0 - len * 0.45 * k,
                   y + half * k * 1.15, x0, y + half * k);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, colours[layer][0], colours[layer][1], colours[layer][2],
                          colours[layer][3]);
    cairo_fill(cr);
  }
}

// The body outline of the pot: a round belly a little flatter at the bottom.
void TeapotBellyPath(cairo_t* cr) {
  cairo_move_to(cr, -16, 0.5);
  cairo_curve_to(cr, -16, -10, -8.5, -14, 0, -14);
  cairo_curve_to(cr, 8.5, -14, 16, -10, 16, 0.5);
  cairo_curve_to(cr, 16, 9.5, 9.5, 13, 0, 13);
  cairo_curve_to(cr, -9.5, 13, -16, 9.5, -16, 0.5);
  cairo_close_path(cr);
}

}  // namespace

// The teapot in side view, spout toward +x, lid up; the handle at the back (-x). Big
// and bright so the player's ship reads at a glance, the thick spout leading.
void DrawTeapotBody(cairo_t* cr, int thrustLevel) {
  const Colour pot = Rgb(84, 170, 255);
  double lx, ly;
  LightInUserSpace(cr, lx, ly);
  // handle loop
  cairo_move_to(cr, -13, -7);
  cairo_curve_to(cr, -24.5, -10, -24.5, 9, -12, 7);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 7.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  SetColour(cr, Darker(pot, 0.05));
  cairo_set_line_width(cr, 4.2);
  cairo_stroke(cr);
  if (thrustLevel > 0) DrawFlame(cr, thrustLevel);
  // spout: wide at the belly, tapering up to its tip
  cairo_move_to(cr, 11, -4);
  cairo_curve_to(cr, 17, -5, 18.5, -10, 21.5, -15.5);
  cairo_line_to(cr, 28, -13);
  cairo_curve_to(cr, 24, -6, 22.5, 8, 11, 10.5);
  cairo_close_path(cr);
  FillLit(cr, pot, 18, -4, 12, lx, ly);
  StrokeInk(cr, 1.7);
  EllipsePath(cr, 24.8, -14.2, 3.2, 1.5);
  SetColour(cr, Lighter(pot, 0.6));
  cairo_fill(cr);
  // the belly
  TeapotBellyPath(cr);
  FillLit(cr, pot, 0, 0, 16, lx, ly);
  StrokeInk(cr, 1.8);
  // a cream band with red dots round the belly
  cairo_save(cr);
  TeapotBellyPath(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, -17, 1.5, 34, 4.4);
  SetColour(cr, Rgb(255, 246, 225));
  cairo_fill(cr);
  for (int k = -2; k <= 2; ++k) {
    EllipsePath(cr, k * 6.0, 3.7, 1.3, 1.3);
    SetColour(cr, Rgb(235, 60, 90));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // lid and knob
  EllipsePath(cr, 0, -13.5, 10, 2.9);
  FillLit(cr, Lighter(pot, 0.2), 0, -13.5, 10, lx, ly);
  StrokeInk(cr, 1.3);
  EllipsePath(cr, 0, -17.6, 3.4, 2.8);
  FillLit(cr, Rgb(255, 205, 60), 0, -17.6, 3.4, lx, ly);
  StrokeInk(cr, 1.2);
  Highlight(cr, lx * 7, ly * 7 - 1, 4.8, 4.8, 0.8);
}

void DrawSprites64(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  BeginCell(cr, kGrid64, kStarCell);
  DrawStar(cr);
  EndCell(cr);
  BeginCell(cr, kGrid64, kFaceCell);
  DrawFace(cr);
  EndCell(cr);
  for (int f = 0; f < kShockwaveFrames; ++f) {
    BeginCell(cr, kGrid64, kShockwaveFirst + f);
    DrawShockwave(cr, f);
    EndCell(cr);
  }
  BeginCell(cr, kGrid64, kShieldCell);
  DrawShield(cr);
  EndCell(cr);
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
      cairo_translate(cr, 1, 1);
      DrawTeapotBody(cr, level);
      EndCell(cr);
    }
  }
}
