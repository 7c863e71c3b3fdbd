// Where the windows stand: the kept place of the window mode, moved onto a display
// that exists, and the display full screen covers.

#include "app/window_place.h"

#include <algorithm>

namespace {

constexpr int kSmallestEdge = 1;

bool IsDisplay(int32_t display, const DesktopLayout& desktop) {
  return display >= 0 && display < desktop.displayCount;
}

int64_t Overlap(const ScreenArea& a, const ScreenArea& b) {
  int64_t wide = std::min<int64_t>(int64_t{a.x} + a.width, int64_t{b.x} + b.width) -
                 std::max<int64_t>(a.x, b.x);
  int64_t high = std::min<int64_t>(int64_t{a.y} + a.height, int64_t{b.y} + b.height) -
                 std::max<int64_t>(a.y, b.y);
  return wide > 0 && high > 0 ? wide * high : 0;
}

// Centred in the usable part of the display, as large as it leaves room for a frame.
ScreenArea CentredIn(const ScreenArea& usable) {
  int width = std::max(kSmallestEdge, usable.width - kWindowedWidthMargin);
  int height = std::max(kSmallestEdge, usable.height - kWindowedHeightMargin);
  return ScreenArea{usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2,
                    width, height};
}

// The nearest value to `value` from `lowest` to `highest` (lowest where they cross).
int Nearest(int64_t value, int64_t lowest, int64_t highest) {
  return static_cast<int>(std::max(lowest, std::min(value, highest)));
}

// The area shrunk to the usable part's size where it is larger, and moved wholly into it.
ScreenArea MovedInto(const ScreenArea& area, const ScreenArea& usable) {
  int width = std::max(kSmallestEdge, std::min(area.width, usable.width));
  int height = std::max(kSmallestEdge, std::min(area.height, usable.height));
  int64_t right = int64_t{usable.x} + usable.width - width;
  int64_t bottom = int64_t{usable.y} + usable.height - height;
  return ScreenArea{Nearest(area.x, usable.x, right), Nearest(area.y, usable.y, bottom), width,
                    height};
}

}  // namespace

int32_t DisplayUnder(const ScreenArea& area, const DesktopLayout& desktop) {
  int32_t best = 0;
  int64_t bestOverlap = 0;
  for (int32_t d = 0; d < desktop.displayCount; ++d) {
    int64_t overlap = Overlap(area, desktop.bounds[d]);
    if (overlap > bestOverlap) {
      best = d;
      bestOverlap = overlap;
    }
  }
  return best;
}

ScreenArea WindowedArea(const Settings& settings, const DesktopLayout& desktop) {
  if (desktop.displayCount <= 0) {
    return ScreenArea{0, 0, kFallbackWindowWidth, kFallbackWindowHeight};
  }
  bool kept = settings.windowWidth > kNoWindowPlace && settings.windowHeight > kNoWindowPlace;
  if (!kept) {
    int32_t chosen = settings.display - 1;
    return CentredIn(desktop.usable[IsDisplay(chosen, desktop) ? chosen : 0]);
  }
  ScreenArea area = {settings.windowX, settings.windowY, settings.windowWidth,
                     settings.windowHeight};
  return MovedInto(area, desktop.usable[DisplayUnder(area, desktop)]);
}

int32_t FullscreenDisplay(int32_t chosen, int32_t windowDisplay, int32_t displayCount) {
  if (chosen - 1 >= 0 && chosen - 1 < displayCount) return chosen - 1;
  if (windowDisplay >= 0 && windowDisplay < displayCount) return windowDisplay;
  return 0;
}
