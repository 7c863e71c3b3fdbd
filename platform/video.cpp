#include "platform/video.h"

#include <SDL.h>

#include <cstring>

namespace {

// The video drivers that show nothing to anyone: SDL's offscreen one and its dummy
// (with or without evdev input).
const char* const kHeadlessDrivers[] = {"offscreen", "dummy", "evdev"};

bool IsHeadlessDriver(const char* driver) {
  for (const char* headless : kHeadlessDrivers) {
    if (strcmp(driver, headless) == 0) return true;
  }
  return false;
}

}  // namespace

bool StartPlatformVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_DisableScreenSaver();
  SDL_StopTextInput();
  return true;
}

bool DisplayReachable() {
  bool started = SDL_WasInit(SDL_INIT_VIDEO) == 0;
  if (started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  bool reachable = driver != nullptr && !IsHeadlessDriver(driver);
  if (started && !reachable) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return reachable;
}

void StopPlatformVideo() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void ShutDownPlatform() {
  SDL_Quit();
}

// Starting the video system costs a connection to the display, so it is started once:
// here, when it is not running yet, and left running for the windows.
DesktopSize ReadDesktopSize() {
  DesktopSize size = {0, 0};
  if (!StartPlatformVideo()) return size;
  SDL_Rect bounds = {0, 0, 0, 0};
  if (SDL_GetDisplayBounds(0, &bounds) == 0) {
    size.width = bounds.w;
    size.height = bounds.h;
  }
  return size;
}
