// The image decoder fed any bytes as a resource: it either gives a whole image within
// its limits or says no, and never reads, writes or allocates beyond what it should.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "assets/textures.h"
#include "platform/resources.h"

namespace {

constexpr uint64_t kLargestDecodeBytes = uint64_t{64} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResourceOverride image = {"PNG_FUZZ", data, size};
  SetResourceOverrides(&image, 1);
  TextureEntry entry = {};
  bool decoded = DecodePngResource("PNG_FUZZ", entry);
  SetResourceOverrides(nullptr, 0);
  if (!decoded) {
    if (entry.pixels != nullptr) std::abort();
    return 0;
  }
  uint64_t bytes = uint64_t{entry.width} * entry.height * (entry.bitsPerPixel / 8);
  bool shaped = entry.pixels != nullptr && entry.width > 0 && entry.height > 0 &&
                entry.bitsPerPixel % 8 == 0 && entry.bitsPerPixel >= 8 &&
                entry.bitsPerPixel <= 32 && bytes <= kLargestDecodeBytes;
  if (!shaped) std::abort();
  // Every decoded byte is there to read: the sanitizer catches a short buffer.
  volatile uint8_t sum = 0;
  for (uint64_t i = 0; i < bytes; ++i) sum = static_cast<uint8_t>(sum + entry.pixels[i]);
  std::free(entry.pixels);
  return 0;
}
