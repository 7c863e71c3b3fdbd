#pragma once
// Small PNG files made in memory for the decoder's tests, with libpng's writer, and
// helpers to damage them.

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

struct PngSpec {
  uint32_t width;
  uint32_t height;
  int colorType;  // PNG_COLOR_TYPE_*
  int bitDepth;
  bool interlaced = false;
  int paletteSize = 0;       // palette images: entries of kTestPalette used
  int transparentCount = 0;  // palette images: alpha entries written to tRNS
  bool withText = false;     // adds a tEXt chunk
};

// Palette entries for palette images, with the alpha that tRNS gives them.
inline const png_color kTestPalette[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 8, 7}};
inline const png_byte kTestPaletteAlpha[4] = {0, 85, 170, 255};

namespace png_writer_detail {
inline void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
inline void Flush(png_structp) {}
}  // namespace png_writer_detail

// Writes one whole file through libpng; false on a writer error. Holds nothing with a
// destructor, since libpng's error return is a long jump.
inline bool WritePng(const PngSpec& spec, png_bytep* rowPointers, std::vector<uint8_t>* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, png_writer_detail::Append, png_writer_detail::Flush);
  png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (spec.colorType == PNG_COLOR_TYPE_PALETTE) {
    png_set_PLTE(png, info, kTestPalette, spec.paletteSize);
    if (spec.transparentCount > 0) {
      png_set_tRNS(png, info, kTestPaletteAlpha, spec.transparentCount, nullptr);
    }
  }
  static char key[] = "Comment";
  static char value[] = "made for a test";
  png_text text = {};
  if (spec.withText) {
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = key;
    text.text = value;
    png_set_text(png, info, &text, 1);
  }
  png_write_info(png, info);
  png_write_image(png, rowPointers);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Encodes rows (height rows of packed samples in the file's own layout, 16-bit samples
// big-endian) into a PNG file; empty on failure.
inline std::vector<uint8_t> EncodePng(const PngSpec& spec, const std::vector<uint8_t>& rows) {
  std::vector<uint8_t> out;
  size_t rowBytes = rows.size() / spec.height;
  std::vector<png_bytep> rowPointers(spec.height);
  for (uint32_t y = 0; y < spec.height; ++y) {
    rowPointers[y] = const_cast<png_bytep>(rows.data() + y * rowBytes);
  }
  if (!WritePng(spec, rowPointers.data(), &out)) out.clear();
  return out;
}

// Bytes of 0..255 in a repeating ramp, for rows whose exact values are checked.
inline std::vector<uint8_t> RampBytes(size_t count, uint8_t start = 1) {
  std::vector<uint8_t> bytes(count);
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(start + i * 7);
  return bytes;
}

// The offset of the first chunk of the given type (its length field), or 0.
inline size_t FindChunk(const std::vector<uint8_t>& png, const char* type) {
  size_t at = 8;
  while (at + 8 <= png.size()) {
    uint32_t length = (uint32_t{png[at]} << 24) | (uint32_t{png[at + 1]} << 16) |
                      (uint32_t{png[at + 2]} << 8) | png[at + 3];
    if (memcmp(&png[at + 4], type, 4) == 0) return at;
    at += 12 + length;
  }
  return 0;
}

// Rewrites the width and height in the header chunk, with a fresh checksum, so the
// file claims a size its data does not have.
inline void PatchHeaderSize(std::vector<uint8_t>& png, uint32_t width, uint32_t height) {
  size_t ihdr = FindChunk(png, "IHDR");
  uint8_t* data = &png[ihdr + 8];
  const uint32_t sides[2] = {width, height};
  for (int i = 0; i < 2; ++i) {
    for (int b = 0; b < 4; ++b) data[i * 4 + b] = static_cast<uint8_t>(sides[i] >> (24 - 8 * b));
  }
  uint32_t crc = static_cast<uint32_t>(crc32(0, &png[ihdr + 4], 4 + 13));
  for (int b = 0; b < 4; ++b) png[ihdr + 8 + 13 + b] = static_cast<uint8_t>(crc >> (24 - 8 * b));
}
