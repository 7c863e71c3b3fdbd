/*
 * Owns the drawing surfaces and turns their pixels into PNG files. WriteCanvasPng takes a canvas
 * through the whole path: CanvasToRgba undoes cairo's premultiplied alpha, the pixels are narrowed
 * to the channels of the layout, and WritePng passes them to libpng. ChannelCount has to agree
 * with the order in which the channels are packed, because buffer size and row offsets are both
 * computed from it. The writers report a failure they detect on stderr and return false.
 */
#include "tools/assetgen/image_io.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

int ChannelCount(PngLayout layout) {
  switch (layout) {
    case PngLayout::Grey: return 1;
    case PngLayout::GreyAlpha: return 2;
    case PngLayout::Rgb: return 3;
    case PngLayout::Rgba: return 4;
  }
  // Reached only by a value outside the enumerators.
  return 4;
}

std::vector<uint8_t> CanvasToRgba(const Canvas& canvas) {
  cairo_surface_flush(canvas.surface());
  const uint8_t* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  std::vector<uint8_t> out(static_cast<size_t>(canvas.width()) * canvas.height() * 4);
  for (int y = 0; y < canvas.height(); ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < canvas.width(); ++x) {
      // cairo keeps ARGB32 as one native-endian 32-bit word, so shifting the word, rather than
      // picking bytes, works on either byte order.
      const uint32_t p = row[x];
      const int a = (p >> 24) & 0xFF;
      int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (a == 0) {
        r = g = b = 0;
      } else if (a < 255) {
        // Divides the alpha back out, with a / 2 added to round. Red 64 at alpha 128 gives (16320
        // + 64) / 128 = 128. Alpha 0 is handled above, as it would divide by zero.
        r = std::min(255, (r * 255 + a / 2) / a);
        g = std::min(255, (g * 255 + a / 2) / a);
        b = std::min(255, (b * 255 + a / 2) / a);
      }
      uint8_t* o = &out[(static_cast<size_t>(y) * canvas.width() + x) * 4];
      o[0] = static_cast<uint8_t>(r);
      o[1] = static_cast<uint8_t>(g);
      o[2] = static_cast<uint8_t>(b);
      o[3] = static_cast<uint8_t>(a);
    }
  }
  return out;
}

bool WritePng(const std::string& path, int width, int height, PngLayout layout,
              const std::vector<uint8_t>& pixels) {
  const int channels = ChannelCount(layout);
  // Checked before the file is opened, so a mismatch leaves an existing file untouched and no row
  // is read past the buffer.
  if (pixels.size() != static_cast<size_t>(width) * height * channels) {
    std::fprintf(stderr, "%s: pixel buffer has the wrong size\n", path.c_str());
    return false;
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back to this setjmp, which then returns nonzero and runs the
  // cleanup. Create no object with a destructor between here and the end of writing, and don't
  // reassign png, info or file there: the jump skips destructors and may lose changed locals.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    std::fprintf(stderr, "libpng failed on %s\n", path.c_str());
    return false;
  }
  png_init_io(png, file);
  int colourType = PNG_COLOR_TYPE_RGBA;
  switch (layout) {
    case PngLayout::Grey: colourType = PNG_COLOR_TYPE_GRAY; break;
    case PngLayout::GreyAlpha: colourType = PNG_COLOR_TYPE_GRAY_ALPHA; break;
    case PngLayout::Rgb: colourType = PNG_COLOR_TYPE_RGB; break;
    case PngLayout::Rgba: colourType = PNG_COLOR_TYPE_RGBA; break;
  }
  png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, &pixels[static_cast<size_t>(y) * width * channels]);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  return true;
}

bool WriteCanvasPng(const std::string& path, const Canvas& canvas, PngLayout layout) {
  const std::vector<uint8_t> rgba = CanvasToRgba(canvas);
  const int channels = ChannelCount(layout);
  const size_t count = static_cast<size_t>(canvas.width()) * canvas.height();
  std::vector<uint8_t> out(count * channels);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = &rgba[i * 4];
    // The weights add up to 1000 and the 500 rounds to nearest: pure green gives (149685 + 500) /
    // 1000 = 150.
    const int grey = (p[0] * 299 + p[1] * 587 + p[2] * 114 + 500) / 1000;
    uint8_t* o = &out[i * channels];
    switch (layout) {
      case PngLayout::Grey: o[0] = static_cast<uint8_t>(grey); break;
      case PngLayout::GreyAlpha:
        o[0] = p[3] ? static_cast<uint8_t>(grey) : 0;
        o[1] = p[3];
        break;
      // Alpha is dropped without blending, so a half-transparent white pixel is stored as full
      // white. Canvases for this layout should be painted opaque.
      case PngLayout::Rgb:
        o[0] = p[0];
        o[1] = p[1];
        o[2] = p[2];
        break;
      case PngLayout::Rgba:
        o[0] = p[0];
        o[1] = p[1];
        o[2] = p[2];
        o[3] = p[3];
        break;
    }
  }
  return WritePng(path, canvas.width(), canvas.height(), layout, out);
}
