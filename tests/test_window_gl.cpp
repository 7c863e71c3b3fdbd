// The game's real window under the virtual display: its sizes and styles, its kept
// place, the start-up question, the rebuild on F1, minimise and restore, and a
// resize to height 0. Run under xvfb-run.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "app/shell.h"
#include "app/start_question.h"
#include "assets/textures.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/video.h"
#include "platform/window.h"
#include "render/graphics.h"
#include "render/start_question.h"

namespace {

constexpr int kMostPumpTurns = 1000;

class WindowTest : public ::testing::Test {
 protected:
  // The virtual display is shared with the other tests' windows, which take its focus
  // as they come and go: the game here hears only the focus changes a test injects.
  static void SetUpTestSuite() {
    HearSystemFocus(false);
    SetManualClock(0, 1000);
    int exitCode = 0;
    started = StartUp(StartAnswer::Windowed, &exitCode);
  }
  static void TearDownTestSuite() {
    if (started) ShutDown();
    UseRealClock();
    HearSystemFocus(true);
  }
  void SetUp() override {
    ASSERT_TRUE(started) << "no display: run under xvfb-run";
    desktop = ReadDesktopSize();
    game = theGlWindow->game;
    running = true;
  }
  void TearDown() override {
    if (theGlWindow->windowHandle != nullptr) CloseWindow();
  }

  void Open(int32_t fullscreen) {
    fullscreenRequest = fullscreen;
    ASSERT_TRUE(OpenWindow());
    DrainWithoutFrames();
  }
  // Takes every waiting event without running frames; false if the pump ended.
  bool DrainWithoutFrames() {
    for (int turn = 0; turn < kMostPumpTurns; ++turn) {
      PumpStep step = PumpOneEvent();
      if (step == PumpStep::Ended) return false;
      if (step == PumpStep::Idle) return true;
    }
    return true;
  }
  // Pump turns as vorplen takes them (without blocking), the clock moving on each time.
  PumpStep Turns(int count, int64_t& clockMs, int64_t stepMs) {
    for (int i = 0; i < count; ++i) {
      clockMs += stepMs;
      SetManualClock(clockMs, 1000);
      PumpStep step = PumpTurn(false);
      if (step == PumpStep::Ended) return step;
    }
    return PumpStep::Idle;
  }
  void PressF1AndRebuild() {
    ASSERT_TRUE(InjectKeyEvent(theGlWindow->windowHandle, "F1", true));
    ASSERT_TRUE(InjectKeyEvent(theGlWindow->windowHandle, "F1", false));
    ASSERT_FALSE(DrainWithoutFrames()) << "F1 did not end the pump";
    EXPECT_TRUE(running);
    CloseWindow();
    ASSERT_TRUE(OpenWindow());
    DrainWithoutFrames();
  }

  static bool started;
  DesktopSize desktop = {};
  Game* game = nullptr;
};
bool WindowTest::started = false;

struct WindowModeCase {
  int32_t fullscreen;
  int x, y;
  int widthMargin, heightMargin;
  bool fullscreenFlag, resizable, cursorShown;
};

// With no place kept, the window mode opens centred at a size that leaves room for a
// frame; full screen is the desktop's own, covering the display without standing above
// every other window. Both may draw at a scaled desktop's full resolution, and the game
// draws at the drawable's size.
TEST_F(WindowTest, WindowedAndFullScreenWindows) {
  const WindowModeCase cases[] = {
      {0, 4, 32, 8, 64, false, true, true},
      {1, 0, 0, 0, 0, true, false, false},
  };
  for (const WindowModeCase& c : cases) {
    SCOPED_TRACE(c.fullscreen ? "full screen" : "windowed");
    game->settings.windowWidth = kNoWindowPlace;
    Open(c.fullscreen);
    WindowGeometry geometry = QueryWindowGeometry(theGlWindow->windowHandle);
    EXPECT_EQ(geometry.x, c.x);
    EXPECT_EQ(geometry.y, c.y);
    EXPECT_EQ(geometry.clientWidth, desktop.width - c.widthMargin);
    EXPECT_EQ(geometry.clientHeight, desktop.height - c.heightMargin);
    EXPECT_EQ(geometry.fullscreen, c.fullscreenFlag);
    EXPECT_FALSE(geometry.topmost);
    EXPECT_TRUE(geometry.highDpi);
    EXPECT_EQ(geometry.resizable, c.resizable);
    EXPECT_EQ(geometry.cursorShown, c.cursorShown);
    EXPECT_TRUE(geometry.shown);
    EXPECT_EQ(game->view.viewportWidth, static_cast<float>(geometry.drawableWidth));
    EXPECT_EQ(game->view.viewportHeight, static_cast<float>(geometry.drawableHeight));
    EXPECT_EQ(game->desktop.displayCount, 1);
    EXPECT_STRNE(game->desktop.displayNames[0], "");
    EXPECT_TRUE(theGlWindow->active);
    EXPECT_TRUE(theGlWindow->glReady);
    CloseWindow();
    EXPECT_EQ(theGlWindow->windowHandle, nullptr);
    EXPECT_EQ(theGlWindow->glContext, nullptr);
    EXPECT_TRUE(QueryWindowGeometry(nullptr).cursorShown) << "the cursor stays hidden";
  }
}

// The window mode opens at the place the settings keep, moved onto the display where
// it would stand off it. A window that stood where it was made notes nothing.
TEST_F(WindowTest, TheWindowModeOpensAtItsKeptPlace) {
  const struct {
    ScreenArea kept, opened;
  } cases[] = {
      {{100, 50, 640, 480}, {100, 50, 640, 480}},
      {{-300, 900, 640, 480}, {0, desktop.height - 480, 640, 480}},
      {{10, 10, 5000, 400}, {0, 10, desktop.width, 400}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept.x);
    game->settings.windowX = c.kept.x;
    game->settings.windowY = c.kept.y;
    game->settings.windowWidth = c.kept.width;
    game->settings.windowHeight = c.kept.height;
    Open(0);
    WindowGeometry geometry = QueryWindowGeometry(theGlWindow->windowHandle);
    EXPECT_EQ(geometry.x, c.opened.x);
    EXPECT_EQ(geometry.y, c.opened.y);
    EXPECT_EQ(geometry.clientWidth, c.opened.width);
    EXPECT_EQ(geometry.clientHeight, c.opened.height);
    CloseWindow();
    EXPECT_EQ(game->settings.windowX, c.kept.x);
    EXPECT_EQ(game->settings.windowWidth, c.kept.width);
    EXPECT_FALSE(theGlWindow->placeUnkept);
  }
}

TEST_F(WindowTest, F1RebuildsTheWindowAndKeepsTheGame) {
  Open(0);
  int64_t clockMs = 0;
  Turns(3, clockMs, 60);
  StartGame(*game);
  AddScore(*game, 1234);
  Turns(10, clockMs, 60);
  const GameMode mode = game->screen.mode;
  const int32_t score = game->player.score;
  const int32_t slots = game->pool.slotsUsed;
  const float firstX = game->pool.sprites[0].x;

  for (int32_t fullscreen : {1, 0}) {
    SCOPED_TRACE(fullscreen ? "to full screen" : "back to a window");
    PressF1AndRebuild();
    EXPECT_EQ(theGlWindow->fullscreen, fullscreen);
    EXPECT_EQ(game->screen.mode, mode);
    EXPECT_EQ(game->player.score, score);
    EXPECT_EQ(game->pool.slotsUsed, slots);
    EXPECT_EQ(game->pool.sprites[0].x, firstX);
    // The graphics are made again for the new context.
    ASSERT_NE(graphics.textures, nullptr);
    int textures = 0;
    for (int i = 0; i < kTextureCount; ++i) {
      if (graphics.textures[i].glName == 0) continue;
      ++textures;
      EXPECT_EQ(glIsTexture(graphics.textures[i].glName), GL_TRUE) << "texture " << i;
    }
    EXPECT_GT(textures, 0);
    EXPECT_NE(graphics.backgroundEffect, nullptr);
    EXPECT_NE(graphics.textPrinter, nullptr);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    WindowGeometry geometry = QueryWindowGeometry(theGlWindow->windowHandle);
    EXPECT_EQ(viewport[2], geometry.clientWidth);
    EXPECT_EQ(viewport[3], geometry.clientHeight);
    EXPECT_EQ(game->view.viewportWidth, static_cast<float>(geometry.clientWidth));
  }
}

TEST_F(WindowTest, MinimisedWindowRunsNoFramesAndRestoreTicksOnce) {
  Open(0);
  int64_t clockMs = 0;
  Turns(2, clockMs, 60);
  StartGame(*game);
  Turns(2, clockMs, 60);
  const uint32_t ticks = game->clock.ticks;
  const double now = game->clock.now;

  InjectWindowEvent(theGlWindow->windowHandle, PlatformEventKind::Minimised, 0, 0);
  Turns(10, clockMs, 1000);
  EXPECT_FALSE(theGlWindow->active);
  EXPECT_EQ(game->clock.ticks, ticks);
  EXPECT_EQ(game->clock.now, now) << "a frame ran while minimised";

  InjectWindowEvent(theGlWindow->windowHandle, PlatformEventKind::Restored, 0, 0);
  Turns(1, clockMs, 1000);  // the restore itself
  EXPECT_TRUE(theGlWindow->active);
  Turns(5, clockMs, 0);
  EXPECT_EQ(game->clock.ticks, ticks + 1) << "a long pause gives exactly one tick";
}

// The pump as vorplen runs it, one refresh of a display apart on the whole milliseconds
// of the clock (every waiting event, then a frame), for ten seconds of play from a
// frame that ticks (each case starts long after the last tick). A stall of seconds
// gives one tick and no catch-up. The window is shaped small, to draw quickly.
TEST_F(WindowTest, TwentyTicksASecondOnAnyDisplayFasterThanTheTicks) {
  Open(0);
  InjectWindowEvent(theGlWindow->windowHandle, PlatformEventKind::Resized, 320, 240);
  DrainWithoutFrames();
  int64_t clockMs = 0;
  // The intro, on the first turn that runs a frame: a turn that finds an event waiting
  // (the window's own, late on a busy display) dispatches it and draws nothing.
  for (int turn = 0; turn < kMostPumpTurns && game->screen.introPending; ++turn) {
    Turns(1, clockMs, 60);
  }
  ASSERT_FALSE(game->screen.introPending) << "no frame ran";
  StartGame(*game);
  game->player.lives = 1000;  // ships may be lost, but the game (and its tick count) runs on
  struct Case {
    int64_t hz;
    int64_t frames;
    uint32_t ticks;
  };
  const Case cases[] = {{60, 600, 200}, {75, 750, 200}, {144, 1440, 200}, {10, 100, 100}};
  int64_t startMs = 1000000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hz);
    startMs += 100000;
    uint32_t before = game->clock.ticks;
    for (int64_t k = 0; k < c.frames; ++k) {
      SetManualClock(startMs + k * 1000 / c.hz, 1000);
      PumpStep step = PumpStep::Dispatched;
      while (step == PumpStep::Dispatched) step = PumpTurn(false);
      ASSERT_EQ(step, PumpStep::Idle);
    }
    EXPECT_EQ(game->clock.ticks - before, c.ticks);
    ASSERT_EQ(game->screen.mode, GameMode::Play) << "the game left play";
  }
  clockMs = startMs + 100000;
  Turns(30, clockMs, 17);
  uint32_t before = game->clock.ticks;
  Turns(1, clockMs, 5000);
  Turns(2, clockMs, 16);
  EXPECT_EQ(game->clock.ticks - before, 1u) << "a stall of 5 s";
}

// How many pixels of the back buffer are the question's title yellow.
int YellowPixels(int width, int height) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  int yellow = 0;
  for (size_t i = 0; i < pixels.size(); i += 4) {
    if (pixels[i] > 150 && pixels[i + 1] > 150 && pixels[i + 2] < 60) ++yellow;
  }
  return yellow;
}

// The question is asked in the game's own window over its stars: Enter answers full
// screen (its window closes for the full screen to be made), Esc a window (which the
// game keeps). Either answer becomes the "start in" setting, and the game's clock and
// random source are as they were before the question.
TEST_F(WindowTest, TheStartUpQuestionAnswersInTheGamesWindowAndLeavesTheGameAsItWas) {
  const struct {
    const char* key;
    QuestionAnswer answer;
    int32_t startIn;
  } cases[] = {
      {"Return", QuestionAnswer::FullScreen, kStartInFullScreen},
      {"Escape", QuestionAnswer::Window, kStartInWindow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    game->settings.startIn = kStartInAsk;
    const uint32_t randomBefore = game->random.State();
    const Clock clockBefore = game->clock;
    ASSERT_TRUE(OpenStartQuestion());
    EXPECT_FALSE(theGlWindow->fullscreen) << "asked in a window";
    int64_t clockMs = 0;
    for (int frame = 0; frame < 5; ++frame) {
      clockMs += 20;
      SetManualClock(clockMs, 1000);
      EXPECT_EQ(StartQuestionTurn(false), QuestionAnswer::Waiting);
    }
    DrawStartQuestion(*game);
    WindowGeometry geometry = QueryWindowGeometry(theGlWindow->windowHandle);
    EXPECT_GT(YellowPixels(geometry.drawableWidth, geometry.drawableHeight), 200)
        << "no question drawn";
    ASSERT_TRUE(InjectKeyEvent(theGlWindow->windowHandle, "A", true)) << "A answers nothing";
    ASSERT_TRUE(InjectKeyEvent(theGlWindow->windowHandle, c.key, true));
    QuestionAnswer answer = QuestionAnswer::Waiting;
    for (int turn = 0; turn < kMostPumpTurns && answer == QuestionAnswer::Waiting; ++turn) {
      answer = StartQuestionTurn(false);
    }
    ASSERT_EQ(answer, c.answer);
    SettleStartQuestion(answer);
    EXPECT_EQ(game->settings.startIn, c.startIn);
    EXPECT_EQ(fullscreenRequest, c.answer == QuestionAnswer::FullScreen);
    EXPECT_EQ(theGlWindow->windowHandle != nullptr, c.answer == QuestionAnswer::Window);
    EXPECT_EQ(game->random.State(), randomBefore) << "the question's stars drew on the game's";
    EXPECT_EQ(game->clock.now, clockBefore.now);
    EXPECT_EQ(game->clock.fps, clockBefore.fps);
    EXPECT_EQ(game->clock.framesSinceSample, clockBefore.framesSinceSample);
    EXPECT_EQ(game->clock.fpsSampleTime, clockBefore.fpsSampleTime);
  }
}

TEST_F(WindowTest, ResizeToHeightZeroKeepsAViewportOfHeightOne) {
  Open(0);
  InjectWindowEvent(theGlWindow->windowHandle, PlatformEventKind::Resized, 640, 0);
  DrainWithoutFrames();
  EXPECT_EQ(game->view.viewportWidth, 640.0f);
  EXPECT_EQ(game->view.viewportHeight, 1.0f);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 640);
  EXPECT_EQ(viewport[3], 1);
  GLfloat projection[16] = {};
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  for (GLfloat value : projection) EXPECT_TRUE(std::isfinite(value));
  EXPECT_NE(projection[0], 0.0f);
}

}  // namespace
