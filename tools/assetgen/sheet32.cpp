// PNG_SPRITES32: the small drifters and their fragments, the saucer, the sugar cube,
// the teacup, the muffins, the puff shot, the beater and the pick-ups, in 32 px cells.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/assetgen/art.h"
#include "tools/assetgen/paint.h"

namespace {

// Paints one sheet of small animated sprites into a grid of equal cells, 32 to a row.
// DrawSprites32 walks fixed runs of cell indices; for each cell it calls BeginCell, one drawing
// routine working around the origin, then EndCell. The routines share no variables and take their
// pose from the frame number alone, so the same input repeats the same picture. What they do share
// is the cairo context: colours, caps and transforms end with the cell, but cairo's save and
// restore do not cover the current path, so each routine has to use up or clear its own path.
// Within a routine, later shapes cover earlier ones.
const SheetGrid kGrid{kSheet32Cell, 32};

// Each run starts where the previous one ends, so changing a frame count means moving every later
// start too. For example the saucer's 84 + 18 frames gives 102 for the sugar cube, and the
// pick-ups at 197 follow the beater's 173 + 8 * 3.
constexpr int kMoleculeFirst = 0;
constexpr int kRedRingFirst = 12;
constexpr int kGreenRingFirst = 24;
constexpr int kBlueRingFirst = 36;
constexpr int kAsteriskFirst = 48;
constexpr int kAsteriskBitAFirst = 60;
constexpr int kAsteriskBitBFirst = 72;
// Shared by the seven runs before the saucer: 7 * 12 = 84 cells. It also sets the turn per frame
// in the molecule, ring and asterisk routines.
constexpr int kRingFrames = 12;
constexpr int kSaucerFirst = 84;
constexpr int kSaucerFrames = 18;
constexpr int kSugarCubeFirst = 102;
constexpr int kSugarCubeFrames = 18;
constexpr int kTeacupFirst = 120;
constexpr int kTeacupFrames = 12;
constexpr int kMuffinUpperFirst = 132;
constexpr int kMuffinLowerFirst = 147;
constexpr int kMuffinFrames = 15;
constexpr int kPoppingMuffinFirst = 162;
constexpr int kPoppingMuffinFrames = 8;
constexpr int kPuffFirst = 170;
constexpr int kPuffFrames = 3;
constexpr int kBeaterFirst = 173;
constexpr int kBeaterFacings = 8;
constexpr int kBeaterPhases = 3;
constexpr int kPickupFirst = 197;

// The three ring colours serve both the single rings and the molecule, so a change here alters
// both.
const Colour kRingRed = Rgb(235, 64, 64);
const Colour kRingGreen = Rgb(64, 205, 96);
const Colour kRingBlue = Rgb(72, 128, 245);
const Colour kAsteriskA = Rgb(255, 214, 64);
const Colour kAsteriskB = Rgb(255, 128, 48);
const Colour kPorcelain = Rgb(238, 240, 250);
const Colour kCrust = Rgb(196, 128, 60);
const Colour kCrumb = Rgb(250, 232, 190);

// A ring turning about its vertical axis: `turn` 0 is face-on, pi/2 edge-on.
void DrawRing(cairo_t* cr, const Colour& c, double cx, double cy, double radius, double thick,
              double turn) {
  // The width follows the size of the cosine, so turns of 15 and 165 degrees draw the same
  // ellipse.
  const double squash = std::fabs(std::cos(turn));
  // The floor keeps the width above zero when the ring is edge-on; the shine scales by rx, and a
  // zero scale would put the cairo context into an error state that stops all further drawing.
  const double rx = std::max(radius * squash, 0.01);
  // ink rim, body, then a light inner line for the tube's shine
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Nearly edge-on the ellipse collapses, so a plain vertical stroke with round caps stands in for
  // it. With 15 degrees per frame only frame 6 (90 degrees) gets here; frames 5 and 7 still have a
  // squash of about 0.26.
  if (squash < 0.08) {
    cairo_move_to(cr, cx, cy - radius);
    cairo_line_to(cr, cx, cy + radius);
  } else {
    EllipsePath(cr, cx, cy, rx, radius);
  }
  SetColour(cr, kInk);
  // The ink goes down 2 wider than the body and the path is kept, so the body stroke that follows
  // leaves a rim of 1 on both sides of the tube.
  cairo_set_line_width(cr, thick + 2.0);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - rx, cy - radius, cx + rx, cy + radius);
  const Colour hi = Lighter(c, 0.35), lo = Darker(c, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, thick);
  cairo_stroke(cr);
  // Setting the source made the context take its own reference, so this only gives up the one from
  // creation. The same pairing ends every pattern in these routines.
  cairo_pattern_destroy(p);
  // shine along the upper left of the tube
  if (squash >= 0.08) {
    // The arc is laid out on a unit circle stretched to the ring's ellipse. The scale is undone
    // before the stroke so that the pen keeps an even width; the path survives the restore because
    // it is not part of the saved state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, radius);
    // With y pointing down, pi is left and 1.5 pi is the top, so this span covers the upper left.
    cairo_arc(cr, 0, 0, 1.0, kPi * 1.05, kPi * 1.45);
    cairo_restore(cr);
  } else {
    cairo_move_to(cr, cx - thick * 0.2, cy - radius * 0.7);
    cairo_line_to(cr, cx - thick * 0.2, cy - radius * 0.1);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
  cairo_set_line_width(cr, thick * 0.35);
  cairo_stroke(cr);
}

void DrawMolecule(cairo_t* cr, int frame) {
  // Each frame turns the trio by 10 degrees, a third of a turn being spread over 12 frames.
  const double spin = frame * (2 * kPi / 3) / kRingFrames;
  const Colour colours[3] = {kRingRed, kRingGreen, kRingBlue};
  double px[3], py[3];
  for (int k = 0; k < 3; ++k) {
    // Angles start at straight up and grow clockwise, hence sine for x and minus cosine for y. At
    // frame 0 the red ring sits at (0, -7.5) and the green one at (6.5, 3.75).
    const double a = spin + k * 2 * kPi / 3;
    px[k] = std::sin(a) * 7.5;
    py[k] = -std::cos(a) * 7.5;
  }
  // bonds between the rings
  for (int k = 0; k < 3; ++k) {
    // The modulo joins the last ring back to the first, which closes the triangle.
    cairo_move_to(cr, px[k], py[k]);
    cairo_line_to(cr, px[(k + 1) % 3], py[(k + 1) % 3]);
  }
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 3.2);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 0.92, 0.9, 0.85);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The rings come after the bonds so that they hide the bond ends; turn 0 keeps them face-on
  // however the molecule spins.
  for (int k = 0; k < 3; ++k) DrawRing(cr, colours[k], px[k], py[k], 5.2, 3.0, 0.0);
}

void DrawSpinningRing(cairo_t* cr, const Colour& c, int frame) {
  // Half a turn over the run is enough, because the squash repeats every 180 degrees: a frame 12
  // would look like frame 0.
  DrawRing(cr, c, 0, 0, 11.0, 4.6, frame * kPi / kRingFrames);
}

// One arm of the asterisk, a rounded bar from the centre outward at `angle`.
void DrawAsteriskArm(cairo_t* cr, const Colour& c, double angle) {
  const double x = std::sin(angle) * 11.5, y = -std::cos(angle) * 11.5;
  // This cap is not reset here. The shine strokes drawn afterwards set no cap of their own and get
  // their rounded ends from it.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, x, y);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 7.5);
  cairo_stroke_preserve(cr);
  // The gradient is fixed to the cell, not to the arm, so the light stays at the upper left while
  // the arms turn through it.
  cairo_pattern_t* p = cairo_pattern_create_linear(-8, -8, 8, 8);
  const Colour hi = Lighter(c, 0.45), lo = Darker(c, 0.2);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, 5.0);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
}

void DrawArmShine(cairo_t* cr, double angle) {
  // (s, c) is the unit vector along the arm and (-c, s) the one across it. The shine runs from 5
  // to 10 out, moved 1 to the clockwise side: for the arm pointing up it goes from (1, -5) to (1,
  // -10).
  const double s = std::sin(angle), c = -std::cos(angle);
  cairo_move_to(cr, s * 5 - c * 1.0, c * 5 + s * 1.0);
  cairo_line_to(cr, s * 10 - c * 1.0, c * 10 + s * 1.0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

// halves: 1 = yellow arms, 2 = orange arms, 3 = the whole asterisk
void DrawAsterisk(cairo_t* cr, int frame, int halves) {
  // The run covers 120 degrees, 10 per frame. Arms of one colour are 120 degrees apart, so the
  // step from the last frame to the first is the same as any other.
  const double spin = frame * (2 * kPi / 3) / kRingFrames;
  for (int k = 0; k < 6; ++k) {
    const bool yellow = (k % 2) == 0;
    // The mask is tested by bit: even arms need bit 1 and odd arms bit 2, so 3 passes all six.
    if (!(halves & (yellow ? 1 : 2))) continue;
    DrawAsteriskArm(cr, yellow ? kAsteriskA : kAsteriskB, spin + k * kPi / 3);
  }
  // A second loop, so that no arm drawn later can cover the shine of an earlier one.
  for (int k = 0; k < 6; ++k) {
    const bool yellow = (k % 2) == 0;
    if (!(halves & (yellow ? 1 : 2))) continue;
    DrawArmShine(cr, spin + k * kPi / 3);
  }
  // the hub
  EllipsePath(cr, 0, 0, 3.6, 3.6);
  // The hub covers the place where the arms meet. It is orange only for the orange half; the whole
  // asterisk gets the yellow one.
  FillShadedInk(cr, halves == 2 ? kAsteriskB : kAsteriskA, 0, 0, 3.6, 1.2);
}

// A flying tea saucer: a porcelain dish with a blue band, running lights going round
// its rim, a red glow underneath and a glass dome with a pair of cross red eyes.
void DrawSaucer(cairo_t* cr, int frame) {
  // Over the 18 frames the lights advance by one gap between neighbours, 60 degrees.
  const double turn = frame * (2 * kPi / 6) / kSaucerFrames;
  // Three beats per run, so the glow peaks every 6 frames: pulse is 1 at frame 0 and 0 at frame 3,
  // which takes the centre's alpha from 0.85 to 0.55.
  const double pulse = 0.5 + 0.5 * std::cos(2 * kPi * frame / kSaucerFrames * 3);
  cairo_save(cr);
  cairo_translate(cr, 0, 1.5);
  // the hot underside
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 6, 0, 0, 6, 10);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.45, 0.3, 0.55 + 0.3 * pulse);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.3, 0.2, 0.0);
  cairo_set_source(cr, glow);
  EllipsePath(cr, 0, 6.5, 10, 6.5);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  EllipsePath(cr, 0, 4.5, 8.5, 3.6);
  // FillShaded keeps the path, which lets StrokeInk outline the same shape and then clear it. The
  // dish and the dome depend on the same pairing.
  FillShaded(cr, Rgb(160, 165, 195), 0, 4.5, 8.5);
  StrokeInk(cr, 1.1);
  // the dish
  EllipsePath(cr, 0, 1, 15, 6.0);
  FillVertical(cr, Rgb(250, 251, 255), Rgb(165, 170, 205), -5, 7);
  StrokeInk(cr, 1.3);
  EllipsePath(cr, 0, 0.4, 12, 4.2);
  SetColour(cr, Rgb(50, 100, 220));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // lights running round the rim (back ones first, dimmer)
  for (int pass = 0; pass < 2; ++pass) {
    for (int k = 0; k < 6; ++k) {
      const double a = turn + k * kPi / 3;
      const double depth = std::sin(a);
      // Pass 0 takes only lights with negative depth and pass 1 the rest, so near lights are
      // painted over far ones. At frame 0 light 5 stands at 300 degrees: depth -0.87 puts it in
      // pass 0 at about (6.6, -2.8), small and paled toward porcelain.
      if ((pass == 0) != (depth < 0)) continue;
      const double x = std::cos(a) * 13.2, y = depth * 4.6 + 1.2;
      const Colour light = (k % 2) ? Rgb(255, 215, 60) : Rgb(255, 70, 60);
      const double r = depth < 0 ? 1.2 : 2.0;
      EllipsePath(cr, x, y, r, r);
      SetColour(cr, depth < 0 ? Mix(light, kPorcelain, 0.5) : light);
      cairo_fill_preserve(cr);
      StrokeInk(cr, 0.7);
    }
  }
  // the glass dome with the pilot's cross eyes looking out
  cairo_new_path(cr);
  cairo_arc(cr, 0, -1, 8.5, kPi, 2 * kPi);
  // The arc ends at the right; this curve returns to the left with a slight downward bulge, giving
  // the glass a rounded foot. The dome is drawn after the lights and hides those behind it.
  cairo_curve_to(cr, 8.5, 1.2, -8.5, 1.2, -8.5, -1);
  cairo_close_path(cr);
  FillShaded(cr, Rgb(110, 205, 235), -1.5, -5, 8.5);
  StrokeInk(cr, 1.3);
  // e mirrors one eye into the other. The outer upper corner is higher than the inner one, which
  // makes the scowl.
  for (int e = -1; e <= 1; e += 2) {
    cairo_move_to(cr, e * 1.0, -4.2);
    cairo_line_to(cr, e * 5.6, -5.8);
    cairo_line_to(cr, e * 5.0, -2.4);
    cairo_line_to(cr, e * 1.4, -2.0);
    cairo_close_path(cr);
    SetColour(cr, Rgb(255, 60, 50));
    cairo_fill_preserve(cr);
    StrokeInk(cr, 0.9);
  }
  Highlight(cr, -4.5, -6.2, 2.4, 1.4, 0.85);
  cairo_restore(cr);
}

// One square face of the sugar cube, filled with a top-to-bottom shade and sprinkled
// with glinting grains; pts are its four corners.
void SugarFace(cairo_t* cr, const double (*pts)[2], const Colour& top, const Colour& bottom,
               uint64_t seed) {
  // The corners must go round the outline in order. The grain placement below also counts on
  // corner 3 lying opposite corner 0 and corner 2 opposite corner 1.
  cairo_move_to(cr, pts[0][0], pts[0][1]);
  for (int i = 1; i < 4; ++i) cairo_line_to(cr, pts[i][0], pts[i][1]);
  cairo_close_path(cr);
  double y0 = pts[0][1], y1 = pts[0][1];
  for (int i = 1; i < 4; ++i) {
    y0 = std::min(y0, pts[i][1]);
    y1 = std::max(y1, pts[i][1]);
  }
  FillVertical(cr, top, bottom, y0, y1);
  // FillVertical leaves the face on the path; without this the first grain's fill would paint the
  // whole face white.
  cairo_new_path(cr);
  // Restarting from the same seed on each call gives the same grain positions in every frame, so
  // the grains ride along with the face instead of flickering.
  Rng rng(seed);
  for (int i = 0; i < 9; ++i) {
    // u runs along the edge from corner 0 to 1 and v from there toward the opposite edge; u = v =
    // 0.5 gives the average of the four corners. The range keeps grains away from the outline.
    const double u = rng.Range(0.12, 0.88), v = rng.Range(0.12, 0.88);
    // bilinear point inside the quad
    const double x =
        (1 - v) * ((1 - u) * pts[0][0] + u * pts[1][0]) + v * ((1 - u) * pts[3][0] + u * pts[2][0]);
    const double y =
        (1 - v) * ((1 - u) * pts[0][1] + u * pts[1][1]) + v * ((1 - u) * pts[3][1] + u * pts[2][1]);
    EllipsePath(cr, x, y, 0.6, 0.6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
  }
}

// An angry sugar cube seen from the front, a little from above and to the right, that
// swells toward frame 9 and fidgets; its face squeezes tighter the more it swells.
void DrawSugarCube(cairo_t* cr, int frame) {
  // Goes from 0 at frame 0 to 1 at frame 9 and back, so the front edge grows from 15.5 to 20.5.
  const double swell = 0.5 - 0.5 * std::cos(2 * kPi * frame / kSugarCubeFrames);
  const double a = 15.5 + 5.0 * swell;  // edge of the front square
  const double d = a * 0.3;             // depth of the top and side faces
  // The tilt is in radians, at most 0.05 when calm and 0.12 when fully swollen. The sideways shake
  // below vanishes entirely at zero swell.
  const double itch = std::sin(frame * 2.4) * (0.05 + 0.07 * swell);
  cairo_save(cr);
  cairo_translate(cr, std::sin(frame * 3.1) * 0.7 * swell, 0);
  cairo_rotate(cr, itch);
  // Front, top and side together span a + d both ways, and this centres that square on the origin.
  // At frame 0, a = 15.5 and d = 4.65 put the front's top left at about (-10.1, -5.4).
  const double x0 = -(a + d) * 0.5, y0 = -(a + d) * 0.5 + d;  // front face's top left
  const double front[4][2] = {{x0, y0}, {x0 + a, y0}, {x0 + a, y0 + a}, {x0, y0 + a}};
  const double top[4][2] = {{x0, y0}, {x0 + d, y0 - d}, {x0 + a + d, y0 - d}, {x0 + a, y0}};
  const double side[4][2] = {
      {x0 + a, y0}, {x0 + a + d, y0 - d}, {x0 + a + d, y0 + a - d}, {x0 + a, y0 + a}};
  SugarFace(cr, top, Rgb(255, 255, 255), Rgb(240, 242, 252), 1234);
  SugarFace(cr, side, Rgb(200, 205, 235), Rgb(165, 170, 212), 1235);
  SugarFace(cr, front, Rgb(250, 250, 255), Rgb(214, 218, 240), 1236);
  // outline with the inner edges
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x0 + d, y0 - d);
  cairo_line_to(cr, x0 + a + d, y0 - d);
  cairo_line_to(cr, x0 + a + d, y0 + a - d);
  cairo_line_to(cr, x0 + a, y0 + a);
  cairo_line_to(cr, x0, y0 + a);
  cairo_close_path(cr);
  StrokeInk(cr, 1.4);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x0 + a, y0);
  cairo_line_to(cr, x0 + a + d, y0 - d);
  cairo_move_to(cr, x0 + a, y0);
  cairo_line_to(cr, x0 + a, y0 + a);
  SetColour(cr, kInk, 0.7);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // the cross face on the front
  const double cx = x0 + a * 0.5, cy = y0 + a * 0.5;
  // The squint outweighs the growth of the cube: the eye's half-height drops from about 3.0 at
  // frame 0 to 2.0 at frame 9 although the face is larger. The small constants added below keep
  // the eyes from closing.
  const double squint = 1.0 - 0.55 * swell;
  for (int e = -1; e <= 1; e += 2) {
    const double ex = cx + e * a * 0.22, ey = cy - a * 0.08;
    EllipsePath(cr, ex, ey, a * 0.15, a * 0.17 * squint + 0.4);
    SetColour(cr, Rgb(255, 255, 255));
    cairo_fill_preserve(cr);
    StrokeInk(cr, 0.9);
    // The pupil is shifted toward the nose, by the opposite sign of the eye's own offset.
    EllipsePath(cr, ex - e * a * 0.04, ey + a * 0.02, a * 0.07, a * 0.08 * squint + 0.3);
    SetColour(cr, kInk);
    cairo_fill(cr);
    // brows slanting down toward the nose
    cairo_move_to(cr, ex + e * a * 0.2, ey - a * 0.27);
    cairo_line_to(cr, ex - e * a * 0.16, ey - a * 0.13);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    // The round cap stays set until the final restore, so the tooth lines and scratch marks get it
    // as well.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // gritted teeth
  const double mw = a * 0.44, mh = a * (0.12 + 0.06 * swell), my = cy + a * 0.24;
  RoundedRectPath(cr, cx - mw * 0.5, my - mh * 0.5, mw, mh, mh * 0.4);
  SetColour(cr, Rgb(255, 255, 245));
  cairo_fill_preserve(cr);
  StrokeInk(cr, 0.9);
  cairo_move_to(cr, cx - mw * 0.5, my);
  cairo_line_to(cr, cx + mw * 0.5, my);
  // Three uprights and the middle line divide the mouth into two rows of four teeth.
  for (int k = 1; k < 4; ++k) {
    cairo_move_to(cr, cx - mw * 0.5 + mw * k / 4, my - mh * 0.5);
    cairo_line_to(cr, cx - mw * 0.5 + mw * k / 4, my + mh * 0.5);
  }
  SetColour(cr, kInk, 0.8);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  // itchy red scratch marks while it is swollen
  if (swell > 0.45) {
    for (int k = 0; k < 3; ++k) {
      const double sx = cx + a * (k == 1 ? 0.38 : -0.4), sy = cy + a * (0.05 + 0.1 * k);
      cairo_move_to(cr, sx - 1.2, sy - 1.0);
      cairo_line_to(cr, sx + 1.2, sy + 0.4);
    }
    SetColour(cr, Rgb(235, 70, 90), std::min(1.0, (swell - 0.45) * 3));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A handle seen turning round a cup: (x, depth) from the angle.
void DrawCupHandle(cairo_t* cr, double bodyHalf, double angle, double top, double bottom,
                   const Colour& c) {
  // The cosine alone places the handle: right at 0, left at pi. reach carries the same sign, so
  // the loop bulges away from the cup on either side and flattens to a line when it points at or
  // away from the viewer. Which side of the cup it passes is left to the caller's drawing order.
  const double x = std::cos(angle) * bodyHalf;
  const double reach = std::cos(angle) * 3.6;
  cairo_move_to(cr, x, top);
  cairo_curve_to(cr, x + reach * 1.4, top - 1, x + reach * 1.4, bottom + 1, x * 0.9, bottom);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 4.2);
  cairo_stroke_preserve(cr);
  SetColour(cr, c);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

void DrawTeacup(cairo_t* cr, int frame) {
  const double angle = frame * 2 * kPi / kTeacupFrames;
  // A negative sine means the far side. The handle is then drawn first and covered by the bowl;
  // otherwise it is drawn last, over bowl and rim. Frame 9 (270 degrees) is behind, frame 3 (90
  // degrees) in front.
  const bool handleBehind = std::sin(angle) < 0;
  const double top = -6.0, bottom = 8.0, half = 11.0;
  const Colour cupColour = Rgb(255, 200, 215);
  if (handleBehind) DrawCupHandle(cr, half * 0.85, angle, top + 2, bottom - 4, cupColour);
  // the saucer under it
  EllipsePath(cr, 0, bottom + 1.5, 14, 3.2);
  FillVertical(cr, kPorcelain, Rgb(180, 185, 210), bottom - 1.5, bottom + 4.5);
  StrokeInk(cr, 1.1);
  // the bowl
  cairo_move_to(cr, -half, top);
  cairo_curve_to(cr, -half, bottom - 1, -5, bottom + 1, 0, bottom + 1);
  cairo_curve_to(cr, 5, bottom + 1, half, bottom - 1, half, top);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(-half, 0, half, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.9, 0.93);
  cairo_pattern_add_color_stop_rgb(p, 0.35, cupColour.r, cupColour.g, cupColour.b);
  const Colour shade = Darker(cupColour, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 1, shade.r, shade.g, shade.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  StrokeInk(cr, 1.3);
  // flowers on the turning front
  for (int k = 0; k < 4; ++k) {
    // The four flowers sit midway between the quarter turns counted from the handle, so they
    // travel round with it.
    const double a = angle + kPi / 4 + k * kPi / 2;
    // Drops flowers at the back and those too close to the edge to show. At frame 0 the ones at 45
    // and 135 degrees remain, at x about 6.1 and -6.1, each narrowed to a half-width of 1.3.
    if (std::sin(a) < 0.15) continue;
    const double x = std::cos(a) * half * 0.78;
    const double rx = 1.9 * std::sin(a);
    EllipsePath(cr, x, 1.5, rx, 1.9);
    SetColour(cr, Rgb(225, 60, 110));
    cairo_fill(cr);
    EllipsePath(cr, x, 1.5, rx * 0.4, 0.7);
    SetColour(cr, Rgb(255, 230, 90));
    cairo_fill(cr);
  }
  // the rim and the tea
  EllipsePath(cr, 0, top, half, 3.0);
  SetColour(cr, Rgb(250, 240, 244));
  cairo_fill_preserve(cr);
  StrokeInk(cr, 1.2);
  EllipsePath(cr, 0, top + 0.4, half - 2.2, 2.0);
  FillVertical(cr, Rgb(150, 80, 40), Rgb(200, 120, 60), top - 2, top + 2.4);
  // The gradient fill kept the tea's ellipse, which must not still be on the path when the
  // highlight is drawn.
  cairo_new_path(cr);
  Highlight(cr, -3, top, 3, 0.8, 0.6);
  if (!handleBehind) DrawCupHandle(cr, half * 0.85, angle, top + 2, bottom - 4, cupColour);
}

// The cut face of an English muffin with its nooks and crannies: an ellipse around
// y = 0 of half-width halfWidth and half-height depth.
void DrawMuffinFace(cairo_t* cr, double halfWidth, double depth, int frame) {
  EllipsePath(cr, 0, 0, halfWidth, depth);
  FillVertical(cr, Rgb(255, 244, 210), Rgb(238, 214, 160), -depth, depth);
  cairo_new_path(cr);
  // The fixed seed keeps the holes in place from frame to frame; only their size changes.
  Rng rng(77);
  for (int i = 0; i < 11; ++i) {
    // The limits keep hole centres within the ellipse: at the extreme corner 0.8 and 0.6 give 0.64
    // + 0.36 = 1, exactly on its edge.
    const double u = rng.Range(-0.8, 0.8), v = rng.Range(-0.6, 0.6);
    // Each hole swells and shrinks by a quarter, twice per 15 frames, and the added i puts
    // neighbours out of step.
    const double wob = 1.0 + 0.25 * std::sin(frame * 2 * kPi / kMuffinFrames * 2 + i);
    EllipsePath(cr, u * halfWidth, v * depth, 1.2 * wob, 0.7 * wob);
    SetColour(cr, Rgb(200, 160, 100));
    cairo_fill(cr);
  }
}

// A half of an English muffin: the upper half a crusty dome with the cut face below
// it, the lower half the cut face on a crusty base. Both breathe over their 15 frames.
void DrawMuffinHalf(cairo_t* cr, bool upper, int frame) {
  const double phase = frame * 2 * kPi / kMuffinFrames;
  // Width and height move against each other: at the peak the half is 5 percent wider and 7
  // percent flatter.
  const double sx = 1.0 + 0.05 * std::sin(phase), sy = 1.0 - 0.07 * std::sin(phase);
  cairo_save(cr);
  cairo_scale(cr, sx, sy);
  const double hw = 13.5;
  auto crumbs = [&](uint64_t seed, int count, double y0, double y1) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
      const double x = rng.Range(-hw + 3, hw - 3), y = rng.Range(y0, y1);
      EllipsePath(cr, x, y, 0.7, 0.6);
      cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.9);
      cairo_fill(cr);
    }
  };
  if (upper) {
    // Moves the origin to the cut face, because DrawMuffinFace always draws around y = 0. The
    // lower half does the same with its own offset.
    cairo_translate(cr, 0, 5);
    cairo_move_to(cr, -hw, 0);
    // A curve whose two control points are both at -17 rises to three quarters of that, so the
    // dome's top is at -12.75.
    cairo_curve_to(cr, -hw, -17, hw, -17, hw, 0);
    cairo_close_path(cr);
    FillShaded(cr, kCrust, -3, -7, 15);
    StrokeInk(cr, 1.3);
    crumbs(31, 14, -10, -2);
    // eyes under cross brows
    const double blink = (frame == 7) ? 0.25 : 1.0;
    for (int e = -1; e <= 1; e += 2) {
      EllipsePath(cr, e * 4.2, -6, 2.8, 3.0 * blink);
      SetColour(cr, Rgb(255, 255, 255));
      cairo_fill_preserve(cr);
      StrokeInk(cr, 0.9);
      EllipsePath(cr, e * 4.2 + 0.8, -5.6, 1.3, 1.4 * blink);
      SetColour(cr, kInk);
      cairo_fill(cr);
    }
    cairo_move_to(cr, -7.5, -10.5);
    cairo_line_to(cr, -2.2, -9);
    cairo_move_to(cr, 7.5, -10.5);
    cairo_line_to(cr, 2.2, -9);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    DrawMuffinFace(cr, hw, 2.8, frame);
    // DrawMuffinFace leaves no path behind, so the ellipse is built again for its outline. Drawing
    // it after the crust hides the crust's straight edge.
    EllipsePath(cr, 0, 0, hw, 2.8);
    StrokeInk(cr, 1.1);
  } else {
    cairo_translate(cr, 0, -3);
    cairo_move_to(cr, -hw, 0);
    cairo_line_to(cr, -hw, 5);
    cairo_curve_to(cr, -hw, 11, hw, 11, hw, 5);
    cairo_line_to(cr, hw, 0);
    cairo_close_path(cr);
    FillShaded(cr, kCrust, -2, 3, 15);
    StrokeInk(cr, 1.3);
    crumbs(41, 10, 3, 8);
    DrawMuffinFace(cr, hw, 3.6, frame);
    EllipsePath(cr, 0, 0, hw, 3.6);
    StrokeInk(cr, 1.1);
    // a toothy grin in the cut face
    const double open = 1.0 + 1.2 * (0.5 + 0.5 * std::sin(phase));
    cairo_move_to(cr, -6, -0.8);
    cairo_curve_to(cr, -3.5, open + 1.2, 3.5, open + 1.2, 6, -0.8);
    cairo_close_path(cr);
    SetColour(cr, Rgb(130, 40, 50));
    cairo_fill_preserve(cr);
    StrokeInk(cr, 0.9);
    for (int tooth = -1; tooth <= 1; tooth += 2) {
      cairo_rectangle(cr, tooth * 2.2 - 1, -0.5, 2, 1.6);
      SetColour(cr, Rgb(255, 255, 245));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void DrawPoppingMuffin(cairo_t* cr, int frame) {
  // The halves move apart evenly, each by 0 at frame 0 up to 3.15 at frame 7.
  const double gap = frame * 0.45;
  cairo_save(cr);
  cairo_rotate(cr, std::sin(frame * 0.9) * 0.12);
  cairo_scale(cr, 0.86, 0.86);
  cairo_save(cr);
  // These offsets cancel most of the shifts inside DrawMuffinHalf. At frame 0 the lower cut face
  // lands at -3 + 4.5 = 1.5 and the upper at 5 - 3 = 2, so the muffin starts closed. The upper
  // half is drawn second and lies on top.
  cairo_translate(cr, 0, gap + 4.5);
  DrawMuffinHalf(cr, false, frame);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, -gap - 3.0);
  DrawMuffinHalf(cr, true, frame);
  cairo_restore(cr);
  cairo_restore(cr);
}

// Ball pick-up with a label, or a cluster of balls.
void DrawBall(cairo_t* cr, double cx, double cy, double r, const Colour& c) {
  EllipsePath(cr, cx, cy, r, r);
  FillShadedInk(cr, c, cx, cy, r, 1.2);
  Highlight(cr, cx - r * 0.35, cy - r * 0.4, r * 0.4, r * 0.28, 0.9);
}

void DrawLabelledBall(cairo_t* cr, const GameFont& font, const Colour& c, const char* label) {
  DrawBall(cr, 0, 0, 13, c);
  UseFont(cr, font, 15);
  CentredTextPath(cr, label, 0.3, 5.2);
  SetColour(cr, kInk);
  // Half of this stroke falls outside the letters. The white fill comes second and covers the
  // inner half, so the letters keep their full weight with a rim of 1.5.
  cairo_set_line_width(cr, 3.0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

// The shield can; the golden variant has a red crest.
void DrawCan(cairo_t* cr, const Colour& body, bool golden) {
  const double hw = 9, top = -10.5, bottom = 10;
  cairo_move_to(cr, -hw, top);
  cairo_line_to(cr, -hw, bottom);
  cairo_curve_to(cr, -hw, bottom + 3, hw, bottom + 3, hw, bottom);
  cairo_line_to(cr, hw, top);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(-hw, 0, hw, 0);
  // The brightest stop sits at 0.3 rather than in the middle, which makes the flat shape read as a
  // cylinder lit from the left.
  const Colour hi = Lighter(body, 0.5), lo = Darker(body, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, body.r, body.g, body.b);
  cairo_pattern_add_color_stop_rgb(p, 0.3, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  StrokeInk(cr, 1.3);
  // label band with a shield crest
  cairo_rectangle(cr, -hw + 0.7, -5.5, 2 * hw - 1.4, 11);
  SetColour(cr, Rgb(255, 250, 235));
  cairo_fill(cr);
  cairo_move_to(cr, -4, -4);
  cairo_line_to(cr, 4, -4);
  cairo_curve_to(cr, 4, 1, 2, 3.2, 0, 4.5);
  cairo_curve_to(cr, -2, 3.2, -4, 1, -4, -4);
  cairo_close_path(cr);
  FillShaded(cr, golden ? Rgb(235, 70, 70) : Rgb(60, 110, 220), 0, 0, 5);
  StrokeInk(cr, 0.9);
  // the lid
  EllipsePath(cr, 0, top, hw, 3);
  FillVertical(cr, Rgb(235, 238, 245), Rgb(160, 165, 185), top - 3, top + 3);
  StrokeInk(cr, 1.2);
  EllipsePath(cr, 0, top, hw - 2.5, 1.6);
  SetColour(cr, kInk, 0.35);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void DrawPickup(cairo_t* cr, const GameFont& font, int kind) {
  // The glow is painted first so that it lies behind whichever symbol follows.
  DrawGoodieGlow(cr, 15.5);
  switch (kind) {
    case 0: DrawLabelledBall(cr, font, Rgb(70, 200, 90), "x2"); break;
    case 1: DrawLabelledBall(cr, font, Rgb(60, 140, 240), "x3"); break;
    case 2: DrawLabelledBall(cr, font, Rgb(200, 70, 220), "x5"); break;
    case 3:  // three balls fanning out: the spread shot
      // The three stems start at one point; the balls painted afterwards cover their ends, with
      // the middle ball over the side ones.
      for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, 0, 9);
        cairo_line_to(cr, k * 8.0, -3.5);
      }
      SetColour(cr, kInk);
      cairo_set_line_width(cr, 2.6);
      cairo_stroke_preserve(cr);
      cairo_set_source_rgb(cr, 1, 0.9, 0.6);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      DrawBall(cr, -8.5, -3.5, 5.2, Rgb(255, 170, 40));
      DrawBall(cr, 8.5, -3.5, 5.2, Rgb(255, 170, 40));
      DrawBall(cr, 0, -6.5, 5.6, Rgb(255, 205, 60));
      DrawBall(cr, 0, 8.5, 3.6, Rgb(255, 240, 200));
      break;
    case 4:  // a chain of balls: rapid fire
      cairo_move_to(cr, -10, 10);
      cairo_line_to(cr, 10, -10);
      SetColour(cr, kInk);
      cairo_set_line_width(cr, 2.4);
      cairo_stroke(cr);
      for (int i = 0; i < 4; ++i) {
        // Runs from 0 to 1 over the four balls, moving them from the lower left to the upper right
        // while the radius grows from 4.2 to 4.7.
        const double t = i / 3.0;
        DrawBall(cr, -9.5 + 19 * t, 9.5 - 19 * t, 4.2 + 0.5 * t, Rgb(255, 90, 80));
      }
      break;
    case 5: DrawCan(cr, Rgb(60, 170, 230), false); break;
    // Every kind other than 0 to 5 ends up as the golden can; the sheet uses 6 for it.
    default: DrawCan(cr, Rgb(240, 180, 40), true); break;
  }
}

}  // namespace

// The glow every goodie sits in: a soft warm halo with four glints, so pick-ups read
// as something to fly into rather than something to shoot.
void DrawGoodieGlow(cairo_t* cr, double radius) {
  // The alpha falls to zero exactly at the radius, so the disc filled below shows no hard edge.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 1.0, 0.85, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 0.55, 0.75, 1.0, 0.7, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 1.0, 0.65, 0.0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, radius, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Each row is x and y as fractions of the radius, then a size factor. Positions follow the
  // radius but star sizes do not: at radius 15.5 the first glint is at about (-10.6, -9.1) with
  // tips 2.6 long.
  const double glints[4][3] = {
      {-0.72, -0.62, 1.0}, {0.78, -0.5, 0.7}, {0.7, 0.72, 0.85}, {-0.75, 0.66, 0.6}};
  for (const auto& g : glints) {
    StarPath(cr, g[0] * radius * 0.95, g[1] * radius * 0.95, 4, 2.6 * g[2], 0.7 * g[2], 0);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.95);
    cairo_fill(cr);
  }
}

void DrawPuffCloud(cairo_t* cr, double radius, double alpha) {
  // Each row is a blob's centre and radius as fractions of the cloud's radius. The widest reach is
  // 0.45 + 0.45 = 0.9, so a cloud of radius 14 extends 13.6 sideways with its rim.
  const double blobs[6][3] = {{0, 0.05, 0.62},     {-0.45, 0.2, 0.42}, {0.45, 0.18, 0.45},
                              {-0.2, -0.35, 0.45}, {0.25, -0.3, 0.42}, {0, 0.4, 0.4}};
  // The first pass paints the cloud 1 larger in grey, and the second covers all but that rim. Each
  // pass gathers its six blobs before a single fill, so with a partial alpha the overlaps do not
  // build up.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& b : blobs) {
      EllipsePath(cr, b[0] * radius, b[1] * radius, b[2] * radius + (pass == 0 ? 1.0 : 0),
                  b[2] * radius + (pass == 0 ? 1.0 : 0));
    }
    if (pass == 0) {
      cairo_set_source_rgba(cr, 0.62, 0.64, 0.75, alpha);
      cairo_fill(cr);
    } else {
      cairo_pattern_t* p =
          cairo_pattern_create_radial(-radius * 0.3, -radius * 0.4, 0, 0, 0, radius * 1.1);
      cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
      cairo_pattern_add_color_stop_rgba(p, 1, 0.82, 0.84, 0.92, alpha);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
  }
}

// A balloon whisk along the local up axis, the wire loops in front, its stem behind.
void DrawWhisk(cairo_t* cr, double length, double width, double spinPhase) {
  // Up is negative y. A length of 24 puts the tip at -12, the neck at 2.88 and the stem's end at
  // 12.
  const double tip = -length * 0.5, neck = length * 0.12, end = length * 0.5;
  // stem
  cairo_move_to(cr, 0, neck);
  cairo_line_to(cr, 0, end);
  SetColour(cr, kInk);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width * 0.42 + 2);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(-width * 0.2, 0, width * 0.2, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.55, 0.5);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.75, 0.15, 0.2);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, width * 0.42);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  // wire loops, back ones first
  constexpr int kWires = 3;
  for (int pass = 0; pass < 2; ++pass) {
    for (int k = 0; k < kWires; ++k) {
      const double a = spinPhase + k * kPi / kWires;
      // A wire loop turning about the handle is seen with its width scaled by the cosine. A loop
      // at 0 degrees is widest and one at 90 is a single line.
      const double w = width * 0.5 * std::cos(a);
      // The sine tells near from far, and far wires are drawn first in a duller grey. With
      // spinPhase at 90 degrees the wires stand at 90, 150 and 210, and only the last is behind.
      const bool front = std::sin(a) >= 0;
      if ((pass == 1) != front) continue;
      cairo_move_to(cr, 0, neck);
      cairo_curve_to(cr, w * 1.5, neck - length * 0.15, w * 1.3, tip, 0, tip);
      cairo_curve_to(cr, -w * 1.3, tip, -w * 1.5, neck - length * 0.15, 0, neck);
      SetColour(cr, kInk);
      cairo_set_line_width(cr, 2.0 + width * 0.1);
      cairo_stroke_preserve(cr);
      const double level = front ? 0.95 : 0.7;
      cairo_set_source_rgb(cr, level, level, level + 0.05);
      cairo_set_line_width(cr, width * 0.13);
      cairo_stroke(cr);
    }
  }
  // collar
  EllipsePath(cr, 0, neck, width * 0.26, width * 0.14);
  FillShadedInk(cr, Rgb(200, 205, 220), 0, neck, width * 0.3, 0.9);
}

void DrawSprites32(Canvas& canvas, const GameFont& font) {
  cairo_t* cr = canvas.cr();
  for (int f = 0; f < kRingFrames; ++f) {
    // BeginCell saves the context and EndCell restores it, so the calls must stay paired; an
    // unmatched one would carry a cell's clip and origin into the next.
    BeginCell(cr, kGrid, kMoleculeFirst + f);
    DrawMolecule(cr, f);
    EndCell(cr);
    BeginCell(cr, kGrid, kRedRingFirst + f);
    DrawSpinningRing(cr, kRingRed, f);
    EndCell(cr);
    BeginCell(cr, kGrid, kGreenRingFirst + f);
    DrawSpinningRing(cr, kRingGreen, f);
    EndCell(cr);
    BeginCell(cr, kGrid, kBlueRingFirst + f);
    DrawSpinningRing(cr, kRingBlue, f);
    EndCell(cr);
    BeginCell(cr, kGrid, kAsteriskFirst + f);
    DrawAsterisk(cr, f, 3);
    EndCell(cr);
    BeginCell(cr, kGrid, kAsteriskBitAFirst + f);
    // The two fragment runs use the same spin as the whole asterisk, so cell f of each holds
    // exactly the arms of that colour from whole frame f.
    DrawAsterisk(cr, f, 1);
    EndCell(cr);
    BeginCell(cr, kGrid, kAsteriskBitBFirst + f);
    DrawAsterisk(cr, f, 2);
    EndCell(cr);
  }
  for (int f = 0; f < kSaucerFrames; ++f) {
    BeginCell(cr, kGrid, kSaucerFirst + f);
    DrawSaucer(cr, f);
    EndCell(cr);
  }
  for (int f = 0; f < kSugarCubeFrames; ++f) {
    BeginCell(cr, kGrid, kSugarCubeFirst + f);
    DrawSugarCube(cr, f);
    EndCell(cr);
  }
  for (int f = 0; f < kTeacupFrames; ++f) {
    BeginCell(cr, kGrid, kTeacupFirst + f);
    DrawTeacup(cr, f);
    EndCell(cr);
  }
  for (int f = 0; f < kMuffinFrames; ++f) {
    BeginCell(cr, kGrid, kMuffinUpperFirst + f);
    DrawMuffinHalf(cr, true, f);
    EndCell(cr);
    BeginCell(cr, kGrid, kMuffinLowerFirst + f);
    DrawMuffinHalf(cr, false, f);
    EndCell(cr);
  }
  for (int f = 0; f < kPoppingMuffinFrames; ++f) {
    BeginCell(cr, kGrid, kPoppingMuffinFirst + f);
    DrawPoppingMuffin(cr, f);
    EndCell(cr);
  }
  for (int f = 0; f < kPuffFrames; ++f) {
    BeginCell(cr, kGrid, kPuffFirst + f);
    // The three puffs grow through radii 8, 11 and 14, fully opaque.
    DrawPuffCloud(cr, 8.0 + f * 3.0, 1.0);
    EndCell(cr);
  }
  for (int facing = 0; facing < kBeaterFacings; ++facing) {
    for (int phase = 0; phase < kBeaterPhases; ++phase) {
      // The phases of one facing lie side by side: facing 2, phase 1 is 173 + 2 * 3 + 1 = 180.
      BeginCell(cr, kGrid, kBeaterFirst + facing * kBeaterPhases + phase);
      // The whisk is drawn pointing up, so facing 4 is upright, 6 points right, 2 left and 0 down,
      // in clockwise steps of 45 degrees.
      cairo_rotate(cr, (facing - 4) * kPi / 4);
      // The phases are 0, 20 and 40 degrees. Wires are 60 degrees apart, so a fourth step would
      // bring back the loops of the first.
      DrawWhisk(cr, 24, 13, phase * (kPi / 3) / kBeaterPhases);
      EndCell(cr);
    }
  }
  // The count has to match the kinds DrawPickup tells apart, six cases and the default; they fill
  // cells 197 to 203.
  for (int kind = 0; kind < 7; ++kind) {
    BeginCell(cr, kGrid, kPickupFirst + kind);
    DrawPickup(cr, font, kind);
    EndCell(cr);
  }
}
