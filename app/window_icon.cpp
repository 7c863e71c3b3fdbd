#include <cstdlib>

#include "app/shell.h"
#include "assets/textures.h"
#include "platform/window.h"

namespace {

// The window icon must carry alpha: the teapot sits on a clear square.
constexpr int kIconBitsPerPixel = 32;
const char* const kIconResource = "PNG_ICON";

}  // namespace

void ShowGameIcon(void* windowHandle) {
  TextureEntry icon = {};
  if (!DecodePngResource(kIconResource, icon)) return;
  if (icon.bitsPerPixel == kIconBitsPerPixel) {
    SetPlatformWindowIcon(windowHandle, icon.pixels, static_cast<int>(icon.width),
                          static_cast<int>(icon.height));
  }
  std::free(icon.pixels);
}
