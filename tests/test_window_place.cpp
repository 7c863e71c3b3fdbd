// Where the windows stand, without a display: the window mode at its kept place moved
// onto a display that exists, or centred; the display full screen covers.

#include <gtest/gtest.h>

#include "app/window_place.h"

namespace {

// The primary display at the origin, a second one to its right at 1280, and one to its
// left at a negative x with a panel along its top.
DesktopLayout ThreeDisplays() {
  DesktopLayout desktop;
  desktop.displayCount = 3;
  desktop.bounds[0] = desktop.usable[0] = {0, 0, 1280, 1024};
  desktop.bounds[1] = desktop.usable[1] = {1280, 0, 1920, 1080};
  // The panel takes 30 rows off the top: the usable area starts at 130 instead of 100, and both
  // end at 868. The other two displays have equal areas, so only this one can show which of the
  // two a placement uses.
  desktop.bounds[2] = {-1366, 100, 1366, 768};
  desktop.usable[2] = {-1366, 130, 1366, 738};
  return desktop;
}

// The place is laid over default settings. A width and height of 0 count as no kept place in the
// cases below, just as kNoWindowPlace does.
Settings Placed(int32_t x, int32_t y, int32_t width, int32_t height, int32_t display = 0) {
  Settings settings = DefaultSettings();
  settings.windowX = x;
  settings.windowY = y;
  settings.windowWidth = width;
  settings.windowHeight = height;
  settings.display = display;
  return settings;
}

void ExpectArea(const ScreenArea& area, const ScreenArea& expected) {
  // EXPECT rather than ASSERT, so one wrong side does not hide the others; the caller's trace
  // names the case.
  EXPECT_EQ(area.x, expected.x);
  EXPECT_EQ(area.y, expected.y);
  EXPECT_EQ(area.width, expected.width);
  EXPECT_EQ(area.height, expected.height);
}

TEST(WindowPlace, TheWindowComesBackWhereItWasLeftOnADisplayThatExists) {
  const DesktopLayout desktop = ThreeDisplays();
  // Centring leaves 8 pixels across and 64 down: 1280 x 1024 gives 1272 x 960 at (4, 32). A kept
  // window moves only as far as it must: at x 2900 and 800 wide it would end at 3700, past the
  // edge at 3200, so it goes to 2400. One from 1000 to 1800 has 280 columns on the primary display
  // and 520 on the second, so it starts at 1280.
  const struct {
    const char* what;
    Settings settings;
    ScreenArea area;
  } cases[] = {
      {"none kept: centred on the primary display, room for a frame",
       Placed(0, 0, kNoWindowPlace, kNoWindowPlace),
       {4, 32, 1272, 960}},
      {"none kept: centred on the chosen display", Placed(0, 0, 0, 0, 2), {1284, 32, 1912, 1016}},
      {"none kept, the chosen display gone: the primary one",
       Placed(0, 0, 0, 0, 7),
       {4, 32, 1272, 960}},
      {"kept on the primary display", Placed(100, 50, 800, 600), {100, 50, 800, 600}},
      {"kept on the second display", Placed(1500, 200, 1024, 768), {1500, 200, 1024, 768}},
      {"kept left of the primary, below its panel",
       Placed(-1200, 300, 640, 480),
       {-1200, 300, 640, 480}},
      {"over the panel: moved below it", Placed(-1200, 110, 640, 480), {-1200, 130, 640, 480}},
      {"half off the second display's right edge: moved in",
       Placed(2900, 100, 800, 600),
       {2400, 100, 800, 600}},
      {"across two displays: on the one it covers most",
       Placed(1000, 100, 800, 600),
       {1280, 100, 800, 600}},
      {"larger than its display: shrunk to it", Placed(10, 10, 1500, 1200), {0, 0, 1280, 1024}},
      {"on a display that is gone: onto the primary one",
       Placed(5000, 3000, 800, 600),
       {480, 424, 800, 600}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectArea(WindowedArea(c.settings, desktop), c.area);
  }
  // With no display to fit, the kept place is ignored and the fallback size opens at the origin.
  DesktopLayout none;
  ExpectArea(WindowedArea(Placed(100, 100, 640, 480), none),
             {0, 0, kFallbackWindowWidth, kFallbackWindowHeight});
}

TEST(WindowPlace, FullScreenCoversTheChosenDisplayElseTheWindowsElseThePrimary) {
  // The chosen display counts from 1, the window's and the covered one from 0: choosing 2 covers
  // index 1. Choosing 3 of 2 falls back to the window's display, and to index 0 when that does not
  // exist either.
  const struct {
    int32_t chosen, windowDisplay, displays, covered;
  } cases[] = {
      {kDisplayWithWindow, 1, 2, 1},
      {kDisplayWithWindow, -1, 2, 0},
      {2, 0, 2, 1},
      {1, 1, 2, 0},
      {3, 1, 2, 1},
      {3, 5, 2, 0},
      {kDisplayWithWindow, 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FullscreenDisplay(c.chosen, c.windowDisplay, c.displays), c.covered)
        << "chosen " << c.chosen << ", window on " << c.windowDisplay << ", of " << c.displays;
  }
  const DesktopLayout desktop = ThreeDisplays();
  // The largest overlap decides, not the left edge: from 1200 to 1500, 80 columns lie on the
  // primary display and 220 on the second.
  EXPECT_EQ(DisplayUnder({1200, 0, 300, 300}, desktop), 1);
  EXPECT_EQ(DisplayUnder({-100, 200, 300, 300}, desktop), 0);
  EXPECT_EQ(DisplayUnder({-1000, 200, 300, 300}, desktop), 2);
  EXPECT_EQ(DisplayUnder({9000, 9000, 300, 300}, desktop), 0) << "on none: the primary one";
}

}  // namespace
