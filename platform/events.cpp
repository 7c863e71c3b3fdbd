#include "platform/events.h"

#include <SDL.h>

#include <csignal>

#include "platform/gamepad_events.h"
#include "platform/keys.h"

namespace {

// The program's own messages, registered with the queue on first use.
enum PrivateEvent : Sint32 {
  kPrivateQuit = 0,
  kPrivateToggle = 1,
  kPrivateVirtualKey = 2,
  kPrivateFocusLost = 3,
  kPrivateFocusGained = 4,
  kPrivateClose = 5,
  kPrivateResize = 6,
  kPrivateEventCount = 7,
};

// How long a wait for events lasts at most, so that a hang-up noted meanwhile is seen.
constexpr int kWaitSliceMilliseconds = 250;

Uint32 privateEventType = 0;
// Set by the hang-up's handler, taken by the next poll as a close request.
volatile sig_atomic_t hangUpPending = 0;
bool hangUpHeard = false;
bool systemFocusHeard = true;
bool systemKeysHeard = true;
bool anyKeyEndsWatch = false;
// Marks the keys InjectKeyEvent posts (in the key's spare field), to tell them from
// the keyboard's.
constexpr Uint32 kInjectedKeyMark = 0x564b4559;
// The modifiers of injected keys, as the keyboard would hold them.
Uint16 injectedModifiers = KMOD_NONE;

Uint32 PrivateEventType() {
  if (privateEventType == 0) {
    Uint32 first = SDL_RegisterEvents(kPrivateEventCount);
    if (first != static_cast<Uint32>(-1)) privateEventType = first;
  }
  return privateEventType;
}

// A null window gives 0, so events posted without a window match a poll made without one.
Uint32 WindowId(void* window) {
  return window != nullptr ? SDL_GetWindowID(static_cast<SDL_Window*>(window)) : 0;
}

void PostPrivateEvent(void* window, PrivateEvent code, intptr_t first, intptr_t second) {
  Uint32 type = PrivateEventType();
  if (type == 0) return;
  SDL_Event event = {};
  event.type = type;
  event.user.windowID = WindowId(window);
  event.user.code = code;
  event.user.data1 = reinterpret_cast<void*>(first);
  event.user.data2 = reinterpret_cast<void*>(second);
  SDL_PushEvent(&event);
}

// The system's close: the game's to act on, or, while its keys are not heard, the
// watcher's.
PlatformEventKind ClosedBySystem() {
  return systemKeysHeard ? PlatformEventKind::CloseRequested : PlatformEventKind::WatcherQuit;
}

int PrivateNumber(void* data) {
  return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

// A size in the window's units as the drawable's pixels: a scaled desktop (high DPI)
// has more pixels than units; elsewhere they are the same.
void InDrawablePixels(SDL_Window* window, int width, int height, PlatformEvent* out) {
  int unitsWide = 0, unitsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
  SDL_GetWindowSize(window, &unitsWide, &unitsHigh);
  SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
  bool scaled = unitsWide > 0 && unitsHigh > 0 && pixelsWide > 0 && pixelsHigh > 0;
  out->width =
      scaled ? static_cast<int>(static_cast<int64_t>(width) * pixelsWide / unitsWide) : width;
  out->height =
      scaled ? static_cast<int>(static_cast<int64_t>(height) * pixelsHigh / unitsHigh) : height;
}

bool TranslateWindowEvent(void* window, const SDL_WindowEvent& in, PlatformEvent* out) {
  switch (in.event) {
    case SDL_WINDOWEVENT_CLOSE:
      out->kind = ClosedBySystem();
      out->key = kWatcherClosedWindow;
      return true;
    case SDL_WINDOWEVENT_MINIMIZED: out->kind = PlatformEventKind::Minimised; return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      out->kind = PlatformEventKind::Restored;
      SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window), &out->width, &out->height);
      return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      out->kind = PlatformEventKind::Resized;
      InDrawablePixels(static_cast<SDL_Window*>(window), in.data1, in.data2, out);
      return true;
    case SDL_WINDOWEVENT_MOVED: out->kind = PlatformEventKind::Moved; return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      out->kind = PlatformEventKind::FocusLost;
      return systemFocusHeard;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      out->kind = PlatformEventKind::FocusGained;
      return systemFocusHeard;
    default: out->kind = PlatformEventKind::Other; return true;
  }
}

// Alt and everything pressed with Alt held are system keys: they never reach the game.
bool TranslateKeyEvent(const SDL_KeyboardEvent& in, PlatformEvent* out) {
  if (!systemKeysHeard && in.keysym.unused != kInjectedKeyMark) {
    if (in.type != SDL_KEYDOWN || (in.keysym.sym != SDLK_ESCAPE && !anyKeyEndsWatch)) return false;
    out->kind = PlatformEventKind::WatcherQuit;
    out->key = kWatcherPressedKey;
    return true;
  }
  if ((in.keysym.mod & KMOD_ALT) != 0) return false;
  int key = VirtualKeyForPlatformKey(in.keysym.sym);
  if (key == kNoVirtualKey) return false;
  out->kind = in.type == SDL_KEYDOWN ? PlatformEventKind::KeyDown : PlatformEventKind::KeyUp;
  out->key = key;
  return true;
}

bool TranslatePrivateEvent(const SDL_UserEvent& in, PlatformEvent* out) {
  switch (in.code) {
    case kPrivateQuit: out->kind = PlatformEventKind::Quit; return true;
    case kPrivateToggle: out->kind = PlatformEventKind::FullscreenToggle; return true;
    case kPrivateVirtualKey:
      out->key = PrivateNumber(in.data1);
      out->kind = in.data2 != nullptr ? PlatformEventKind::KeyDown : PlatformEventKind::KeyUp;
      return true;
    case kPrivateFocusLost: out->kind = PlatformEventKind::FocusLost; return true;
    case kPrivateFocusGained: out->kind = PlatformEventKind::FocusGained; return true;
    case kPrivateClose: out->kind = PlatformEventKind::CloseRequested; return true;
    case kPrivateResize:
      out->kind = PlatformEventKind::Resized;
      out->width = PrivateNumber(in.data1);
      out->height = PrivateNumber(in.data2);
      return true;
    default: return false;
  }
}

// False for an event this window must not see.
bool Translate(void* window, const SDL_Event& in, PlatformEvent* out) {
  *out = PlatformEvent{PlatformEventKind::Other, 0, 0, 0};
  Uint32 id = WindowId(window);
  if (in.type == SDL_QUIT) {
    out->kind = ClosedBySystem();
    out->key = kWatcherClosedWindow;
    return true;
  }
  if (in.type == SDL_DISPLAYEVENT) {
    out->kind = PlatformEventKind::DisplaysChanged;
    return true;
  }
  if (in.type == SDL_WINDOWEVENT) {
    return in.window.windowID == id && TranslateWindowEvent(window, in.window, out);
  }
  if (in.type == SDL_KEYDOWN || in.type == SDL_KEYUP) {
    if (in.key.windowID != id && in.key.windowID != 0) return false;
    return TranslateKeyEvent(in.key, out);
  }
  if (privateEventType != 0 && in.type == privateEventType) {
    return in.user.windowID == id && TranslatePrivateEvent(in.user, out);
  }
  return true;
}

// Hands a controller's event to the gamepad layer; false for any other event.
bool NoteControllerEvent(const SDL_Event& in) {
  switch (in.type) {
    case SDL_JOYDEVICEADDED: NoteGamepadAdded(in.jdevice.which); return true;
    case SDL_JOYDEVICEREMOVED: NoteGamepadRemoved(in.jdevice.which); return true;
    case SDL_CONTROLLERDEVICEADDED: NoteGamepadAdded(in.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: NoteGamepadRemoved(in.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      NoteGamepadButton(in.cbutton.which, in.cbutton.button, in.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      NoteGamepadAxis(in.caxis.which, in.caxis.axis, in.caxis.value);
      return true;
    default: return false;
  }
}

void NoteHangUp(int) {
  hangUpPending = 1;
}

// SDL's poll stops once at the mark of its last look at the system's queue, even when
// events posted after that mark are waiting; those are taken all the same.
bool TakeWaitingEvent(SDL_Event* raw) {
  if (SDL_PollEvent(raw) != 0) return true;
  // With no buffer, peeking only counts what is queued and removes nothing.
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) return false;
  return SDL_PollEvent(raw) != 0;
}

}  // namespace

// The gamepad's events wait in its own queue, in the order the controller's came.
bool PollWindowEvent(void* window, PlatformEvent* event) {
  if (hangUpPending != 0) {
    hangUpPending = 0;
    *event = PlatformEvent{ClosedBySystem(), 0, 0, 0};
    return true;
  }
  SDL_Event raw;
  for (;;) {
    if (TakeGamepadEvent(event)) return true;
    if (!TakeWaitingEvent(&raw)) return false;
    if (NoteControllerEvent(raw)) continue;
    if (Translate(window, raw, event)) return true;
  }
}

void WaitForEvent() {
  if (hangUpPending != 0) return;
  SDL_WaitEventTimeout(nullptr, kWaitSliceMilliseconds);
}

// A program started with hang-ups ignored (nohup) keeps ignoring them.
void HearHangUp() {
  if (hangUpHeard) return;
  hangUpHeard = true;
  struct sigaction old = {};
  if (sigaction(SIGHUP, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return;
  struct sigaction hear = {};
  hear.sa_handler = NoteHangUp;
  hear.sa_flags = SA_RESTART;  // a write or a wait it interrupts goes on
  sigemptyset(&hear.sa_mask);
  sigaction(SIGHUP, &hear, nullptr);
}

void PostQuitEvent(void* window) {
  PostPrivateEvent(window, kPrivateQuit, 0, 0);
}

void PostFullscreenToggleEvent(void* window) {
  PostPrivateEvent(window, kPrivateToggle, 0, 0);
}

bool InjectKeyEvent(void* window, const char* platformKeyName, bool down) {
  if (platformKeyName == nullptr) return false;
  SDL_Keycode key = SDL_GetKeyFromName(platformKeyName);
  if (key == SDLK_UNKNOWN) return false;
  Uint16 modifier = KMOD_NONE;
  if (key == SDLK_LALT) modifier = KMOD_LALT;
  if (key == SDLK_RALT) modifier = KMOD_RALT;
  // The keyboard reports a modifier key's own press with the modifier already held.
  if (down) injectedModifiers |= modifier;
  SDL_Event event = {};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = WindowId(window);
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  event.key.keysym.mod = injectedModifiers;
  event.key.keysym.unused = kInjectedKeyMark;
  // Cleared only after the event is filled, so Alt's release still carries Alt and is dropped like
  // its press. Between the two, an injected Return carries Alt as well and never reaches the game.
  if (!down) injectedModifiers &= static_cast<Uint16>(~modifier);
  return SDL_PushEvent(&event) == 1;
}

void InjectVirtualKeyEvent(void* window, int key, bool down) {
  PostPrivateEvent(window, kPrivateVirtualKey, key, down ? 1 : 0);
}

void InjectWindowEvent(void* window, PlatformEventKind kind, int width, int height) {
  if (kind == PlatformEventKind::FocusLost || kind == PlatformEventKind::FocusGained) {
    bool lost = kind == PlatformEventKind::FocusLost;
    PostPrivateEvent(window, lost ? kPrivateFocusLost : kPrivateFocusGained, 0, 0);
    return;
  }
  if (kind == PlatformEventKind::Resized) {
    PostPrivateEvent(window, kPrivateResize, width, height);
    return;
  }
  if (kind == PlatformEventKind::CloseRequested) {
    PostPrivateEvent(window, kPrivateClose, 0, 0);
    return;
  }
  SDL_Event event = {};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = WindowId(window);
  switch (kind) {
    case PlatformEventKind::Minimised: event.window.event = SDL_WINDOWEVENT_MINIMIZED; break;
    case PlatformEventKind::Restored: event.window.event = SDL_WINDOWEVENT_RESTORED; break;
    default: return;
  }
  SDL_PushEvent(&event);
}

void HearSystemFocus(bool heard) {
  systemFocusHeard = heard;
}

void HearSystemKeys(bool heard) {
  systemKeysHeard = heard;
}

void AnyKeyEndsWatch(bool any) {
  anyKeyEndsWatch = any;
}

bool StartEventQueue() {
  return SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
}

void StopEventQueue() {
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
