#pragma once
// The program's window with its OpenGL context. Handles are opaque to callers.

#include <cstdint>

// A rectangle of the desktop, in its units (which a scaled desktop draws with more
// pixels).
struct ScreenArea {
  int x, y;
  int width, height;
};

struct PlatformWindowSpec {
  const char* title;
  ScreenArea area;  // windowed: the frame's top-left corner and the client area's size;
                    // full screen: the display's bounds
  bool fullscreen;  // the desktop's own full screen on the display of `area` (the window
                    // manager keeps it there, not above every other window); else framed
                    // and resizable
};

// A hidden window, allowed to draw at the full resolution of a scaled desktop; null on
// failure (SDL's reason in LastPlatformError()). Shown later by ShowPlatformWindow.
void* CreatePlatformWindow(const PlatformWindowSpec& spec);
// What the platform said of the last thing that failed.
const char* LastPlatformError();
void ShowPlatformWindow(void* window);
// Gives the window the icon its title bar and the task switcher show: width x height
// pixels of 8-bit red, green, blue and alpha, rows top first and tightly packed. The
// pixels are copied; false when the window or the pixels are missing or refused.
bool SetPlatformWindowIcon(void* window, const uint8_t* rgbaPixels, int width, int height);
void DestroyPlatformWindow(void* window);

// The pixel-format wishes for the next context: double-buffered RGBA with these
// colour and depth bits, compatibility profile.
void RequestGlPixelFormat(int colourBits, int depthBits);
// A GL context for the window, current on success; null on failure.
void* CreateGlContext(void* window);
// Makes no context current and deletes this one.
void DeleteGlContext(void* context);
bool MakeGlContextCurrent(void* window, void* context);
// Presents the back buffer.
void SwapWindowBuffers(void* window);
// Whether the buffer swap of the current context waits for the display's refresh: not
// at all (frames come as fast as they draw), always, or (adaptive) unless the frame is
// late. False when the driver refuses, and the swap goes on as it did.
enum class SwapWait { Off, On, Adaptive };
bool SetSwapWait(SwapWait wait);
// The size of the window's drawable in pixels: its client area, times the desktop's
// scale where it is scaled.
void ReadDrawableSize(void* window, int* width, int* height);
// The refresh rate in Hz of the display the window is on; 0 when the platform does not
// say.
int ReadRefreshRate(void* window);

void ShowMouseCursor(bool shown);

// ---- The desktop's displays, the primary one first.
struct PlatformDisplay {
  ScreenArea bounds;
  ScreenArea usable;  // less the panels and docks of the desktop
  const char* name;   // the platform's name for it, valid until the displays change
};
// How many displays the desktop has; 0 when the video system knows none.
int CountDisplays();
bool ReadDisplay(int index, PlatformDisplay* display);
// The display the window is on; -1 when the platform does not say.
int WindowDisplay(void* window);

// Where a window stands: its frame's top-left corner (where a new window made at that
// corner would stand) and its client area's size, in the desktop's units.
struct WindowPlacement {
  ScreenArea area;
  bool fullscreen;
  bool maximised;
  bool minimised;
};
bool ReadWindowPlacement(void* window, WindowPlacement* placement);

// What a test can see of a window.
struct WindowGeometry {
  int x, y;  // client area's top-left corner on the screen
  int clientWidth, clientHeight;
  int drawableWidth, drawableHeight;
  bool borderless;
  bool topmost;
  bool fullscreen;  // the desktop's own full screen
  bool highDpi;     // allowed to draw at a scaled desktop's full resolution
  bool resizable;
  bool shown;
  bool cursorShown;
};
WindowGeometry QueryWindowGeometry(void* window);
