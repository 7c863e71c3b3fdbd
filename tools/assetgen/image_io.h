#pragma once
// Canvases to draw on and the PNG writer that stores them in the exact layout each
// image of the game asks for.

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

// How the pixels of an image are stored: 8 bits per channel, no palette, not interlaced.
enum class PngLayout { Grey, GreyAlpha, Rgb, Rgba };

// A cairo ARGB32 surface with its drawing context.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Un-premultiplied RGBA bytes of a canvas, rows top first.
std::vector<uint8_t> CanvasToRgba(const Canvas& canvas);

// Writes rows of interleaved 8-bit channels (1 grey, 2 grey+alpha, 3 RGB, 4 RGBA).
bool WritePng(const std::string& path, int width, int height, PngLayout layout,
              const std::vector<uint8_t>& pixels);

// Converts a canvas to the layout (grey from the luminance) and writes it.
bool WriteCanvasPng(const std::string& path, const Canvas& canvas, PngLayout layout);

// Number of channels of a layout.
int ChannelCount(PngLayout layout);
