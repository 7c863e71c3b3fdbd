#pragma once
// What the shell tells the game of the desktop it shows on, for the options page: the
// displays by name, the one the window is on, and whether the driver offers adaptive
// vsync. The shell tells it again whenever it makes a window and when displays come or
// go; a game that never had a window knows of none.

#include <cstdint>

#include "game/settings.h"

constexpr int kDisplayNameCapacity = 64;

struct Desktop {
  int32_t displayCount = 0;  // 0..kMostDisplays
  char displayNames[kMostDisplays][kDisplayNameCapacity] = {};
  int32_t windowDisplay = 0;   // 0-based: the display the window is on
  bool adaptiveVsync = false;  // the driver can show a late frame at once
};
