#include "app/shell.h"

#include "app/kept_files.h"
#include "assets/sound_bank.h"
#include "game/game.h"
#include "platform/dialogs.h"
#include "platform/gamepad.h"
#include "platform/video.h"
#include "platform/window.h"
#include "render/graphics.h"

namespace {

// The windowed client area is this much smaller than the desktop.
constexpr int kWindowedWidthMargin = 8;
constexpr int kWindowedHeightMargin = 64;
constexpr int kDepthBits = 16;
constexpr int kSmallestWindowEdge = 1;

int AtLeastOne(int edge) {
  return edge < kSmallestWindowEdge ? kSmallestWindowEdge : edge;
}

// Undoes CreateGlWindow's steps after a failure, in reverse order.
void AbandonWindow(GlWindow* window) {
  if (window->glContext != nullptr) DeleteGlContext(window->glContext);
  window->glContext = nullptr;
  DestroyPlatformWindow(window->windowHandle);
  window->windowHandle = nullptr;
}

}  // namespace

// The gamepads come with the window's events, with the player's own layouts beside the
// settings; a machine where they cannot start plays with the keyboard alone.
bool StartVideo() {
  if (StartPlatformVideo()) {
    PathText mappings;
    PathBesideSettings(kGamepadMappingsFileName, mappings);
    StartGamepads(mappings.text);
    HearHangUp();
    return true;
  }
  // SDL may show the box from a forked copy of the process, which must not inherit a
  // sound decoder's locks.
  FinishLoadingSounds();
  ShowErrorBox("RegisterClassEx Failed!", "Error");
  return false;
}

void StopVideo() {
  StopGamepads();
  StopPlatformVideo();
}

bool CreateGlWindow(GlWindow* window) {
  int clientWidth = window->width;
  int clientHeight = window->height;
  bool fullscreen = window->fullscreen;
  if (fullscreen) {
    ShowMouseCursor(false);
  } else {
    clientWidth -= kWindowedWidthMargin;
    clientHeight -= kWindowedHeightMargin;
  }
  RequestGlPixelFormat(window->bits, kDepthBits);
  PlatformWindowSpec spec = {window->title, AtLeastOne(clientWidth), AtLeastOne(clientHeight),
                             fullscreen};
  window->windowHandle = CreatePlatformWindow(spec);
  if (window->windowHandle == nullptr) return false;
  ShowGameIcon(window->windowHandle);
  window->glContext = CreateGlContext(window->windowHandle);
  if (window->glContext == nullptr) {
    AbandonWindow(window);
    return false;
  }
  if (!MakeGlContextCurrent(window->windowHandle, window->glContext)) {
    AbandonWindow(window);
    return false;
  }
  if (vsyncRequest) {
    RequestVsync();
  } else {
    RefuseVsync();
  }
  ShowPlatformWindow(window->windowHandle);
  window->refreshHz = ReadRefreshRate(window->windowHandle);
  if (window->refreshHz <= 0) window->refreshHz = kAssumedRefreshHz;
  window->active = true;
  // A new window shapes the view in play; in a scripted game only the first does.
  window->pixelWidth = clientWidth;
  window->pixelHeight = clientHeight;
  if (playShapeFollowsWindow || !window->viewShaped) {
    SetPlayShape(*window->game, clientWidth, clientHeight);
    window->viewShaped = true;
  } else {
    SetWindowPixels(window, clientWidth, clientHeight);
  }
  window->glReady = true;
  return true;
}

bool DestroyGlWindow(GlWindow* window) {
  if (window->windowHandle != nullptr) {
    if (window->glContext != nullptr) DeleteGlContext(window->glContext);
    window->glContext = nullptr;
    DestroyPlatformWindow(window->windowHandle);
    window->windowHandle = nullptr;
  }
  window->glReady = false;
  if (window->fullscreen) ShowMouseCursor(true);
  return true;
}
