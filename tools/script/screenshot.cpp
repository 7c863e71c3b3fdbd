/*
 * Reads the current GL context's pixels into memory as 8-bit RGB and encodes them with libpng.
 * WriteScreenshot checks the size, reads the pixels and owns the file; EncodePng only writes to
 * it. A libpng error travels through PngFailure and a long jump back into EncodePng, then into the
 * script's error.
 */
#include "tools/script/screenshot.h"

#include <GL/gl.h>
#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kBytesPerPixel = 3;
constexpr int kBitDepth = 8;
constexpr int kLargestEdge = 16384;

struct PngFailure {
  char message[kScriptReasonSize];
};

// libpng requires that this handler never return, so the message is saved before the jump to the
// setjmp in EncodePng.
void OnPngError(png_structp png, png_const_charp message) {
  auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
  snprintf(failure->message, sizeof failure->message, "%s", message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// GL rows run bottom up; the file's run top down.
bool EncodePng(FILE* file, const std::vector<uint8_t>& pixels, int width, int height,
               PngFailure& failure) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, OnPngWarning);
  if (png == nullptr) {
    snprintf(failure.message, sizeof failure.message, "cannot create the PNG writer");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // Built before setjmp, so that a jump back does not skip its construction and it is freed on
  // return.
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    if (info == nullptr) snprintf(failure.message, sizeof failure.message, "out of memory");
    png_destroy_write_struct(&png, &info);
    return false;
  }
  size_t stride = static_cast<size_t>(width) * kBytesPerPixel;
  for (int row = 0; row < height; ++row) {
    // With height 3, file row 0 points at GL row 2 and file row 2 at GL row 0; no pixels are
    // copied.
    rows[static_cast<size_t>(row)] =
        const_cast<png_bytep>(pixels.data() + stride * static_cast<size_t>(height - 1 - row));
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
               kBitDepth, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteScreenshot(const char* path, int width, int height, ScriptError& error) {
  // The upper limit also bounds the buffer, at 16384 x 16384 x 3 = 805306368 bytes.
  if (width <= 0 || height <= 0 || width > kLargestEdge || height > kLargestEdge) {
    return Fail(error, "the window has no picture (%d x %d)", width, height);
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * kBytesPerPixel, 0);
  glFinish();
  glReadBuffer(GL_BACK);
  // The default alignment of 4 would pad rows: a width of 5 needs 15 bytes but would take 16,
  // overrunning the buffer and breaking EncodePng's stride.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());

  FILE* file = fopen(path, "wb");
  if (file == nullptr) return Fail(error, "cannot write %s: %s", path, strerror(errno));
  PngFailure failure = {};
  bool written = EncodePng(file, pixels, width, height, failure);
  // Closing flushes buffered data, so a full disk may show up only here. It runs whether or not
  // the encoding worked.
  bool closed = fclose(file) == 0;
  if (!written) return Fail(error, "cannot write %s: %s", path, failure.message);
  if (!closed) return Fail(error, "cannot write %s: %s", path, strerror(errno));
  return true;
}
