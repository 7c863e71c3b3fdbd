#pragma once
// The ten images of the game, decoded from their compiled-in PNG resources into GL
// textures once per GL context.

#include <cstdint>

#include "game/resource_ids.h"

struct TextureResource {
  const char* name;  // resource name
  int32_t cellSize;  // sprite-sheet cell size in pixels, 0 if not a sheet
  bool repeats;      // tiles across its edges (the clouds); every other image clamps
};

extern const TextureResource textureResources[kTextureCount];

// Where an image has ink: the pixels with any alpha, from the top-left corner, right and
// bottom exclusive (the whole image for one without alpha; nothing for a blank one).
struct InkBounds {
  uint32_t left, top, right, bottom;
};

struct TextureEntry {
  uint8_t* pixels;       // decoded rows, only between decode and upload
  int32_t bitsPerPixel;  // 8, 16, 24 or 32
  uint32_t width;
  uint32_t height;
  uint32_t glName;  // 0 until the upload succeeds
  int32_t cellSize;
  bool repeats;         // wraps by repeating, else clamps (the resource's choice)
  uint8_t* keptPixels;  // sprite sheets: what was uploaded, as 8-bit RGBA rows top first,
                        // for the shatter to sample; null for every other image
  InkBounds ink;        // every image but a sprite sheet: where it has ink
};

// Where what the decoder says goes ("PNG Error: %s", "Can't find resource %s", ...): the
// shell puts it on the game's status line. Nowhere until it is set.
using TextureMessageSink = void (*)(const char* message);
void SetTextureMessageSink(TextureMessageSink sink);

// A table of kTextureCount entries, each image decoded and uploaded into the current
// GL context (an image that fails keeps glName 0 and says why on the status line);
// null when the table itself cannot be made. Images decoded ahead are taken as they
// are; otherwise each is decoded here.
TextureEntry* LoadTextures();
// Starts decoding the ten images on a worker thread, for the next LoadTextures to take:
// the shell starts it before it makes a window, so the decoding runs while the window
// and its GL context come up.
void StartDecodingTextures();
// Waits for the images decoded ahead and frees them (the window they were for did not
// come); nothing to do when there are none.
void DiscardDecodedTextures();
// Deletes the table's textures and frees it.
void ReleaseTextures(TextureEntry* textures);
// Decodes the named PNG resource into entry and uploads it; false (with the reason on
// the status line) when it cannot.
bool LoadPngTexture(TextureEntry& entry, const char* name);
// Uploads entry's decoded pixels as a new texture; a sprite sheet keeps them (as RGBA,
// in keptPixels), every other image notes where it has ink and frees them.
bool UploadTexture(TextureEntry& entry);
// Decodes the named PNG resource into entry's size, bits per pixel and pixels (rows
// top first, 8 bits a channel, tightly packed), without GL. The caller frees pixels
// with std::free. False, with the reason on the status line, when the resource is
// missing or does not decode; entry.pixels is then null.
bool DecodePngResource(const char* name, TextureEntry& entry);
