#include "assets/textures.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <GL/gl.h>
#include <png.h>

#include "platform/resources.h"

// The clouds tile the world's 3 x 3 copies; every other image clamps at its edges.
const TextureResource textureResources[kTextureCount] = {
    {"PNG_LOGO", 0, false},          {"PNG_COMPANY", 0, false},    {"PNG_SPRITES32", 32, false},
    {"PNG_SPRITES48", 48, false},    {"PNG_SPRITES64", 64, false}, {"PNG_TEAPOTS", 64, false},
    {"PNG_SCORENUMBERS", 60, false}, {"PNG_RADAR", 0, false},      {"PNG_CLOUDS", 0, true},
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
    case 8: out[0] = out[1] = out[2] = kFullByte, out[3] = in[0]; break;
    case 16: out[0] = out[1] = out[2] = in[0], out[3] = in[1]; break;
    case 24: out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = kFullByte; break;
    default: std::memcpy(out, in, kRgbaBytes); break;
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

// The box of the pixels with any alpha; an image without alpha is all ink.
InkBounds FindInk(const TextureEntry& entry) {
  int32_t bytes = entry.bitsPerPixel / kBitsPerChannel;
  bool hasAlpha = bytes == 1 || bytes == 2 || bytes == kRgbaBytes;
  if (!hasAlpha) return {0, 0, entry.width, entry.height};
  InkBounds ink = {entry.width, entry.height, 0, 0};
  for (uint32_t y = 0; y < entry.height; ++y) {
    const uint8_t* row = entry.pixels + static_cast<size_t>(y) * entry.width * bytes;
    for (uint32_t x = 0; x < entry.width; ++x) {
      if (row[static_cast<size_t>(x) * bytes + bytes - 1] == 0) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x + 1);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y + 1);
    }
  }
  if (ink.right == 0) return {0, 0, 0, 0};
  return ink;
}

// The input source of one decode: a cursor over a resource's bytes.
struct MemoryReader {
  uint32_t position;
  uint32_t size;
  const uint8_t* data;
};

// One decode: libpng's read and info structures, the row table, the reader, and what
// the status line is to say about it. Each decode has its own, so images may decode on
// any thread; the message reaches the status line on the game's thread.
constexpr size_t kDecodeMessageBytes = 128;
struct PngDecode {
  png_structp read;
  png_infop info;
  png_bytep* rows;
  MemoryReader reader;
  char message[kDecodeMessageBytes];  // empty when there is nothing to say
};

// Notes the error, then unwinds to the decode's error return point.
void PngErrorCallback(png_structp png, png_const_charp message) {
  auto* decode = static_cast<PngDecode*>(png_get_error_ptr(png));
  std::snprintf(decode->message, sizeof decode->message, "PNG Error: %s", message);
  png_longjmp(png, 1);
}

void PngWarningCallback(png_structp png, png_const_charp message) {
  auto* decode = static_cast<PngDecode*>(png_get_error_ptr(png));
  std::snprintf(decode->message, sizeof decode->message, "PNG Warning: %s", message);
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

// Frees the row table and the decoder.
void EndDecode(PngDecode& decode) {
  std::free(decode.rows);
  decode.rows = nullptr;
  png_destroy_read_struct(&decode.read, &decode.info, nullptr);
}

// Asks libpng for 8-bit samples in the file's own channel layout: palettes become RGB
// (RGBA with a transparency chunk), low-depth grey becomes 8-bit, 16-bit is stripped.
void RequestTransforms(PngDecode& decode, int bitDepth, int colorType) {
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(decode.read);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < kBitDepth8) {
    png_set_expand_gray_1_2_4_to_8(decode.read);
  }
  if (png_get_bit_depth(decode.read, decode.info) == kBitDepth16) png_set_strip_16(decode.read);
  png_set_interlace_handling(decode.read);
}

// Decodes the PNG behind the decode's reader into entry: size, bits per pixel and the
// top-first pixel rows. Any libpng error long-jumps back to the start; then everything
// made so far is freed and the result is false. The decoder and the row table are gone
// on return either way. Nothing here may own a destructor: the long jump skips it.
bool DecodePng(TextureEntry& entry, PngDecode& decode) {
  if (setjmp(png_jmpbuf(decode.read)) != 0) {
    std::free(entry.pixels);
    entry.pixels = nullptr;
    EndDecode(decode);
    return false;
  }
  png_set_read_fn(decode.read, &decode.reader, PngReadCallback);
  png_read_info(decode.read, decode.info);

  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colorType = 0, interlaceType = 0;
  png_get_IHDR(decode.read, decode.info, &width, &height, &bitDepth, &colorType, &interlaceType,
               nullptr, nullptr);
  entry.width = width;
  entry.height = height;

  RequestTransforms(decode, bitDepth, colorType);
  png_read_update_info(decode.read, decode.info);
  int channels = png_get_channels(decode.read, decode.info);
  entry.bitsPerPixel = channels * kBitsPerChannel;

  uint64_t packedRowBytes = uint64_t{width} * static_cast<uint64_t>(channels);
  uint64_t rowStride = png_get_rowbytes(decode.read, decode.info);
  if (rowStride < packedRowBytes) rowStride = packedRowBytes;
  if (width > kMaxTextureSidePx || height > kMaxTextureSidePx ||
      rowStride * height > kMaxDecodedBytes) {
    png_error(decode.read, "Image too large");
  }

  entry.pixels = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(rowStride * height)));
  decode.rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
  if (entry.pixels == nullptr || decode.rows == nullptr) png_error(decode.read, "Out of memory");
  for (png_uint_32 row = 0; row < height; ++row) {
    decode.rows[row] = entry.pixels + static_cast<size_t>(rowStride) * row;
  }
  png_read_image(decode.read, decode.rows);
  png_read_end(decode.read, nullptr);
  EndDecode(decode);
  return true;
}

// DecodePngResource without the status line: what it would say is left in `message`
// (empty when nothing). Touches nothing shared: safe on any thread.
bool DecodePngQuietly(const char* name, TextureEntry& entry, char (&message)[kDecodeMessageBytes]) {
  message[0] = '\0';
  const uint8_t* bytes = nullptr;
  size_t size = 0;
  if (!FindRawResource(name, &bytes, &size)) {
    std::snprintf(message, sizeof message, "Can't find resource %s", name != nullptr ? name : "");
    return false;
  }
  if (bytes == nullptr || size == 0 || size > UINT32_MAX) return false;

  PngDecode decode = {};
  decode.reader = {0, static_cast<uint32_t>(size), bytes};
  decode.read =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &decode, PngErrorCallback, PngWarningCallback);
  if (decode.read == nullptr) {
    std::snprintf(message, sizeof message, "Can't create PNG read struct\n");
    return false;
  }
  decode.info = png_create_info_struct(decode.read);
  if (decode.info == nullptr) {
    png_destroy_read_struct(&decode.read, nullptr, nullptr);
    return false;
  }
  png_set_user_limits(decode.read, kMaxTextureSidePx, kMaxTextureSidePx);
  png_set_chunk_malloc_max(decode.read, kMaxChunkBytes);
  // A damaged file is refused, however small libpng rates the damage.
  png_set_benign_errors(decode.read, 0);
  bool decoded = DecodePng(entry, decode);
  std::memcpy(message, decode.message, sizeof message);
  return decoded;
}

TextureMessageSink messageSink = nullptr;

void ShowDecodeMessage(const char* message) {
  if (message[0] != '\0' && messageSink != nullptr) messageSink(message);
}

// The ten images decoded ahead on a worker thread while the first window is made;
// LoadTextures takes them after joining it. Only the worker writes the table until the
// join.
struct TexturesAhead {
  bool inFlight;
  std::thread worker;
  TextureEntry entries[kTextureCount];
  char messages[kTextureCount][kDecodeMessageBytes];
};
TexturesAhead texturesAhead;

// What an entry takes from its row before it is decoded.
void ShapeEntry(TextureEntry& entry, const TextureResource& row) {
  entry.cellSize = row.cellSize;
  entry.repeats = row.repeats;
}

void DecodeTexturesAhead() {
  for (int i = 0; i < kTextureCount; ++i) {
    const TextureResource& row = textureResources[i];
    TextureEntry& entry = texturesAhead.entries[i];
    entry = {};
    ShapeEntry(entry, row);
    texturesAhead.messages[i][0] = '\0';
    if (row.name != nullptr) DecodePngQuietly(row.name, entry, texturesAhead.messages[i]);
  }
}

// Waits for the worker; true when there is a decoded table to take.
bool JoinTexturesAhead() {
  if (!texturesAhead.inFlight) return false;
  texturesAhead.worker.join();
  texturesAhead.inFlight = false;
  return true;
}

void FreeTexturesAhead() {
  for (TextureEntry& entry : texturesAhead.entries) {
    std::free(entry.pixels);
    entry = {};
  }
}

}  // namespace

void SetTextureMessageSink(TextureMessageSink sink) {
  messageSink = sink;
}

void StartDecodingTextures() {
  if (texturesAhead.inFlight) return;
  texturesAhead.worker = std::thread(DecodeTexturesAhead);
  texturesAhead.inFlight = true;
}

void DiscardDecodedTextures() {
  if (JoinTexturesAhead()) FreeTexturesAhead();
}

TextureEntry* LoadTextures() {
  auto* textures = static_cast<TextureEntry*>(std::calloc(kTextureCount, sizeof(TextureEntry)));
  bool ahead = JoinTexturesAhead();
  if (textures == nullptr) {
    if (ahead) FreeTexturesAhead();
    return nullptr;
  }
  for (int i = 0; i < kTextureCount; ++i) {
    const TextureResource& row = textureResources[i];
    if (ahead) {
      textures[i] = texturesAhead.entries[i];
      texturesAhead.entries[i] = {};
      ShowDecodeMessage(texturesAhead.messages[i]);
      if (textures[i].pixels != nullptr) UploadTexture(textures[i]);
      continue;
    }
    if (row.name == nullptr) continue;
    ShapeEntry(textures[i], row);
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
  char message[kDecodeMessageBytes];
  bool decoded = DecodePngQuietly(name, entry, message);
  ShowDecodeMessage(message);
  return decoded;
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

  if (entry.cellSize > 0) {
    KeepSheetPixels(entry);
  } else {
    entry.ink = FindInk(entry);
  }
  std::free(entry.pixels);
  entry.pixels = nullptr;
  return true;
}
