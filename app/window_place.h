#pragma once
// Where the game's windows stand on the desktop. The window mode opens where it was
// last left (its place kept in the settings), moved and shrunk onto the display it
// stands on most, or the primary one where it stands on none; with no place kept, it
// opens centred on the chosen display (or the primary one), as large as fits with room
// for its frame. Full screen covers the display the player chose, else the one the
// window is on, else the primary one. Plain rules over the displays' areas, which the
// shell reads from the platform.

#include <cstdint>

#include "game/settings.h"
#include "platform/window.h"

struct DesktopLayout {
  int32_t displayCount = 0;  // 0..kMostDisplays, the primary one first
  ScreenArea bounds[kMostDisplays] = {};
  ScreenArea usable[kMostDisplays] = {};  // less the desktop's panels and docks
};

// The window mode's client area is at most this much smaller than the usable part of
// its display, which leaves room for the frame and its title.
constexpr int kWindowedWidthMargin = 8;
constexpr int kWindowedHeightMargin = 64;
// The window mode's size where no display is known.
constexpr int kFallbackWindowWidth = 800;
constexpr int kFallbackWindowHeight = 600;

// The window mode's frame corner and client size.
ScreenArea WindowedArea(const Settings& settings, const DesktopLayout& desktop);
// The display (0-based) an area covers most of; the primary one (0) where it covers
// none.
int32_t DisplayUnder(const ScreenArea& area, const DesktopLayout& desktop);
// The display (0-based) full screen covers, of displayCount, for the "display" setting
// and the display the window is on (-1: none known).
int32_t FullscreenDisplay(int32_t chosen, int32_t windowDisplay, int32_t displayCount);
