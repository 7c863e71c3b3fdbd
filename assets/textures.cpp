#include "assets/textures.h"

#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include <GL/gl.h>
#include <png.h>

#include "game/game.h"
#include "platform/resources.h"

// The clouds tile the world's 3 x 3 copies; every other image clamps at its edges.
const TextureResource textureResources[kTextureCount] = {
    {"PNG_LOGO", 0, false},       {"PNG_COMPANY", 0, false},      {"PNG_SPRITES32", 32, false},
    {"PNG_SPRITES48", 48, false}, {"PNG_SPRITES64", 64, false},   {"PNG_TEAPOTS", 64, false},
    {"PNG_SCORENUMBERS", 60, false}, {"PNG_RADAR", 0, false},     {"PNG_CLOUDS", 0, true},
    {"PNG_COMIC52", 0, false},
};

namespace {

// The largest image we are prepared to decode: no side above this, and no more than
// this many decoded bytes (the biggest sheet of the game is 2 MB).
constexpr uint32_t kMaxTextureSidePx = 8192;
constexpr uint64_t kMaxDecodedBytes = uint64_t{64} << 20;
// The most memory libpng may take for one chunk other than the pixel data (text,
// profiles, palettes): our images carry none above a few hundred bytes, and a chunk's
// claimed length is never allocated beyond this.
constexpr png_alloc_size_t kMaxChunkBytes = png_alloc_size_t{1} << 20;
constexpr int kBitsPerChannel = 8;
constexpr int kBitDepth8 = 8;
constexpr int kBitDepth16 = 16;
constexpr GLint kDefaultUnpackAlignment = 4;

// The GL format of a decoded image by its bits per pixel; the same value serves as
// internal format and pixel format, and any other value gives GL_RGBA. A single grey
// channel becomes an alpha-only texture: its grey level is the coverage of the colour.
struct TextureFormatRow {
  int32_t bitsPerPixel;
  GLenum format;
};
constexpr TextureFormatRow kTextureFormats[] = {
    {8, GL_ALPHA}, {16, GL_LUMINANCE_ALPHA}, {24, GL_RGB}, {32, GL_RGBA}};

GLenum TextureFormatFor(int32_t bitsPerPixel) {
  for (const TextureFormatRow& row : kTextureFormats) {
    if (row.bitsPerPixel == bitsPerPixel) return row.format;
  }
  return GL_RGBA;
}

constexpr int kRgbaBytes = 4;
constexpr uint8_t kFullByte = 255;

// One decoded pixel as the texture's format gives it to the blend: an alpha-only
// image is white with that alpha, grey and alpha is grey, RGB is opaque.
void ExpandToRgba(const uint8_t* in, int32_t bitsPerPixel, uint8_t* out) {
  switch (bitsPerPixel) {
    case 8:
      out[0] = out[1] = out[2] = kFullByte, out[3] = in[0];
      break;
    case 16:
      out[0] = out[1] = out[2] = in[0], out[3] = in[1];
      break;
    case 24:
      out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = kFullByte;
      break;
    default:
      std::memcpy(out, in, kRgbaBytes);
      break;
  }
}

// A sprite sheet keeps its pixels as RGBA for the shatter; false when the copy cannot
// be made (the sheet then has none, and its sprites shatter into nothing).
bool KeepSheetPixels(TextureEntry& entry) {
  if (entry.bitsPerPixel == kRgbaBytes * kBitsPerChannel) {
    entry.keptPixels = entry.pixels;
    entry.pixels = nullptr;
    return true;
  }
  size_t count = static_cast<size_t>(entry.width) * entry.height;
  auto* rgba = static_cast<uint8_t*>(std::malloc(count * kRgbaBytes));
  if (rgba == nullptr) return false;
  size_t inBytes = static_cast<size_t>(entry.bitsPerPixel / kBitsPerChannel);
  for (size_t i = 0; i < count; ++i) {
    ExpandToRgba(entry.pixels + i * inBytes, entry.bitsPerPixel, rgba + i * kRgbaBytes);
  }
  entry.keptPixels = rgba;
  return true;
}

// The input source of one decode: a cursor over a resource's bytes.
struct MemoryReader {
  uint32_t position;
  uint32_t size;
  const uint8_t* data;
};

// The decode under way: libpng's read and info structures and the row table. One
// decode runs at a time.
png_structp pngRead = nullptr;
png_infop pngInfo = nullptr;
png_bytep* pngRows = nullptr;

// Shows the error, then unwinds to the decode's error return point.
void PngErrorCallback(png_structp png, png_const_charp message) {
  if (theGame != nullptr) theGame->SetStatusMessage("PNG Error: %s", message);
  png_longjmp(png, 1);
}

void PngWarningCallback(png_structp, png_const_charp message) {
  if (theGame != nullptr) theGame->SetStatusMessage("PNG Warning: %s", message);
}

// Copies the next bytes of the resource. Running out before the request is met is a
// decode error: the image is cut short, and decoding on would read garbage.
void PngReadCallback(png_structp png, png_bytep destination, png_size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  png_size_t copied = 0;
  if (reader != nullptr && reader->position < reader->size) {
    png_size_t remaining = reader->size - reader->position;
    copied = length < remaining ? length : remaining;
    memcpy(destination, reader->data + reader->position, copied);
    reader->position += static_cast<uint32_t>(copied);
  }
  if (copied < length) png_error(png, "Unexpected end of image data");
}

// Frees the row table, the decoder and the reader.
void EndDecode(MemoryReader* reader) {
  std::free(pngRows);
  pngRows = nullptr;
  png_destroy_read_struct(&pngRead, &pngInfo, nullptr);
  delete reader;
}

// Asks libpng for 8-bit samples in the file's own channel layout: palettes become RGB
// (RGBA with a transparency chunk), low-depth grey becomes 8-bit, 16-bit is stripped.
void RequestTransforms(int bitDepth, int colorType) {
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(pngRead);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < kBitDepth8) {
    png_set_expand_gray_1_2_4_to_8(pngRead);
  }
  if (png_get_bit_depth(pngRead, pngInfo) == kBitDepth16) png_set_strip_16(pngRead);
  png_set_interlace_handling(pngRead);
}

// Decodes the PNG behind reader into entry: size, bits per pixel and the top-first
// pixel rows. Any libpng error long-jumps back to the start; then everything made so
// far is freed and the result is false. The decoder, the reader and the row table are
// gone on return either way. Nothing here may own a destructor: the long jump skips it.
bool DecodePng(TextureEntry& entry, MemoryReader* reader) {
  if (setjmp(png_jmpbuf(pngRead)) != 0) {
    std::free(entry.pixels);
    entry.pixels = nullptr;
    EndDecode(reader);
    return false;
  }
  png_set_read_fn(pngRead, reader, PngReadCallback);
  png_read_info(pngRead, pngInfo);

  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colorType = 0, interlaceType = 0;
  png_get_IHDR(pngRead, pngInfo, &width, &height, &bitDepth, &colorType, &interlaceType,
               nullptr, nullptr);
  entry.width = width;
  entry.height = height;

  RequestTransforms(bitDepth, colorType);
  png_read_update_info(pngRead, pngInfo);
  int channels = png_get_channels(pngRead, pngInfo);
  entry.bitsPerPixel = channels * kBitsPerChannel;

  uint64_t packedRowBytes = uint64_t{width} * static_cast<uint64_t>(channels);
  uint64_t rowStride = png_get_rowbytes(pngRead, pngInfo);
  if (rowStride < packedRowBytes) rowStride = packedRowBytes;
  if (width > kMaxTextureSidePx || height > kMaxTextureSidePx ||
      rowStride * height > kMaxDecodedBytes) {
    png_error(pngRead, "Image too large");
  }

  entry.pixels = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(rowStride * height)));
  pngRows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
  if (entry.pixels == nullptr || pngRows == nullptr) png_error(pngRead, "Out of memory");
  for (png_uint_32 row = 0; row < height; ++row) {
    pngRows[row] = entry.pixels + static_cast<size_t>(rowStride) * row;
  }
  png_read_image(pngRead, pngRows);
  png_read_end(pngRead, nullptr);
  EndDecode(reader);
  return true;
}

}  // namespace

TextureEntry* LoadTextures() {
  auto* textures = static_cast<TextureEntry*>(std::calloc(kTextureCount, sizeof(TextureEntry)));
  if (textures == nullptr) return nullptr;
  for (int i = 0; i < kTextureCount; ++i) {
    const TextureResource& row = textureResources[i];
    if (row.name == nullptr) continue;
    textures[i].cellSize = row.cellSize;
    textures[i].repeats = row.repeats;
    LoadPngTexture(textures[i], row.name);
  }
  return textures;
}

void ReleaseTextures(TextureEntry* textures) {
  if (textures == nullptr) return;
  for (int i = 0; i < kTextureCount; ++i) {
    GLuint name = textures[i].glName;
    glDeleteTextures(1, &name);
    std::free(textures[i].keptPixels);
  }
  std::free(textures);
}

bool DecodePngResource(const char* name, TextureEntry& entry) {
  const uint8_t* bytes = nullptr;
  size_t size = 0;
  if (!FindRawResource(name, &bytes, &size)) {
    const char* shown = name != nullptr ? name : "";
    if (theGame != nullptr) theGame->SetStatusMessage("Can't find resource %s", shown);
    return false;
  }
  if (bytes == nullptr || size == 0 || size > UINT32_MAX) return false;

  auto* reader = new (std::nothrow) MemoryReader{0, static_cast<uint32_t>(size), bytes};
  if (reader == nullptr) return false;
  pngRead = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngErrorCallback,
                                   PngWarningCallback);
  if (pngRead == nullptr) {
    if (theGame != nullptr) theGame->SetStatusMessage("Can't create PNG read struct\n");
    delete reader;
    return false;
  }
  pngInfo = png_create_info_struct(pngRead);
  if (pngInfo == nullptr) {
    png_destroy_read_struct(&pngRead, nullptr, nullptr);
    delete reader;
    return false;
  }
  png_set_user_limits(pngRead, kMaxTextureSidePx, kMaxTextureSidePx);
  png_set_chunk_malloc_max(pngRead, kMaxChunkBytes);
  // A damaged file is refused, however small libpng rates the damage.
  png_set_benign_errors(pngRead, 0);
  return DecodePng(entry, reader);
}

bool LoadPngTexture(TextureEntry& entry, const char* name) {
  return DecodePngResource(name, entry) && UploadTexture(entry);
}

bool UploadTexture(TextureEntry& entry) {
  GLuint name = 0;
  glGenTextures(1, &name);
  entry.glName = name;
  glBindTexture(GL_TEXTURE_2D, name);
  GLint wrap = entry.repeats ? GL_REPEAT : GL_CLAMP;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

  // The rows lie tightly packed; GL must not expect them padded to 4 bytes.
  GLint savedAlignment = kDefaultUnpackAlignment;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &savedAlignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLenum format = TextureFormatFor(entry.bitsPerPixel);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), static_cast<GLsizei>(entry.width),
               static_cast<GLsizei>(entry.height), 0, format, GL_UNSIGNED_BYTE, entry.pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, savedAlignment);

  if (entry.cellSize > 0) KeepSheetPixels(entry);
  std::free(entry.pixels);
  entry.pixels = nullptr;
  return true;
}
