#include "platform/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace {

constexpr int kColourChannelBits = 8;
constexpr int kColourChannels = 3;
constexpr int kIconBytesPerPixel = 4;

SDL_Window* AsWindow(void* window) {
  return static_cast<SDL_Window*>(window);
}

// Mesa loads its hardware driver (a dri/*_dri.so module) with the first context and
// unloads it again when the display closes at shutdown, taking the driver's
// bookkeeping with it. Kept resident, the drivers stay whole until the process ends,
// like every other library, and nothing of theirs looks lost to a leak checker.
int KeepDriverResident(struct dl_phdr_info* info, size_t, void*) {
  if (info->dlpi_name != nullptr && strstr(info->dlpi_name, "/dri/") != nullptr) {
    dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
  return 0;
}

void KeepGlDriversResident() {
  dl_iterate_phdr(KeepDriverResident, nullptr);
}

}  // namespace

void* CreatePlatformWindow(const PlatformWindowSpec& spec) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  flags |=
      spec.fullscreen ? SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP : SDL_WINDOW_RESIZABLE;
  return SDL_CreateWindow(spec.title, 0, 0, spec.clientWidth, spec.clientHeight, flags);
}

void ShowPlatformWindow(void* window) {
  SDL_ShowWindow(AsWindow(window));
  SDL_RaiseWindow(AsWindow(window));
}

bool SetPlatformWindowIcon(void* window, const uint8_t* rgbaPixels, int width, int height) {
  if (window == nullptr || rgbaPixels == nullptr || width <= 0 || height <= 0) return false;
  // SDL only reads the pixels through the surface; SetWindowIcon keeps its own copy.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(rgbaPixels), width, height, kIconBytesPerPixel * kColourChannelBits,
      width * kIconBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
  if (icon == nullptr) return false;
  SDL_SetWindowIcon(AsWindow(window), icon);
  SDL_FreeSurface(icon);
  return true;
}

void DestroyPlatformWindow(void* window) {
  if (window != nullptr) SDL_DestroyWindow(AsWindow(window));
}

// No stereo and no alpha wish: the driver's closest format serves.
void RequestGlPixelFormat(int colourBits, int depthBits) {
  int channelBits = colourBits >= kColourChannels * kColourChannelBits
                        ? kColourChannelBits
                        : colourBits / kColourChannels;
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channelBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, channelBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channelBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

void* CreateGlContext(void* window) {
  SDL_GLContext context = SDL_GL_CreateContext(AsWindow(window));
  if (context != nullptr) KeepGlDriversResident();
  return context;
}

void DeleteGlContext(void* context) {
  if (context == nullptr) return;
  SDL_GL_MakeCurrent(nullptr, nullptr);
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
}

bool MakeGlContextCurrent(void* window, void* context) {
  return SDL_GL_MakeCurrent(AsWindow(window), static_cast<SDL_GLContext>(context)) == 0;
}

void SwapWindowBuffers(void* window) {
  if (window != nullptr) SDL_GL_SwapWindow(AsWindow(window));
}

void RequestVsync() {
  SDL_GL_SetSwapInterval(1);
}

void RefuseVsync() {
  SDL_GL_SetSwapInterval(0);
}

int ReadRefreshRate(void* window) {
  if (window == nullptr) return 0;
  int display = SDL_GetWindowDisplayIndex(AsWindow(window));
  if (display < 0) return 0;
  SDL_DisplayMode mode = {};
  if (SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

void ShowMouseCursor(bool shown) {
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

WindowGeometry QueryWindowGeometry(void* window) {
  WindowGeometry geometry = {};
  geometry.cursorShown = SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
  if (window == nullptr) return geometry;
  SDL_Window* sdlWindow = AsWindow(window);
  SDL_GetWindowPosition(sdlWindow, &geometry.x, &geometry.y);
  SDL_GetWindowSize(sdlWindow, &geometry.clientWidth, &geometry.clientHeight);
  SDL_GL_GetDrawableSize(sdlWindow, &geometry.drawableWidth, &geometry.drawableHeight);
  Uint32 flags = SDL_GetWindowFlags(sdlWindow);
  geometry.borderless = (flags & SDL_WINDOW_BORDERLESS) != 0;
  geometry.topmost = (flags & SDL_WINDOW_ALWAYS_ON_TOP) != 0;
  geometry.resizable = (flags & SDL_WINDOW_RESIZABLE) != 0;
  geometry.shown = (flags & SDL_WINDOW_SHOWN) != 0;
  return geometry;
}
