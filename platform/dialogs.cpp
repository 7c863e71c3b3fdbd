#include "platform/dialogs.h"

#include <SDL.h>

#include <cstdio>

#include "platform/video.h"

namespace {

constexpr int kButtonYes = 1;
constexpr int kButtonNo = 0;

bool boxesAllowed = true;

bool BoxCanBeShown() {
  return boxesAllowed && DisplayReachable();
}

}  // namespace

void AllowMessageBoxes(bool allowed) {
  boxesAllowed = allowed;
}

YesNoAnswer AskYesNo(const char* text, const char* caption) {
  if (!BoxCanBeShown()) {
    fprintf(stderr, "%s: %s (no answer: no box can be shown)\n", caption, text);
    return YesNoAnswer::Failed;
  }
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kButtonYes, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kButtonNo, "No"},
  };
  SDL_MessageBoxData box = {};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.window = nullptr;
  box.title = caption;
  box.message = text;
  box.numbuttons = static_cast<int>(sizeof buttons / sizeof buttons[0]);
  box.buttons = buttons;
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    fprintf(stderr, "%s: %s (no answer: %s)\n", caption, text, SDL_GetError());
    return YesNoAnswer::Failed;
  }
  // Closing the box without a button counts as No.
  return pressed == kButtonYes ? YesNoAnswer::Yes : YesNoAnswer::No;
}

void ShowErrorBox(const char* text, const char* caption) {
  fprintf(stderr, "%s: %s\n", caption, text);
  if (!BoxCanBeShown()) return;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption, text, nullptr) != 0) {
    fprintf(stderr, "(the message box could not be shown: %s)\n", SDL_GetError());
  }
}
