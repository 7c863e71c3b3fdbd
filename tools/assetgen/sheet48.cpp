// PNG_SPRITES48: the cup, the croissant, the toaster, the percolator, the tipping can,
// the mixer's scripted frames and the explosion flash, in 48 px cells.

#include <algorithm>
#include <cmath>

#include "tools/assetgen/art.h"
#include "tools/assetgen/paint.h"

namespace {

// Paints seven looping or one-shot animations as vector art with cairo, one frame to a cell of a
// single sprite sheet. DrawSprites48 walks the cells in blocks, opening a cell with BeginCell,
// calling the routine for that subject with a frame number counted from 0 within its block, and
// closing it with EndCell. The routines draw around the origin, with y growing downward, and work
// out a pose from the frame number alone, so no frame depends on an earlier one. Within a frame
// the painting order matters, because later shapes cover earlier ones.
const SheetGrid kGrid{kSheet48Cell, 21};

// Each block starts where the one before it ends: 0 + 12 = 12, 12 + 14 = 26, and so on up to 164 +
// 9 = 173 cells in all. Changing a frame count means moving the first cell of the blocks after it.
// The counts also set the length of the animation cycles below.
constexpr int kCupFirst = 0;
constexpr int kCupFrames = 12;
constexpr int kCroissantFirst = 12;
constexpr int kCroissantFrames = 14;
constexpr int kToasterFirst = 26;
constexpr int kToasterFrames = 15;
constexpr int kPercolatorFirst = 41;
constexpr int kPercolatorFrames = 15;
constexpr int kCanFirst = 56;
constexpr int kCanFrames = 23;
constexpr int kMixerFirst = 79;
constexpr int kMixerFrames = 85;
constexpr int kExplosionFirst = 164;
constexpr int kExplosionFrames = 9;

// Shared by the toaster body, the percolator lid, the can's shoulder and the mixer's nose band, so
// a change here shows in all four.
const Colour kChrome = Rgb(205, 212, 228);

// A handle turning round a cylinder of half-width `half` between y top and bottom.
void DrawTurningHandle(cairo_t* cr, double half, double angle, double top, double bottom,
                       const Colour& c, double thick) {
  // The cosine gives the sideways position of the handle. At angle 0 it sits at x = half and
  // bulges outward; at a quarter turn both x and reach are 0, so it becomes an upright line in the
  // middle; past that it bulges to the left. A cubic goes three quarters of the way to its control
  // points, so 1.3 x 6 gives a bulge of about 5.85.
  const double x = std::cos(angle) * half;
  const double reach = std::cos(angle) * 6.0;
  cairo_move_to(cr, x, top);
  cairo_curve_to(cr, x + reach * 1.3, top - 2, x + reach * 1.3, bottom + 2, x, bottom);
  SetColour(cr, kInk);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The ink stroke is 2.4 wider than the coloured one, which leaves 1.2 of outline on each side.
  // The path has to be preserved here for the second stroke to have something to draw.
  cairo_set_line_width(cr, thick + 2.4);
  cairo_stroke_preserve(cr);
  SetColour(cr, c);
  cairo_set_line_width(cr, thick);
  cairo_stroke(cr);
}

// A sideways cylinder shade for bodies lit from the left.
cairo_pattern_t* CylinderShade(double x0, double x1, const Colour& c) {
  // The caller owns the returned pattern and must destroy it. Only x matters to the shade: for
  // -12..12 the highlight falls at -12 + 0.28 x 24 = -5.28, left of the middle, and the right edge
  // is darkest.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  const Colour hi = Lighter(c, 0.55), lo = Darker(c, 0.4);
  cairo_pattern_add_color_stop_rgb(p, 0, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 0.28, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  return p;
}

// Fills the current path and keeps it, so that the caller can outline the same shape with
// StrokeInk. Destroying the pattern straight away is fine because the context holds its own
// reference to its source.
void FillCylinder(cairo_t* cr, double x0, double x1, const Colour& c) {
  cairo_pattern_t* p = CylinderShade(x0, x1, c);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// A big coffee mug turning about its axis, polka dots going round with it.
void DrawMug(cairo_t* cr, int frame) {
  // One turn is spread over 12 frames, 30 degrees each. A frame 12 would equal frame 0, so the
  // loop closes without a repeated frame.
  const double angle = frame * 2 * kPi / kCupFrames;
  const double half = 12, top = -9, bottom = 17;
  const Colour body = Rgb(255, 196, 50);
  // A negative sine means the handle is on the far side, so it is painted before the body, which
  // then covers it. At frame 9 it is straight behind the mug; at frame 3 it is straight in front
  // and is painted last.
  const bool behind = std::sin(angle) < 0;
  if (behind) DrawTurningHandle(cr, half, angle, top + 5, bottom - 7, body, 3.6);
  cairo_move_to(cr, -half, top);
  cairo_line_to(cr, -half + 1, bottom - 2);
  cairo_curve_to(cr, -half + 1, bottom + 2, half - 1, bottom + 2, half - 1, bottom - 2);
  cairo_line_to(cr, half, top);
  cairo_close_path(cr);
  FillCylinder(cr, -half, half, body);
  StrokeInk(cr, 1.6);
  // Six dots sit 60 degrees apart in two alternating rows; the even number lets the alternation
  // close up round the mug.
  for (int k = 0; k < 6; ++k) {
    const double a = angle + k * kPi / 3;
    const double depth = std::sin(a);
    // Skips the dots on the far side and those so close to the edge that they would be slivers.
    // For the rest, depth narrows the dot as it turns away: at 30 degrees it is half as wide as
    // when it faces the viewer, and sits at x = 0.87 x 9.5, about 8.2.
    if (depth < 0.1) continue;
    const double x = std::cos(a) * (half - 2.5);
    const double y = (k % 2) ? 6.0 : -2.0;
    EllipsePath(cr, x, y, 3.0 * depth, 3.0);
    SetColour(cr, Rgb(255, 250, 240), 0.95);
    cairo_fill(cr);
  }
  EllipsePath(cr, 0, top, half, 4.2);
  SetColour(cr, Rgb(255, 230, 150));
  cairo_fill_preserve(cr);
  StrokeInk(cr, 1.4);
  EllipsePath(cr, 0, top + 0.6, half - 2.5, 2.8);
  FillVertical(cr, Rgb(90, 50, 30), Rgb(150, 90, 50), top - 2.5, top + 3.5);
  // Nothing strokes the coffee ellipse, so any path left from it is dropped before the next shape
  // begins.
  cairo_new_path(cr);
  Highlight(cr, -4, top, 4, 1, 0.55);
  if (!behind) DrawTurningHandle(cr, half, angle, top + 5, bottom - 7, body, 3.6);
  // steam curl
  const double rise = std::fmod(frame / double(kCupFrames), 1.0);
  // The curl climbs 2 units over the cycle while its opacity falls from 0.6 to 0.05 at frame 11,
  // which hides the jump back to the start.
  cairo_move_to(cr, -2, top - 3 - rise * 2);
  cairo_curve_to(cr, -5, top - 5 - rise * 2, 1, top - 7 - rise * 2, -2, top - 9 - rise * 2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6 * (1 - rise));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

// A croissant: a crescent rolled in seven flaky bands, horns curling down, that flexes
// and breathes as if about to burst.
void DrawCroissant(cairo_t* cr, int frame) {
  // The sway and the bend follow this phase once per loop, while the breathing and the glare run
  // at twice its rate. Whole multiples keep the last frame joined to the first.
  const double phase = frame * 2 * kPi / kCroissantFrames;
  const double bend = 1.25 + 0.1 * std::sin(phase);
  const double breathe = 1.0 + 0.05 * std::sin(phase * 2);
  constexpr double kRadius = 17.5, kOffset = 9.5, kThickness = 21.0;
  constexpr int kBands = 7;
  const Colour golden = Rgb(238, 166, 62);
  const Colour crust = Rgb(196, 104, 36);
  // spine point, outward normal and thickness at t in -1..1
  auto spine = [&](double t, double& x, double& y, double& nx, double& ny, double& w) {
    // The angle is measured from straight up, so t = 0 is the top of the arc at (0, -8) and t = -1
    // and 1 are the two horns, near (-16.6, 4) and (16.6, 4) at the mean bend of 1.25 radians.
    const double a = t * bend;
    nx = std::sin(a);
    ny = -std::cos(a);
    x = nx * kRadius;
    y = ny * kRadius + kOffset;
    // This is half the thickness, since callers step w to either side of the spine. Before
    // breathing it is 10.5 in the middle and 0.28 x 10.5 = 2.94 at the horns.
    w = kThickness * breathe * (1.0 - 0.72 * t * t) * 0.5;
  };
  cairo_save(cr);
  cairo_rotate(cr, std::sin(phase) * 0.1);
  constexpr int kSteps = 40;
  double x, y, nx, ny, w;
  // The outline is one polygon: along the outer edge from left to right, then back along the inner
  // edge from right to left. Running the second loop the same way as the first would make the
  // shape cross itself.
  for (int i = 0; i <= kSteps; ++i) {
    spine(-1.0 + 2.0 * i / kSteps, x, y, nx, ny, w);
    if (i == 0)
      cairo_move_to(cr, x + nx * w, y + ny * w);
    else
      cairo_line_to(cr, x + nx * w, y + ny * w);
  }
  for (int i = kSteps; i >= 0; --i) {
    spine(-1.0 + 2.0 * i / kSteps, x, y, nx, ny, w);
    cairo_line_to(cr, x - nx * w, y - ny * w);
  }
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(-3, -12, 2, 0, -4, 20);
  const Colour hi = Lighter(golden, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, golden.r, golden.g, golden.b);
  cairo_pattern_add_color_stop_rgb(p, 1, crust.r, crust.g, crust.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  StrokeInk(cr, 1.5);
  // grooves between the bands, bowed toward the middle
  for (int k = 1; k < kBands; ++k) {
    // The six grooves lie at t = -5/7 to 5/7. An odd number of bands leaves one centred on t = 0,
    // from -1/7 to 1/7, where the face goes.
    const double t = -1.0 + 2.0 * k / kBands;
    spine(t, x, y, nx, ny, w);
    const double bow = (t < 0 ? 1.0 : -1.0) * 2.0;
    cairo_move_to(cr, x + nx * w * 0.95, y + ny * w * 0.95);
    cairo_curve_to(cr, x + nx * w * 0.3 + ny * bow, y + ny * w * 0.3 - nx * bow,
                   x - nx * w * 0.3 + ny * bow, y - ny * w * 0.3 - nx * bow, x - nx * w * 0.95,
                   y - ny * w * 0.95);
    SetColour(cr, Darker(crust, 0.25), 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // a glaze gleam on each band
  for (int k = 0; k < kBands; ++k) {
    // Adding 0.5 picks the middle of each band instead of its border. The gleam sits 0.4 of the
    // way to the outer edge and shrinks with w toward the horns.
    const double t = -1.0 + 2.0 * (k + 0.5) / kBands;
    spine(t, x, y, nx, ny, w);
    Highlight(cr, x + nx * w * 0.4, y + ny * w * 0.4, 1.6 + w * 0.12, 1.2 + w * 0.1, 0.7);
  }
  // a furious face on the middle band, brows down, fit to burst
  spine(0, x, y, nx, ny, w);
  // Runs from 0 to 1 in step with the breathing, so the eyes are narrowest, 2.5 instead of 3.1,
  // when the body is fattest.
  const double glare = 0.5 + 0.5 * std::sin(phase * 2);
  // The factor e mirrors the eye. The pupils shift inward, and each brow has its outer end higher
  // than its inner one, which makes the scowl.
  for (int e = -1; e <= 1; e += 2) {
    const double ex = x + e * 4.6, ey = y + 0.5;
    EllipsePath(cr, ex, ey, 2.9, 3.1 - glare * 0.6);
    SetColour(cr, Rgb(255, 255, 255));
    cairo_fill_preserve(cr);
    StrokeInk(cr, 1.0);
    EllipsePath(cr, ex - e * 0.9, ey + 0.5, 1.4, 1.6 - glare * 0.3);
    SetColour(cr, kInk);
    cairo_fill(cr);
    cairo_move_to(cr, ex + e * 3.6, ey - 4.6);
    cairo_line_to(cr, ex - e * 2.4, ey - 2.4);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // The corners are lower than the control points, so the mouth turns down.
  cairo_move_to(cr, x - 3.2, y + 6.2);
  cairo_curve_to(cr, x - 1.5, y + 4.6, x + 1.5, y + 4.6, x + 3.2, y + 6.2);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A chrome toaster; frame 0 at rest, later frames pop the toast up and let it settle.
void DrawToaster(cairo_t* cr, int frame) {
  // Half a sine wave: the toast is highest at frames 7 and 8 and is still about 0.2 up at frame
  // 14, just before the loop returns to rest.
  const double pop = frame == 0 ? 0.0 : std::sin(kPi * frame / kToasterFrames);
  // The sine is above zero in frames 1 to 4 and 11 to 14, giving two small hops of at most about
  // 1.14. Clamping the negative half keeps the toaster from sinking below its resting height in
  // between.
  const double jump = frame == 0 ? 0.0 : std::max(0.0, std::sin(kPi * frame / 5.0)) * 1.2;
  cairo_save(cr);
  cairo_translate(cr, 0, 4 - jump);
  // toast slices behind the slots
  for (int s = 0; s < 2; ++s) {
    // The slices are painted before the body, which hides their lower part. At rest 6 units show
    // above the body's top edge at -11; the second slice rises up to 9.5 against 8 for the first.
    const double x = -8 + s * 10;
    const double rise = pop * (8 + s * 1.5);
    RoundedRectPath(cr, x - 1, -17 - rise, 8, 14, 2.5);
    FillVertical(cr, Rgb(250, 200, 110), Rgb(200, 130, 50), -17 - rise, -3 - rise);
    StrokeInk(cr, 1.2);
    RoundedRectPath(cr, x + 0.6, -15.5 - rise, 4.8, 10, 1.6);
    SetColour(cr, Rgb(255, 236, 180));
    cairo_fill(cr);
  }
  // body
  RoundedRectPath(cr, -17, -11, 34, 24, 7);
  FillCylinder(cr, -17, 17, kChrome);
  StrokeInk(cr, 1.6);
  // red band and dial
  cairo_rectangle(cr, -16, 3, 32, 3);
  SetColour(cr, Rgb(220, 60, 60));
  cairo_fill(cr);
  EllipsePath(cr, 9, -3, 2.6, 2.6);
  FillShadedInk(cr, Rgb(240, 80, 80), 9, -3, 2.6, 1.0);
  // slots
  for (int s = 0; s < 2; ++s) {
    RoundedRectPath(cr, -9 + s * 10, -12.2, 9, 2.6, 1.2);
    SetColour(cr, kInk);
    cairo_fill(cr);
  }
  // a mean little face between the slots and the band, grinning as it pops
  for (int e = -1; e <= 1; e += 2) {
    const double ex = -2 + e * 4.5, ey = -4.5;
    EllipsePath(cr, ex, ey, 2.4, 2.6);
    SetColour(cr, Rgb(255, 255, 255));
    cairo_fill_preserve(cr);
    StrokeInk(cr, 0.9);
    EllipsePath(cr, ex + 0.5, ey + 0.5, 1.2, 1.3);
    SetColour(cr, kInk);
    cairo_fill(cr);
    cairo_move_to(cr, ex + e * 3.0, ey - 3.8);
    cairo_line_to(cr, ex - e * 2.2, ey - 2.4);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, -6, 0.2);
  // The control points drop from 1.2 to about 3 as the toast rises, so the grin is widest at the
  // top of the pop.
  cairo_curve_to(cr, -4, 1.2 + pop * 1.8, 0, 1.2 + pop * 1.8, 2, 0.2);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // lever at the side, up while the toast is up
  const double leverY = 1 - pop * 8;
  // The lever moves from y = 1 at rest to about -7 at full pop, driven by the same value as the
  // toast.
  RoundedRectPath(cr, 16, leverY - 1.8, 5, 3.6, 1.5);
  FillShadedInk(cr, Rgb(60, 60, 70), 18, leverY, 3, 1.0);
  // feet
  RoundedRectPath(cr, -14, 12.5, 6, 3, 1.2);
  RoundedRectPath(cr, 8, 12.5, 6, 3, 1.2);
  SetColour(cr, Rgb(70, 65, 80));
  cairo_fill(cr);
  Highlight(cr, -12.5, -5, 2.5, 3.5, 0.7);
  cairo_restore(cr);
}

// A stovetop percolator with coffee bubbling up into its glass knob.
void DrawPercolator(cairo_t* cr, int frame) {
  const double t = frame / double(kPercolatorFrames);
  const Colour body = Rgb(220, 70, 60);
  // The scale holds for all that follows and is still set on return, as no save and restore
  // surround it here; undoing it is up to the caller.
  cairo_scale(cr, 0.95, 0.95);
  // handle on the right
  cairo_move_to(cr, 9, -10);
  cairo_curve_to(cr, 19, -10, 19, 10, 11, 14);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 5.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  SetColour(cr, Rgb(60, 50, 60));
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
  // spout on the left
  cairo_move_to(cr, -9, -6);
  cairo_curve_to(cr, -14, -8, -16, -12, -19, -15);
  cairo_line_to(cr, -15, -15);
  cairo_curve_to(cr, -13, -10, -10, -8, -8, 0);
  cairo_close_path(cr);
  // The spout has its own shade across -19..-8 and is painted before the body, which then covers
  // its root.
  FillCylinder(cr, -19, -8, body);
  StrokeInk(cr, 1.3);
  // body: a tall flared jug
  cairo_move_to(cr, -8, -12);
  cairo_line_to(cr, 8, -12);
  cairo_curve_to(cr, 11, 0, 13, 10, 13, 17);
  cairo_line_to(cr, -13, 17);
  cairo_curve_to(cr, -13, 10, -11, 0, -8, -12);
  cairo_close_path(cr);
  FillCylinder(cr, -13, 13, body);
  StrokeInk(cr, 1.6);
  cairo_rectangle(cr, -12.6, 12, 25.2, 2.5);
  SetColour(cr, Rgb(250, 240, 220));
  cairo_fill(cr);
  // lid and glass knob
  EllipsePath(cr, 0, -12, 9, 2.6);
  FillShadedInk(cr, kChrome, 0, -12, 9, 1.2);
  cairo_move_to(cr, -4.5, -13);
  cairo_curve_to(cr, -6, -19, -4, -22, 0, -22);
  cairo_curve_to(cr, 4, -22, 6, -19, 4.5, -13);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  SetColour(cr, Rgb(200, 235, 255), 0.8);
  cairo_fill_preserve(cr);
  // coffee sloshing up and down inside the glass
  const double level = -14.5 - 4.5 * (0.5 + 0.5 * std::sin(2 * kPi * t));
  cairo_rectangle(cr, -7, level, 14, 10);
  SetColour(cr, Rgb(120, 65, 30));
  cairo_fill(cr);
  for (int b = 0; b < 3; ++b) {
    // The bubbles are a third of a cycle apart. Each climbs 4 units in 5 frames and then starts
    // again; three whole climbs fit in the 15 frames, so the loop closes.
    const double by = level + 1 - std::fmod(t * 3 + b / 3.0, 1.0) * 4;
    EllipsePath(cr, -2.5 + b * 2.5, by, 1.0, 1.0);
    cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.9);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  StrokeInk(cr, 1.3);
  Highlight(cr, -1.8, -19.5, 1.2, 1.6, 0.9);
  Highlight(cr, -7, -3, 1.8, 5, 0.5);
  // a scowl on the pot: glaring eyes under heavy brows, a turned-down mouth
  const double blink = (frame == 11) ? 0.3 : 1.0;
  // On frame 11 alone, blink squashes the whites and pupils to 0.3 of their height, while the
  // brows stay put.
  for (int e = -1; e <= 1; e += 2) {
    const double ex = e * 4.4, ey = 1.5;
    EllipsePath(cr, ex, ey, 2.8, 3.0 * blink);
    SetColour(cr, Rgb(255, 255, 255));
    cairo_fill_preserve(cr);
    StrokeInk(cr, 1.0);
    EllipsePath(cr, ex - e * 0.8, ey + 0.6, 1.4, 1.5 * blink);
    SetColour(cr, kInk);
    cairo_fill(cr);
    cairo_move_to(cr, ex + e * 3.4, ey - 4.4);
    cairo_line_to(cr, ex - e * 2.6, ey - 2.6);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, -3.5, 9.5);
  cairo_curve_to(cr, -1.5, 7.2, 1.5, 7.2, 3.5, 9.5);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // a puff of steam from the spout, rising and fading
  const double s = std::fmod(t * 2, 1.0);
  for (int w = 0; w < 2; ++w) {
    // The two wisps are half a cycle apart, so one is fresh while the other is fading. Opacity
    // nears 0 as u nears 1, which hides the jump back to the spout. At frame 0 they have opacities
    // 0.85 and 0.425.
    const double u = std::fmod(s + w * 0.5, 1.0);
    const double x = -17.5 + u * 1.5, y = -16.5 - u * 3.5;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x - 2.5, y - 1.5, x + 2.5, y - 2.5, x, y - 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85 * (1 - u));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// The puff can: a spray can of cream that tips over and back, puffing at the tilt.
void DrawTippingCan(cairo_t* cr, int frame) {
  const double t = frame / double(kCanFrames);
  // The can swings up to 0.5 radians to one side and then the other, once per 23 frames.
  const double tilt = std::sin(2 * kPi * t) * 0.5;
  // Painted before the transform below, so the glow stays still and upright behind the swinging
  // can.
  DrawGoodieGlow(cr, 22.5);
  cairo_save(cr);
  // The can's base is at y = 0 after this shift, so the rotation pivots on the base. Rotating
  // before the shift would swing the can round the middle of the cell instead.
  cairo_translate(cr, 0, 14);
  cairo_rotate(cr, tilt);
  cairo_scale(cr, 0.85, 0.85);
  const double hw = 8.5;
  const Colour body = Rgb(255, 120, 180);
  RoundedRectPath(cr, -hw, -26, 2 * hw, 26, 3);
  FillCylinder(cr, -hw, hw, body);
  StrokeInk(cr, 1.5);
  cairo_rectangle(cr, -hw + 0.8, -19, 2 * hw - 1.6, 8);
  SetColour(cr, Rgb(255, 250, 240));
  cairo_fill(cr);
  // swirl on the label
  cairo_move_to(cr, -5, -15);
  cairo_curve_to(cr, -3, -19, 0, -11, 2, -15);
  cairo_curve_to(cr, 3, -17, 5, -15, 5, -14);
  SetColour(cr, Rgb(220, 60, 130));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // shoulder and nozzle
  cairo_move_to(cr, -hw, -26);
  cairo_curve_to(cr, -hw, -31, hw, -31, hw, -26);
  cairo_close_path(cr);
  FillShadedInk(cr, kChrome, -2, -29, 8, 1.2);
  RoundedRectPath(cr, -2.2, -34, 4.4, 5, 1.2);
  FillShadedInk(cr, Rgb(245, 245, 250), 0, -32, 3, 1.0);
  cairo_restore(cr);
  // puffs when tipped far over
  const double amount = std::max(0.0, std::fabs(tilt) - 0.3) / 0.2;
  // The amount is 0 up to a tilt of 0.3 and 1 at the full 0.5. That lets puffs appear in frames 3
  // to 9 on one side and 14 to 20 on the other.
  if (amount > 0) {
    // The nozzle top is 34 x 0.85, about 29, from the pivot at (0, 14). This works out its tilted
    // position by hand because the can's transform has already been restored, which keeps the
    // cloud itself upright.
    const double nx = std::sin(tilt) * 29, ny = 14 - std::cos(tilt) * 29;
    cairo_save(cr);
    // The limits hold the centre of the cloud within 14 units of the middle at the sides and top.
    // At full tilt it lands near (11.8, -8.4), inside them.
    cairo_translate(cr, std::clamp(nx * 0.85, -14.0, 14.0), std::max(ny + 3, -14.0));
    DrawPuffCloud(cr, 2.5 + 3.5 * amount, 0.95);
    cairo_restore(cr);
  }
}

// What a frame of the mixer's script shows.
struct MixerPose {
  bool beaters;     // the two beaters are in
  bool laughing;    // shaking with laughter, mouth wide open
  double throwOut;  // 0..1 of the throw, the beaters flying off
};

// The script by frame: 0 to 15 plain, 16 to 30 laughing, 31 to 45 without beaters, 46 to 66 plain,
// 67 to 81 without beaters again, and 82 to 84 the throw at 1/3, 2/3 and 1. The ranges don't
// overlap, so laughing and missing beaters never meet, and the beaters are still drawn during the
// throw.
MixerPose MixerPoseOf(int frame) {
  MixerPose pose{true, false, 0.0};
  if ((frame >= 31 && frame <= 45) || (frame >= 67 && frame <= 81)) pose.beaters = false;
  if (frame >= 16 && frame <= 30) pose.laughing = true;
  if (frame >= 82) pose.throwOut = (frame - 81) / 3.0;
  return pose;
}

void DrawMixer(cairo_t* cr, int frame) {
  const MixerPose pose = MixerPoseOf(frame);
  // Consecutive frames are 2.2 radians apart, so the laugh jerks from side to side, while the bob
  // below takes about 14 frames per swing.
  const double shake = pose.laughing ? std::sin(frame * 2.2) * 1.6 : 0.0;
  const double bob = std::sin(frame * 0.45) * 0.8;
  cairo_save(cr);
  // The absolute value turns each sideways jerk into an upward hop, whichever way it goes.
  cairo_translate(cr, shake * 0.6, -3 + bob - (pose.laughing ? std::fabs(shake) : 0));
  cairo_rotate(cr, shake * 0.04 - pose.throwOut * 0.15);
  // beaters below the body
  if (pose.beaters) {
    for (int b = 0; b < 2; ++b) {
      cairo_save(cr);
      const double out = pose.throwOut;
      // At rest the beaters are at x = -5 and 5. By the end of the throw they are at -8.5 and
      // -0.5, both 1.5 lower and turned by different angles, so they spread as they leave.
      cairo_translate(cr, -5 + b * 10 - out * (3.5 + b * 2), 14 + out * 1.5);
      cairo_rotate(cr, kPi - out * (0.6 + b * 0.2));
      DrawWhisk(cr, 20, 10, frame * kPi / 3 / 3 + b * 0.5);
      cairo_restore(cr);
    }
  } else {
    for (int b = 0; b < 2; ++b) {
      // The empty sockets share the beaters' x positions. The body is painted later and covers
      // their upper part.
      EllipsePath(cr, -5 + b * 10, 7.5, 2.2, 1.2);
      SetColour(cr, kInk);
      cairo_fill(cr);
    }
  }
  // handle arch on top
  cairo_move_to(cr, -11, -6);
  cairo_curve_to(cr, -11, -17, 11, -17, 11, -6);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 6.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  SetColour(cr, Rgb(90, 200, 190));
  cairo_set_line_width(cr, 4.0);
  cairo_stroke(cr);
  // body
  cairo_move_to(cr, -17, 0);
  cairo_curve_to(cr, -17, -9, -8, -9, 0, -9);
  cairo_curve_to(cr, 12, -9, 18, -5, 18, 1);
  cairo_curve_to(cr, 18, 7, 12, 8, 0, 8);
  cairo_curve_to(cr, -10, 8, -17, 7, -17, 0);
  cairo_close_path(cr);
  FillShaded(cr, Rgb(110, 215, 205), -4, -3, 18);
  StrokeInk(cr, 1.6);
  // chrome nose band and speed dial
  cairo_rectangle(cr, 10, -6.5, 3, 13);
  SetColour(cr, kChrome);
  cairo_fill(cr);
  EllipsePath(cr, -12, -1, 2, 2);
  FillShadedInk(cr, Rgb(250, 210, 70), -12, -1, 2, 0.8);
  // the face: eyes and mouth
  const bool angry = !pose.beaters;
  for (int e = 0; e < 2; ++e) {
    const double ex = -4 + e * 7, ey = -3;
    EllipsePath(cr, ex, ey, 2.4, pose.laughing ? 1.3 : 2.6);
    SetColour(cr, Rgb(255, 255, 255));
    cairo_fill_preserve(cr);
    StrokeInk(cr, 0.8);
    // Laughing eyes are squeezed to half height, too narrow for pupils.
    if (!pose.laughing) {
      EllipsePath(cr, ex + 0.7, ey + 0.4, 1.1, 1.2);
      SetColour(cr, kInk);
      cairo_fill(cr);
    }
    if (angry) {
      // The e terms swap the ends: the left brow falls to the right and the right brow falls to
      // the left, so both point down to the middle.
      cairo_move_to(cr, ex - 2.6, ey - 4.2 + e * 1.2);
      cairo_line_to(cr, ex + 2.6, ey - 3.0 - e * 1.2);
      SetColour(cr, kInk);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  }
  if (pose.laughing) {
    cairo_move_to(cr, -3, 2);
    cairo_curve_to(cr, -2, 7, 5, 7, 6, 2);
    cairo_close_path(cr);
    SetColour(cr, Rgb(150, 40, 60));
    cairo_fill_preserve(cr);
    StrokeInk(cr, 0.9);
  } else {
    cairo_move_to(cr, -2, 3.5);
    if (angry)
      cairo_curve_to(cr, 0, 2, 3, 2, 5, 3.5);
    else
      cairo_curve_to(cr, 0, 5.5, 3, 5.5, 5, 3.5);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
  Highlight(cr, -8, -6, 5, 1.8, 0.7);
  cairo_restore(cr);
}

// A cartoon explosion: a bright core and a ragged burst that grows, then smoke.
void DrawExplosion(cairo_t* cr, int frame) {
  // Dividing by the count less one makes the last frame reach exactly 1, since this animation
  // plays to an end instead of looping.
  const double t = frame / double(kExplosionFrames - 1);
  // The square root makes the burst grow fastest at first: the radius goes from 12 to 22 and is
  // already 17 at frame 2.
  const double r = 12 + 10 * std::sqrt(t);
  const double heat = 1.0 - t;
  // A fixed seed per frame gives the same sparks each time the sheet is built, yet a different
  // scatter in each frame.
  Rng rng(900 + frame);
  // smoke puffs at the end
  if (t > 0.4) {
    // Smoke starts at frame 4, where t = 0.5, with opacity of about 0.22 and thickens to 0.8 by
    // frame 8. The puffs form one path filled once, beneath the burst.
    for (int k = 0; k < 6; ++k) {
      const double a = k * kPi / 3 + 0.3;
      const double d = r * 0.7;
      EllipsePath(cr, std::sin(a) * d, -std::cos(a) * d, r * 0.35, r * 0.35);
    }
    cairo_set_source_rgba(cr, 0.45, 0.42, 0.5, 0.7 * (t - 0.4) / 0.6 + 0.1);
    cairo_fill(cr);
  }
  StarPath(cr, 0, 0, 11, r, r * 0.62, frame * 0.2);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.85, 1);
  // The 0.3 floor keeps a faint burst over the smoke in the last frame, when heat is 0.
  cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 0.85, 0.2, 0.95 * (0.3 + 0.7 * heat));
  cairo_pattern_add_color_stop_rgba(p, 1, 0.95, 0.3, 0.1, 0.9 * (0.3 + 0.7 * heat));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The hot core shrinks to radii of 2 and 1 as the heat goes, and turns against the outer star.
  StarPath(cr, 0, 0, 7, r * 0.6 * heat + 2, r * 0.35 * heat + 1, -frame * 0.3);
  cairo_set_source_rgba(cr, 1, 1, 0.9, 0.9 * heat + 0.1);
  cairo_fill(cr);
  for (int k = 0; k < 5; ++k) {
    // The angle is drawn before the distance; changing the order or number of these calls moves
    // the sparks. They lie close to the rim and fade to nothing in the last frame.
    const double a = rng.Range(0, 2 * kPi), d = r * rng.Range(0.8, 1.05);
    EllipsePath(cr, std::sin(a) * d, -std::cos(a) * d, 1.5, 1.5);
    cairo_set_source_rgba(cr, 1, 0.9, 0.4, heat);
    cairo_fill(cr);
  }
}

}  // namespace

void DrawSprites48(Canvas& canvas, const GameFont&) {
  cairo_t* cr = canvas.cr();
  for (int f = 0; f < kCupFrames; ++f) {
    // The cell number is the block's first cell plus f, while the drawing routine gets f alone.
    // Mixing the two would shift every pose in the blocks that don't start at 0.
    BeginCell(cr, kGrid, kCupFirst + f);
    DrawMug(cr, f);
    EndCell(cr);
  }
  for (int f = 0; f < kCroissantFrames; ++f) {
    BeginCell(cr, kGrid, kCroissantFirst + f);
    DrawCroissant(cr, f);
    EndCell(cr);
  }
  for (int f = 0; f < kToasterFrames; ++f) {
    BeginCell(cr, kGrid, kToasterFirst + f);
    DrawToaster(cr, f);
    EndCell(cr);
  }
  for (int f = 0; f < kPercolatorFrames; ++f) {
    BeginCell(cr, kGrid, kPercolatorFirst + f);
    DrawPercolator(cr, f);
    EndCell(cr);
  }
  for (int f = 0; f < kCanFrames; ++f) {
    BeginCell(cr, kGrid, kCanFirst + f);
    DrawTippingCan(cr, f);
    EndCell(cr);
  }
  // Here f is also the position in the script, so a new kMixerFrames needs matching frame ranges
  // in MixerPoseOf.
  for (int f = 0; f < kMixerFrames; ++f) {
    BeginCell(cr, kGrid, kMixerFirst + f);
    DrawMixer(cr, f);
    EndCell(cr);
  }
  for (int f = 0; f < kExplosionFrames; ++f) {
    BeginCell(cr, kGrid, kExplosionFirst + f);
    DrawExplosion(cr, f);
    EndCell(cr);
  }
}
