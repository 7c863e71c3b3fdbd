// The desktop icons: the player's teapot, nose up and under thrust, fitted into a
// square at each size the desktop asks for. The game's window shows the 64 px one.

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tools/assetgen/art.h"
#include "tools/assetgen/paint.h"

namespace {

// The pot climbs a little, so it reads as flying rather than standing on a shelf.
constexpr double kIconTiltRadians = -kPi / 12;
constexpr int kIconThrustLevel = 2;
// The clear border round the drawing, as a share of the icon's side.
constexpr double kIconMarginShare = 1.0 / 32;

void DrawIconTeapot(cairo_t* cr) {
  cairo_rotate(cr, kIconTiltRadians);
  DrawTeapotBody(cr, kIconThrustLevel);
}

struct InkBox {
  double x, y, width, height;
};

// Where the drawing puts ink at unit scale, so every size is fitted to the same box.
InkBox MeasureIconTeapot() {
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(recording);
  DrawIconTeapot(cr);
  cairo_destroy(cr);
  InkBox box{};
  cairo_recording_surface_ink_extents(recording, &box.x, &box.y, &box.width, &box.height);
  cairo_surface_destroy(recording);
  return box;
}

bool WriteIcon(const std::string& path, int sizePx, const InkBox& box) {
  Canvas canvas(sizePx, sizePx);
  cairo_t* cr = canvas.cr();
  const double room = sizePx * (1.0 - 2 * kIconMarginShare);
  const double scale = room / std::max(box.width, box.height);
  cairo_translate(cr, sizePx / 2.0, sizePx / 2.0);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -(box.x + box.width / 2), -(box.y + box.height / 2));
  DrawIconTeapot(cr);
  return WriteCanvasPng(path, canvas, PngLayout::Rgba);
}

}  // namespace

bool WriteIcons(const std::string& iconDir) {
  std::error_code error;
  std::filesystem::create_directories(iconDir, error);
  if (error) {
    std::fprintf(stderr, "cannot make %s: %s\n", iconDir.c_str(), error.message().c_str());
    return false;
  }
  const InkBox box = MeasureIconTeapot();
  bool ok = true;
  for (int sizePx : kIconSizesPx) {
    const std::string name = "vorplen-" + std::to_string(sizePx);
    const bool written = WriteIcon(iconDir + "/" + name + ".png", sizePx, box);
    if (written) std::printf("icons/%-12s %4d x %-4d\n", name.c_str(), sizePx, sizePx);
    ok &= written;
  }
  return ok;
}
