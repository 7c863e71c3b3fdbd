/*
 * Shows a warning box through SDL only while boxes are allowed and a display is reachable; if SDL
 * fails, the reason goes to stderr.
 */
#include "platform/dialogs.h"

#include <SDL.h>

#include <cstdio>

#include "platform/video.h"

namespace {

bool boxesAllowed = true;

}  // namespace

void AllowMessageBoxes(bool allowed) {
  boxesAllowed = allowed;
}

void ShowErrorBox(const char* text, const char* caption) {
  if (!boxesAllowed || !DisplayReachable()) return;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption, text, nullptr) != 0) {
    fprintf(stderr, "(the message box could not be shown: %s)\n", SDL_GetError());
  }
}
