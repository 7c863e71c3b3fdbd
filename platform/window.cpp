/*
 * Wraps SDL's window, display and OpenGL calls behind opaque handles, which are cast back to SDL's
 * types on the way in. A window starts hidden and is shown by a later call. The pixel-format
 * wishes must be set before the window is created, since SDL may choose the window's own format
 * from them as well as the context's. Failures come back as null, false, 0 or -1, and the queries
 * take a null window without calling SDL on it.
 */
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
    // RTLD_NOLOAD brings in nothing new: it only reopens a module that is already loaded.
    // RTLD_NODELETE then pins that module for good, so the returned handle can be dropped.
    dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
  // Zero tells dl_iterate_phdr to go on; any other value would end the walk before later modules
  // were seen.
  return 0;
}

void KeepGlDriversResident() {
  dl_iterate_phdr(KeepDriverResident, nullptr);
}

}  // namespace

// SDL puts a full-screen window on the display its area stands on.
void* CreatePlatformWindow(const PlatformWindowSpec& spec) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  // The desktop kind of full screen keeps the display's present mode, so nothing is switched here
  // or has to be put back later.
  flags |= spec.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
  const ScreenArea& area = spec.area;
  return SDL_CreateWindow(spec.title, area.x, area.y, area.width, area.height, flags);
}

const char* LastPlatformError() {
  const char* error = SDL_GetError();
  return error != nullptr && error[0] != '\0' ? error : "no reason given";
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
  // A surface made over existing memory does not own it, so this frees the surface alone and the
  // pixels stay the caller's.
  SDL_FreeSurface(icon);
  return true;
}

void DestroyPlatformWindow(void* window) {
  if (window != nullptr) SDL_DestroyWindow(AsWindow(window));
}

// No stereo and no alpha wish: the driver's closest format serves.
void RequestGlPixelFormat(int colourBits, int depthBits) {
  // The depth is shared evenly among three channels, the remainder dropped, and capped at 8 bits:
  // 16 gives 5 each, 24 gives 8, and 32 gives 8 rather than 10. SDL takes these as minimums.
  int channelBits = colourBits >= kColourChannels * kColourChannelBits
                        ? kColourChannelBits
                        : colourBits / kColourChannels;
  // SDL's attributes outlive the context they were set for, so wishes from earlier calls are
  // cleared first.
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
  // The scan has to follow the creation, as a first context is what loads the driver.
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

bool SetSwapWait(SwapWait wait) {
  // SDL's -1 is the adaptive wait. There is no falling back from it to 1: a caller refused
  // Adaptive gets false and has to ask for On itself.
  int interval = wait == SwapWait::Off ? 0 : wait == SwapWait::On ? 1 : -1;
  return SDL_GL_SetSwapInterval(interval) == 0;
}

// Both sizes are written before the window is tested, so neither pointer may be null, and a null
// window yields 0 x 0.
void ReadDrawableSize(void* window, int* width, int* height) {
  *width = *height = 0;
  if (window != nullptr) SDL_GL_GetDrawableSize(AsWindow(window), width, height);
}

int ReadRefreshRate(void* window) {
  if (window == nullptr) return 0;
  int display = SDL_GetWindowDisplayIndex(AsWindow(window));
  if (display < 0) return 0;
  SDL_DisplayMode mode = {};
  if (SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  // SDL itself reports 0 for an unspecified rate, so callers must check before dividing by the
  // result.
  return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

void ShowMouseCursor(bool shown) {
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

namespace {

ScreenArea AreaOf(const SDL_Rect& rect) {
  return ScreenArea{rect.x, rect.y, rect.w, rect.h};
}

}  // namespace

int CountDisplays() {
  int count = SDL_GetNumVideoDisplays();
  // SDL's negative error code becomes 0, so a loop over the displays simply does not run.
  return count > 0 ? count : 0;
}

bool ReadDisplay(int index, PlatformDisplay* display) {
  SDL_Rect bounds = {}, usable = {};
  if (SDL_GetDisplayBounds(index, &bounds) != 0) return false;
  // Without a usable area the whole display stands in for it. Only missing bounds count as
  // failure, and then *display is left untouched.
  if (SDL_GetDisplayUsableBounds(index, &usable) != 0) usable = bounds;
  const char* name = SDL_GetDisplayName(index);
  *display = PlatformDisplay{AreaOf(bounds), AreaOf(usable), name != nullptr ? name : ""};
  return true;
}

int WindowDisplay(void* window) {
  if (window == nullptr) return -1;
  int display = SDL_GetWindowDisplayIndex(AsWindow(window));
  return display >= 0 ? display : -1;
}

// SDL reads the client area's corner; the frame's stands its borders above and left
// of it (none without a window manager).
bool ReadWindowPlacement(void* window, WindowPlacement* placement) {
  if (window == nullptr) return false;
  SDL_Window* sdlWindow = AsWindow(window);
  ScreenArea area = {};
  SDL_GetWindowPosition(sdlWindow, &area.x, &area.y);
  SDL_GetWindowSize(sdlWindow, &area.width, &area.height);
  int top = 0, left = 0;
  // With the client area at (100, 130), a left border of 4 and a top one of 30, the frame's corner
  // is (96, 100). The size stays the client area's. If SDL cannot tell the borders, the client
  // corner is kept.
  if (SDL_GetWindowBordersSize(sdlWindow, &top, &left, nullptr, nullptr) == 0) {
    area.x -= left;
    area.y -= top;
  }
  // SDL_WINDOW_FULLSCREEN is also one of the bits of SDL_WINDOW_FULLSCREEN_DESKTOP, so the test
  // below holds for both kinds of full screen.
  Uint32 flags = SDL_GetWindowFlags(sdlWindow);
  *placement =
      WindowPlacement{area, (flags & SDL_WINDOW_FULLSCREEN) != 0,
                      (flags & SDL_WINDOW_MAXIMIZED) != 0, (flags & SDL_WINDOW_MINIMIZED) != 0};
  return true;
}

WindowGeometry QueryWindowGeometry(void* window) {
  WindowGeometry geometry = {};
  // The cursor's state belongs to no one window, so it is filled in even when the window is null.
  geometry.cursorShown = SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
  if (window == nullptr) return geometry;
  SDL_Window* sdlWindow = AsWindow(window);
  // This is the client area's corner as SDL gives it; ReadWindowPlacement takes the borders off.
  SDL_GetWindowPosition(sdlWindow, &geometry.x, &geometry.y);
  SDL_GetWindowSize(sdlWindow, &geometry.clientWidth, &geometry.clientHeight);
  SDL_GL_GetDrawableSize(sdlWindow, &geometry.drawableWidth, &geometry.drawableHeight);
  Uint32 flags = SDL_GetWindowFlags(sdlWindow);
  geometry.borderless = (flags & SDL_WINDOW_BORDERLESS) != 0;
  geometry.topmost = (flags & SDL_WINDOW_ALWAYS_ON_TOP) != 0;
  // The desktop kind is more than one bit, so all of them are compared; a test for non-zero would
  // also accept exclusive full screen.
  geometry.fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  geometry.highDpi = (flags & SDL_WINDOW_ALLOW_HIGHDPI) != 0;
  geometry.resizable = (flags & SDL_WINDOW_RESIZABLE) != 0;
  geometry.shown = (flags & SDL_WINDOW_SHOWN) != 0;
  return geometry;
}
