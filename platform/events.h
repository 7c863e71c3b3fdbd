#pragma once
// The event queue of the program's window: what the platform delivers, in posting
// order, with keys already translated to virtual-key codes and the gamepad's controls
// to the game's pad inputs.

#include <cstdint>

enum class PlatformEventKind {
  Other,             // nothing the program acts on
  Quit,              // the quit message posted by PostQuitEvent
  FullscreenToggle,  // the private toggle message posted by PostFullscreenToggleEvent
  KeyDown,           // every press, auto-repeats included
  KeyUp,
  Minimised,
  Restored,         // restored or maximised: width and height are the new client size
  Resized,          // width and height are the new client size, in the drawable's pixels
  Moved,            // the window stands somewhere else on the desktop
  DisplaysChanged,  // a display came, went or changed its size
  CloseRequested,
  FocusLost,  // the window no longer has the keyboard
  FocusGained,
  PadDown,       // key: the pad input (game/pad.h) pressed
  PadUp,         // key: the pad input let go
  PadPlugged,    // a gamepad is connected: GamepadName(pad) says which
  PadUnplugged,  // the gamepad went; what it held was let go first
  WatcherQuit,   // while the system's keys are not heard (a demo being watched): the
                 // watcher pressed Esc or closed the window
};

struct PlatformEvent {
  PlatformEventKind kind;
  int key;      // KeyDown, KeyUp: the virtual-key code; PadDown, PadUp: the pad input
  int width;    // Restored, Resized: in the drawable's pixels (a scaled desktop has more
  int height;   // pixels than the window has units)
  int pad = 0;  // PadDown, PadUp, PadPlugged, PadUnplugged: the gamepad's slot
};

// Takes one waiting event of this window without blocking: false when none is waiting.
// Events of other windows and keys the game does not know are dropped on the way.
bool PollWindowEvent(void* window, PlatformEvent* event);
// Blocks until an event is waiting (or a little while); takes none.
void WaitForEvent();
// From now on a hang-up (SIGHUP: the terminal closed, the session ended) arrives as the
// system's close does, as SIGINT and SIGTERM do (a close request, or WatcherQuit while
// the system's keys are not heard); a program started with hang-ups ignored (nohup)
// keeps ignoring them.
void HearHangUp();

void PostQuitEvent(void* window);
void PostFullscreenToggleEvent(void* window);

// Events as the platform would deliver them, for drivers and tests. Keys are named as
// the platform names them ("A", "Left", "Keypad +", "Left Alt", "Return"); false for
// a name it does not know.
bool InjectKeyEvent(void* window, const char* platformKeyName, bool down);
// A key event carrying a virtual-key code as it is, past the platform's key map.
void InjectVirtualKeyEvent(void* window, int key, bool down);
// Focus changes and closes injected here always arrive as themselves, even while the
// system's are not heard. A Resized event's size is the drawable's, in pixels, as it is.
void InjectWindowEvent(void* window, PlatformEventKind kind, int width, int height);

// Whether the system's own focus changes reach the program (they do unless told
// otherwise). A driver that plays a script, or a test whose display other programs
// share, hears only the focus changes it injects, so that nothing outside it pauses the
// game.
void HearSystemFocus(bool heard);
// Whether the system's own keys reach the program (they do unless told otherwise). A
// demo being shown hears only the keys its script injects; the system's Esc and the
// window's close (the window manager's, or SDL's quit on a signal) then arrive as
// WatcherQuit, which whoever plays the demo acts on, so the watcher can always end it.
void HearSystemKeys(bool heard);
// While the system's keys are not heard: whether any key pressed (not only Esc) ends
// the demo being watched (an attract screen's replay, which any key ends).
void AnyKeyEndsWatch(bool any);
// A WatcherQuit's key: the window's close (the watcher wants the program to end), or a
// key (Esc, or any key where AnyKeyEndsWatch) that ends only the demo.
constexpr int kWatcherClosedWindow = 1;
constexpr int kWatcherPressedKey = 0;

// The queue alone, without the video system: for tests that run with no display.
bool StartEventQueue();
void StopEventQueue();
