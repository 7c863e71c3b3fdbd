#include "app/shell.h"

#include "game/game.h"
#include "game/keys.h"
#include "platform/events.h"
#include "platform/gamepad.h"
#include "render/graphics.h"

namespace {

KeyListener keyListener = nullptr;

void DeliverKey(GlWindow* window, int key, bool down) {
  OnKey(*window->game, key, down);
  if (keyListener != nullptr) keyListener(key, down);
}

bool IsGameKeyCode(int key) {
  return key >= 0 && key < kKeyCodeLimit;
}

void OnKeyDown(GlWindow* window, int key) {
  if (!IsGameKeyCode(key)) return;
  switch (key) {
    case kKeyEsc:
      // The game decides: the options page goes back, a game asks "Quit?", name entry
      // engraves and quits.
      EscapeKey(*window->game);
      break;
    case kKeyF1: RequestFullscreenToggle(); break;
    default: DeliverKey(window, key, true); break;
  }
}

// Esc and F1 releases reach the game like any other.
void OnKeyUp(GlWindow* window, int key) {
  if (IsGameKeyCode(key)) DeliverKey(window, key, false);
}

// A restore, a maximise and a resize all leave the window shown at its new size (in a
// scripted game, only its pixels change: the script shows and shapes the game), which
// the window mode notes as its place.
void OnShownAtSize(GlWindow* window, int width, int height) {
  if (playShapeFollowsWindow) ShowGameWindow(window, true);
  SetWindowPixels(window, width, height);
  NoteWindowPlace(window);
}

void OnMinimised(GlWindow* window) {
  if (playShapeFollowsWindow) ShowGameWindow(window, false);
}

// The next window is made in the other mode; the quit ends only this window's pump.
void OnFullscreenToggle(GlWindow* window) {
  fullscreenRequest = !fullscreenRequest;
  PostQuitEvent(window->windowHandle);
}

}  // namespace

void SetKeyListener(KeyListener listener) {
  keyListener = listener;
}

void HandleEvent(GlWindow* window, const PlatformEvent& event) {
  if (window == nullptr || window->game == nullptr) return;
  // Once the game has asked to quit, what is still queued behind that (the key's release
  // of the Esc that quit) reaches neither the game nor a recording: a replay ends there.
  if (!running) return;
  if (shellWatch != nullptr && shellWatch->eventArrived != nullptr) shellWatch->eventArrived(event);
  switch (event.kind) {
    case PlatformEventKind::KeyDown: OnKeyDown(window, event.key); break;
    case PlatformEventKind::KeyUp: OnKeyUp(window, event.key); break;
    case PlatformEventKind::Minimised: OnMinimised(window); break;
    case PlatformEventKind::Restored:
    case PlatformEventKind::Resized: OnShownAtSize(window, event.width, event.height); break;
    case PlatformEventKind::Moved: NoteWindowPlace(window); break;
    case PlatformEventKind::DisplaysChanged: TellGameOfDesktop(window); break;
    case PlatformEventKind::CloseRequested: CloseRequested(*window->game); break;
    case PlatformEventKind::WatcherQuit: RequestQuit(); break;
    case PlatformEventKind::FullscreenToggle: OnFullscreenToggle(window); break;
    case PlatformEventKind::FocusLost: OnFocusLost(*window->game); break;
    case PlatformEventKind::PadDown: OnPadInput(*window->game, event.pad, event.key, true); break;
    case PlatformEventKind::PadUp: OnPadInput(*window->game, event.pad, event.key, false); break;
    case PlatformEventKind::PadPlugged:
      OnPadConnected(*window->game, event.pad, GamepadName(event.pad),
                     GamepadHasDefaultButtons(event.pad));
      break;
    case PlatformEventKind::PadUnplugged: OnPadGone(*window->game, event.pad); break;
    case PlatformEventKind::FocusGained:
    case PlatformEventKind::Quit:
    case PlatformEventKind::Other: break;
  }
  if (TakeQuitRequest(*window->game)) RequestQuit();
}
