#include "app/shell.h"

#include <cstdio>

#include "app/kept_files.h"
#include "assets/sound_bank.h"
#include "game/game.h"
#include "platform/gamepad.h"
#include "platform/video.h"
#include "platform/window.h"
#include "render/graphics.h"

namespace {

constexpr int kDepthBits = 16;
constexpr int kSmallestWindowEdge = 1;
constexpr int kUnknownDisplay = -1;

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

bool Fail(char (&failure)[kWindowFailureSize], const char* what) {
  std::snprintf(failure, sizeof failure, "%s: %s", what, LastPlatformError());
  return false;
}

// Where the next window stands: full screen over its display, the window mode at its
// kept place (or centred).
ScreenArea NextWindowArea(GlWindow* window, const DesktopLayout& desktop) {
  const Settings& settings = window->game->settings;
  ScreenArea windowed = WindowedArea(settings, desktop);
  if (!window->fullscreen) return windowed;
  // With no window yet, the window mode's display is where it would open.
  if (window->windowDisplay == kUnknownDisplay) {
    window->windowDisplay = DisplayUnder(windowed, desktop);
  }
  window->fullscreenDisplay =
      FullscreenDisplay(settings.display, window->windowDisplay, desktop.displayCount);
  if (desktop.displayCount == 0) return windowed;
  return desktop.bounds[window->fullscreenDisplay];
}

// The swap waits as the "vsync" setting says (never in a timedemo); adaptive where the
// driver refuses it is on, and a refused wait leaves the frames to the pacing.
void ApplyVsync(GlWindow* window) {
  int32_t vsync = window->game->settings.vsync;
  window->vsyncApplied = vsync;
  if (!vsyncRequest || vsync == kVsyncOff) {
    SetSwapWait(SwapWait::Off);
    return;
  }
  if (vsync == kVsyncAdaptive && SetSwapWait(SwapWait::Adaptive)) return;
  SetSwapWait(SwapWait::On);
}

// A display's name as the game's font draws it: printable ASCII, cut to fit.
void CopyDisplayName(const char* name, char (&out)[kDisplayNameCapacity]) {
  size_t used = 0;
  for (const char* c = name; *c != '\0' && used + 1 < sizeof out; ++c) {
    bool printable = *c >= ' ' && *c <= '~';
    out[used++] = printable ? *c : '?';
  }
  out[used] = '\0';
}

}  // namespace

// The gamepads come with the window's events, with the player's own layouts beside the
// settings; a machine where they cannot start plays with the keyboard alone.
bool StartVideo() {
  if (!StartPlatformVideo()) return false;
  PathText mappings;
  PathBesideSettings(kGamepadMappingsFileName, mappings);
  StartGamepads(mappings.text);
  HearHangUp();
  return true;
}

void StopVideo() {
  StopGamepads();
  StopPlatformVideo();
}

DesktopLayout ReadDesktopLayout() {
  DesktopLayout desktop;
  int count = CountDisplays();
  for (int d = 0; d < count && desktop.displayCount < kMostDisplays; ++d) {
    PlatformDisplay display;
    if (!ReadDisplay(d, &display)) continue;
    desktop.bounds[desktop.displayCount] = display.bounds;
    desktop.usable[desktop.displayCount] = display.usable;
    desktop.displayCount += 1;
  }
  return desktop;
}

void TellGameOfDesktop(GlWindow* window) {
  Desktop& desktop = window->game->desktop;
  desktop.displayCount = 0;
  int count = CountDisplays();
  for (int d = 0; d < count && desktop.displayCount < kMostDisplays; ++d) {
    PlatformDisplay display;
    if (!ReadDisplay(d, &display)) continue;
    CopyDisplayName(display.name, desktop.displayNames[desktop.displayCount]);
    desktop.displayCount += 1;
  }
  int32_t shown = window->fullscreen ? window->fullscreenDisplay : window->windowDisplay;
  desktop.windowDisplay = shown >= 0 && shown < desktop.displayCount ? shown : 0;
}

bool CreateGlWindow(GlWindow* window, char (&failure)[kWindowFailureSize]) {
  failure[0] = '\0';
  bool fullscreen = window->fullscreen;
  DesktopLayout desktop = ReadDesktopLayout();
  ScreenArea area = NextWindowArea(window, desktop);
  area.width = AtLeastOne(area.width);
  area.height = AtLeastOne(area.height);
  if (fullscreen) ShowMouseCursor(false);
  RequestGlPixelFormat(window->bits, kDepthBits);
  window->windowHandle = CreatePlatformWindow(PlatformWindowSpec{window->title, area, fullscreen});
  if (window->windowHandle == nullptr) return Fail(failure, "cannot open a window");
  window->openedArea = area;
  window->placeMoved = false;
  ShowGameIcon(window->windowHandle);
  window->glContext = CreateGlContext(window->windowHandle);
  if (window->glContext == nullptr) {
    Fail(failure, "cannot open a window with OpenGL");
    AbandonWindow(window);
    return false;
  }
  if (!MakeGlContextCurrent(window->windowHandle, window->glContext)) {
    Fail(failure, "cannot draw in the window with OpenGL");
    AbandonWindow(window);
    return false;
  }
  Game& game = *window->game;
  game.desktop.adaptiveVsync = SetSwapWait(SwapWait::Adaptive);
  ApplyVsync(window);
  ShowPlatformWindow(window->windowHandle);
  window->refreshHz = ReadRefreshRate(window->windowHandle);
  if (window->refreshHz <= 0) window->refreshHz = kAssumedRefreshHz;
  window->active = true;
  NoteWindowPlace(window);
  TellGameOfDesktop(window);
  int pixelsWide = 0, pixelsHigh = 0;
  ReadDrawableSize(window->windowHandle, &pixelsWide, &pixelsHigh);
  if (pixelsWide <= 0 || pixelsHigh <= 0) {
    pixelsWide = area.width;
    pixelsHigh = area.height;
  }
  // A new window shapes the view in play; in a scripted game only the first does.
  window->pixelWidth = pixelsWide;
  window->pixelHeight = pixelsHigh;
  if (playShapeFollowsWindow || !window->viewShaped) {
    SetPlayShape(game, pixelsWide, pixelsHigh);
    window->viewShaped = true;
  } else {
    SetWindowPixels(window, pixelsWide, pixelsHigh);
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

void NoteWindowPlace(GlWindow* window) {
  if (window->windowHandle == nullptr || window->fullscreen || window->game == nullptr) return;
  WindowPlacement placement;
  if (!ReadWindowPlacement(window->windowHandle, &placement)) return;
  if (placement.fullscreen || placement.maximised || placement.minimised) return;
  const ScreenArea& area = placement.area;
  if (area.width <= 0 || area.height <= 0) return;
  int display = WindowDisplay(window->windowHandle);
  if (display != kUnknownDisplay) window->windowDisplay = display;
  // A window that stands where it was made has nothing to note: it opens there again.
  const ScreenArea& opened = window->openedArea;
  bool moved = area.x != opened.x || area.y != opened.y || area.width != opened.width ||
               area.height != opened.height;
  if (!moved && !window->placeMoved) return;
  window->placeMoved = true;
  Settings& settings = window->game->settings;
  if (settings.windowX == area.x && settings.windowY == area.y &&
      settings.windowWidth == area.width && settings.windowHeight == area.height) {
    return;
  }
  settings.windowX = area.x;
  settings.windowY = area.y;
  settings.windowWidth = area.width;
  settings.windowHeight = area.height;
  window->placeUnkept = true;
}

void KeepWindowPlace(GlWindow* window) {
  NoteWindowPlace(window);
  if (!window->placeUnkept || window->game == nullptr) return;
  window->placeUnkept = false;
  KeepSettings(*window->game);
}

// A full screen that no longer stands on the chosen display is made again: the pump
// ends as F1's does, and the outer loop opens the same mode anew.
void FollowDisplaySettings(GlWindow* window) {
  if (window->game == nullptr || window->windowHandle == nullptr) return;
  if (window->game->settings.vsync != window->vsyncApplied) ApplyVsync(window);
  if (!window->fullscreen) return;
  const Game& game = *window->game;
  int32_t wanted =
      FullscreenDisplay(game.settings.display, window->windowDisplay, game.desktop.displayCount);
  if (wanted != window->fullscreenDisplay) PostQuitEvent(window->windowHandle);
}
