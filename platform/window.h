#pragma once
// The program's window with its OpenGL context. Handles are opaque to callers.

#include <cstdint>

struct PlatformWindowSpec {
  const char* title;
  int clientWidth;
  int clientHeight;
  bool fullscreen;  // borderless and topmost, covering the desktop; else framed and resizable
};

// A hidden window at screen position (0, 0) with a client area of the given size;
// null on failure. Shown later by ShowPlatformWindow.
void* CreatePlatformWindow(const PlatformWindowSpec& spec);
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
// Asks the buffer swap to wait for the display's refresh where the driver offers it.
void RequestVsync();
// Asks the buffer swap not to wait for the display: frames come as fast as they draw.
void RefuseVsync();
// The refresh rate in Hz of the display the window is on; 0 when the platform does not
// say.
int ReadRefreshRate(void* window);

void ShowMouseCursor(bool shown);

// What a test can see of a window.
struct WindowGeometry {
  int x, y;  // client area's top-left corner on the screen
  int clientWidth, clientHeight;
  int drawableWidth, drawableHeight;
  bool borderless;
  bool topmost;
  bool resizable;
  bool shown;
  bool cursorShown;
};
WindowGeometry QueryWindowGeometry(void* window);
