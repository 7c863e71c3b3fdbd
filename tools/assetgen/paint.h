#pragma once
// Drawing helpers shared by every sheet: colours, the outline ink, shaded shapes and
// the placement of a drawing inside one cell of a sheet.

#include <cairo.h>

#include <cstdint>

constexpr double kPi = 3.14159265358979323846;

struct Colour {
  double r, g, b, a = 1.0;
};

// Dark violet ink for outlines; never pure black, since the pixel shatter treats
// black pixels as empty.
constexpr Colour kInk{30 / 255.0, 25 / 255.0, 40 / 255.0};

Colour Mix(const Colour& a, const Colour& b, double t);
Colour Lighter(const Colour& c, double amount);  // toward white
Colour Darker(const Colour& c, double amount);   // toward the ink
Colour Rgb(int r, int g, int b, double a = 1.0);

void SetColour(cairo_t* cr, const Colour& c);
void SetColour(cairo_t* cr, const Colour& c, double alpha);

// Geometry of a sheet of equal square cells.
struct SheetGrid {
  int cellSize;
  int cellsPerRow;
};

constexpr double kCellMarginPixels = 1.5;

// Saves the state, clips to cell `index` of the grid and moves the origin to the
// cell's centre; EndCell restores.
void BeginCell(cairo_t* cr, const SheetGrid& grid, int index);
void EndCell(cairo_t* cr);

// Fills the current path with a radial shade: light from the upper left over `base`,
// dark toward the rim of a circle of radius r around (cx, cy). Keeps the path.
void FillShaded(cairo_t* cr, const Colour& base, double cx, double cy, double r);
// Fills the current path with a vertical gradient from top to bottom. Keeps the path.
void FillVertical(cairo_t* cr, const Colour& top, const Colour& bottom, double y0, double y1);
// Strokes the current path with the outline ink at the given width, then clears it.
void StrokeInk(cairo_t* cr, double width);
// Fill (shaded) then ink outline of the current path.
void FillShadedInk(cairo_t* cr, const Colour& base, double cx, double cy, double r,
                   double inkWidth);

// A soft white highlight ellipse.
void Highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
// A star of `points` tips between radii inner and outer, first tip at `angle` radians
// (0 = up, clockwise).
void StarPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner,
              double angle);

// Deterministic random numbers for the generator (fixed seeds only).
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
  uint32_t Next();
  double Uniform();                    // 0..1
  double Range(double lo, double hi);  // lo..hi
 private:
  uint64_t state_;
};
