// PNG_RADAR (the shaded radar disc) and PNG_CLOUDS (a seamless cloud backdrop).

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/art.h"
#include "tools/assetgen/paint.h"

namespace {

// Gradient noise on a lattice that repeats every periodX by periodY cells, so the
// image it fills tiles without a seam.
class PeriodicNoise {
 public:
  PeriodicNoise(int periodX, int periodY, uint64_t seed)
      : periodX_(periodX), periodY_(periodY), angles_(periodX * periodY) {
    Rng rng(seed);
    for (double& a : angles_) a = rng.Range(0, 2 * kPi);
  }
  // u, v in lattice cells; the result lies roughly in -0.7..0.7.
  double At(double u, double v) const {
    const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
    const double fx = u - x0, fy = v - y0;
    const double a = Dot(x0, y0, fx, fy), b = Dot(x0 + 1, y0, fx - 1, fy);
    const double c = Dot(x0, y0 + 1, fx, fy - 1), d = Dot(x0 + 1, y0 + 1, fx - 1, fy - 1);
    const double sx = Smooth(fx), sy = Smooth(fy);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
  }

 private:
  static double Smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
  double Dot(int x, int y, double dx, double dy) const {
    x = ((x % periodX_) + periodX_) % periodX_;
    y = ((y % periodY_) + periodY_) % periodY_;
    const double a = angles_[y * periodX_ + x];
    return std::cos(a) * dx + std::sin(a) * dy;
  }
  int periodX_, periodY_;
  std::vector<double> angles_;
};

}  // namespace

void DrawRadar(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  const double c = canvas.width() * 0.5;
  const double r = c - 1.5;
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.35, 0.35, 0.35, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 0.8, 0.6, 0.6, 0.6, 0.7);
  cairo_pattern_add_color_stop_rgba(p, 0.96, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.8, 0.8, 0.8, 0.9);
  cairo_set_source(cr, p);
  cairo_arc(cr, c, c, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // range rings and cross hairs
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_set_line_width(cr, 1.5);
  for (double k : {0.33, 0.66}) {
    cairo_arc(cr, c, c, r * k, 0, 2 * kPi);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, c - r + 4, c);
  cairo_line_to(cr, c + r - 4, c);
  cairo_move_to(cr, c, c - r + 4);
  cairo_line_to(cr, c, c + r - 4);
  cairo_stroke(cr);
  // a gleam at the upper left
  cairo_arc(cr, c, c, r * 0.85, kPi * 1.1, kPi * 1.4);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void DrawClouds(Canvas& canvas) {
  const int w = canvas.width(), h = canvas.height();
  // octaves of noise whose periods divide the image exactly
  // The image is twice as wide as tall, so each lattice is too.
  constexpr int kOctaves = 6;
  const PeriodicNoise octaves[kOctaves] = {{4, 2, 11},   {8, 4, 12},   {16, 8, 13},
                                           {32, 16, 14}, {64, 32, 15}, {128, 64, 16}};
  const double weights[kOctaves] = {1.0, 0.5, 0.25, 0.125, 0.0625, 0.03};
  const PeriodicNoise tint(2, 1, 99);
  cairo_surface_t* s = canvas.surface();
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      double n = 0;
      for (int o = 0; o < kOctaves; ++o) {
        const int period = 4 << o;
        n += weights[o] * octaves[o].At(x * period / double(w), y * (period / 2) / double(h));
      }
      const double cloud = std::clamp((n + 0.05) * 1.9, 0.0, 1.0);
      const double t = std::clamp(tint.At(x * 2.0 / w, y * 1.0 / h) * 1.4 + 0.5, 0.0, 1.0);
      // deep blue sky, violet in places, soft white clouds
      const Colour sky = Mix(Rgb(30, 50, 120), Rgb(100, 50, 130), t);
      const Colour c = Mix(sky, Rgb(240, 236, 255), cloud * cloud * (3 - 2 * cloud));
      const auto byte = [](double v) {
        return static_cast<uint32_t>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0));
      };
      row[x] = 0xFF000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
    }
  }
  cairo_surface_mark_dirty(s);
}
