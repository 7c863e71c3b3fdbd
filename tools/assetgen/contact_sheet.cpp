// docs/art.png: every image the generator made, on a dark background, each sheet with
// its cell numbers, so the art can be checked at a glance.

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/assetgen/art.h"
#include "tools/assetgen/contact_sheet.h"
#include "tools/assetgen/paint.h"

namespace {

// Two margins of 32 beside the widest sheets, which are 1024 pixels drawn at scale 2: 2048 + 64 =
// 2112.
constexpr int kSheetWidth = 2112;
constexpr int kMargin = 32;
constexpr int kTitleHeight = 30;

// One image to place. The file name, without ".png", doubles as the title above it; with cellSize
// 0 no grid is drawn and the two fields after it go unread.
struct SheetLayout {
  const char* file;
  double scale;
  int cellSize;   // 0 = not a sheet of cells
  int usedCells;  // cells to number
  int pitchY;     // vertical pitch when cells stack (the digit strip), else 0
};

// Writes text from (x, y) on its baseline, with a dark rim so it stays legible over light art. The
// rim is stroked before the fill, since its inner half would otherwise cover the letters.
void Label(cairo_t* cr, const GameFont& font, double x, double y, double size, const char* text,
           const Colour& colour) {
  UseFont(cr, font, size);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text);
  cairo_set_source_rgba(cr, 0.05, 0.05, 0.08, 0.9);
  cairo_set_line_width(cr, size * 0.25);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  SetColour(cr, colour);
  cairo_fill(cr);
}

// Draws one image at (x, y) with a checker behind it to show its transparency; returns
// its drawn height.
double PlaceImage(cairo_t* cr, const GameFont& font, const std::string& dataDir,
                  const SheetLayout& layout, double x, double y) {
  const std::string path = dataDir + "/" + layout.file + ".png";
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  // On a failed load cairo returns an error surface, not null, so the status has to be asked. The
  // image then takes no height and the caller carries on with the next.
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "contact sheet: cannot read %s\n", path.c_str());
    cairo_surface_destroy(image);
    return 0;
  }
  const int w = cairo_image_surface_get_width(image);
  const int h = cairo_image_surface_get_height(image);
  Label(cr, font, x, y + 20, 20, layout.file, Colour{1, 0.85, 0.3});
  y += kTitleHeight;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w * layout.scale, h * layout.scale);
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.23);
  cairo_fill(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, layout.scale, layout.scale);
  cairo_set_source_surface(cr, image, 0, 0);
  // The filter is a property of the source pattern just set, so this must follow
  // cairo_set_source_surface. Nearest keeps the enlarged pixels sharp.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  if (layout.cellSize > 0) {
    // Cells count left to right, then down. PNG_SPRITES48 is 1024 wide, so 1024 / 48 gives 21 per
    // row, and cell 172 is column 4 of row 8: at scale 2, 384 right and 768 down.
    const int perRow = layout.pitchY ? 1 : w / layout.cellSize;
    const int pitch = layout.pitchY ? layout.pitchY : layout.cellSize;
    const double s = layout.scale;
    for (int c = 0; c < layout.usedCells; ++c) {
      const double cx = x + (c % perRow) * layout.cellSize * s;
      const double cy = y + (c / perRow) * pitch * s;
      cairo_rectangle(cr, cx + 0.5, cy + 0.5, layout.cellSize * s - 1, pitch * s - 1);
      cairo_set_source_rgba(cr, 0.5, 0.55, 0.7, 0.35);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      char number[12];
      std::snprintf(number, sizeof number, "%d", c);
      Label(cr, font, cx + 2, cy + 10, 10, number, Colour{0.7, 1, 0.7});
    }
  }
  cairo_surface_destroy(image);
  return kTitleHeight + h * layout.scale;
}

}  // namespace

bool WriteContactSheet(const GameFont& font, const std::string& dataDir, const std::string& path) {
  const SheetLayout wide[] = {
      {"PNG_SPRITES32", 2.0, 32, 204, 0},
      {"PNG_SPRITES48", 2.0, 48, 173, 0},
      {"PNG_SPRITES64", 2.0, 64, 11, 0},
      {"PNG_TEAPOTS", 2.0, 64, 64, 0},
  };
  // the narrow images side by side, each at its own column
  const SheetLayout small[] = {
      {"PNG_SCORENUMBERS", 1.0, 60, 11, 60},
      {"PNG_COMIC52", 1.0, 0, 0, 0},
      {"PNG_RADAR", 1.0, 0, 0, 0},
  };
  const double smallColumns[] = {kMargin, 260, 560};
  const SheetLayout banners[] = {
      {"PNG_LOGO", 1.0, 0, 0, 0},
      {"PNG_COMPANY", 1.0, 0, 0, 0},
      {"PNG_CLOUDS", 1.0, 0, 0, 0},
  };
  // Sums the rows placed below, each a title, the drawn height and a gap of 16; the last is as
  // tall as the digit strip. The heights are fixed numbers, so a change to an image's size or
  // scale must be repeated here or the bottom is cut off.
  const int height = kMargin * 2 + (kTitleHeight + 512 + 16) + (kTitleHeight + 1024 + 16) +
                     (kTitleHeight + 128 + 16) + (kTitleHeight + 512 + 16) +
                     (kTitleHeight + 1024 + 16);
  Canvas canvas(kSheetWidth, height);
  cairo_t* cr = canvas.cr();
  cairo_set_source_rgb(cr, 0.09, 0.09, 0.13);
  cairo_paint(cr);
  double y = kMargin;
  for (const SheetLayout& layout : wide)
    y += PlaceImage(cr, font, dataDir, layout, kMargin, y) + 16;
  for (int i = 0; i < 3; ++i) PlaceImage(cr, font, dataDir, small[i], smallColumns[i], y);
  const double x = 760;
  double by = y;
  for (const SheetLayout& layout : banners) by += PlaceImage(cr, font, dataDir, layout, x, by) + 16;
  return WriteCanvasPng(path, canvas, PngLayout::Rgb);
}
