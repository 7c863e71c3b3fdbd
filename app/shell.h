#pragma once
// The application shell: program entry, the outer loop with its window rebuilds, the
// message pump, the clock and the frame-rate measurement.

#include <cstdint>

class Game;

struct AppInfo {
  void* instance;
  const char* className;  // "OpenGL"
};

struct GlWindow {
  Game* game;
  void* windowHandle;   // non-null while a window exists
  void* deviceContext;  // non-null while the window has a drawing surface
  void* glContext;      // non-null while a GL context exists
  AppInfo* appInfo;
  const char* title;    // "Vorplen"
  int32_t width, height;  // the desktop's size
  int32_t bits;         // 32
  int32_t fullscreen;   // the current window is a full-screen one
  int32_t active;       // frames run only while 1
};

extern GlWindow* theGlWindow;
extern AppInfo* theAppInfo;
extern int32_t running;
extern int32_t fullscreenRequest;

// Posts the quit message to the current window and ends the outer loop.
void RequestQuit();
// Posts the private full-screen toggle message to the current window.
void RequestFullscreenToggle();
// One frame while the game's GL is ready: clock, game frame, swap.
void RunFrame();
// Fixes the clock origin once; later calls change nothing.
void InitClock();
// Refreshes the game's now (whole milliseconds) and the frame-rate measurement.
void UpdateClock();
