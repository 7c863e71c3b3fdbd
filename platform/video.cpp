#include "platform/video.h"

#include <SDL.h>

bool StartVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_DisableScreenSaver();
  SDL_StopTextInput();
  return true;
}

void StopVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void ShutDownPlatform() { SDL_Quit(); }

// The video system may not be running yet: it is started for the question and left
// as it was found.
DesktopSize ReadDesktopSize() {
  DesktopSize size = {0, 0};
  bool started = SDL_WasInit(SDL_INIT_VIDEO) == 0;
  if (started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return size;
  SDL_Rect bounds = {0, 0, 0, 0};
  if (SDL_GetDisplayBounds(0, &bounds) == 0) {
    size.width = bounds.w;
    size.height = bounds.h;
  }
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return size;
}
