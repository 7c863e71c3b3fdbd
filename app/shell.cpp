#include "app/shell.h"

#include <cstdio>
#include <cstdlib>

#include "assets/sound_bank.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window.h"
#include "render/graphics.h"

Game* theGame = nullptr;
GlWindow* theGlWindow = nullptr;
bool running = false;
bool fullscreenRequest = false;
bool playShapeFollowsWindow = true;
bool vsyncRequest = true;
bool debugKeysRequest = false;
const ShellWatch* shellWatch = nullptr;
void (*afterPumpTurn)() = nullptr;

bool clockStarted = false;
int64_t clockFrequency = 1;
int64_t clockOrigin = 0;

namespace {

constexpr double kFpsSampleSeconds = 1.0;
// A frame closer than this part of a refresh to its due time came from a swap that
// waited for the display: it does not wait again.
constexpr int64_t kVsyncJitterDivisor = 8;

void* CurrentWindowHandle() {
  return theGlWindow != nullptr ? theGlWindow->windowHandle : nullptr;
}

// (count * 1000 / frequency) truncated, without overflowing for any counter value.
int64_t CountsToMilliseconds(int64_t count, int64_t frequency) {
  return count / frequency * kMillisecondsPerSecond +
         count % frequency * kMillisecondsPerSecond / frequency;
}

}  // namespace

void RequestQuit() {
  PostQuitEvent(CurrentWindowHandle());
  running = false;
}

void RequestFullscreenToggle() {
  PostFullscreenToggleEvent(CurrentWindowHandle());
}

// A frame that comes more than a little early waits until a refresh after the last one
// and takes that place; one that comes about on time (its swap waited for the display)
// or late takes its own time.
int64_t PacedFrameEnd(FramePacer& pacer, int64_t now, int64_t frameCounts) {
  if (!pacer.started || frameCounts <= 0) {
    pacer = {true, now};
    return now;
  }
  int64_t due = pacer.lastFrame + frameCounts;
  if (now < due - frameCounts / kVsyncJitterDivisor) {
    pacer.lastFrame = due;
    return due;
  }
  pacer.lastFrame = now;
  return now;
}

namespace {

FramePacer framePacer = {};

// Once the first frame is up: the sounds decoded meanwhile go into the mixer, and with
// VORPLEN_STARTUP_TRACE set one line on standard error says the frame was presented
// (where the start-up benchmark stops its watch).
void AfterFirstFrame() {
  static bool done = false;
  if (done) return;
  done = true;
  if (std::getenv("VORPLEN_STARTUP_TRACE") != nullptr) {
    std::fputs("vorplen: first frame presented\n", stderr);
  }
  FinishLoadingSounds();
}

}  // namespace

void PaceFrame(const GlWindow& window) {
  int32_t hz = window.refreshHz > 0 ? window.refreshHz : kAssumedRefreshHz;
  int64_t frequency = ReadClockFrequency();
  WaitForClockCounter(PacedFrameEnd(framePacer, ReadClockCounter(), frequency / hz));
}

void RunFrame() {
  if (theGlWindow == nullptr || theGlWindow->game == nullptr) return;
  Game& game = *theGlWindow->game;
  if (!theGlWindow->glReady) return;
  UpdateClock(game);
  if (shellWatch != nullptr && shellWatch->frameBegan != nullptr) shellWatch->frameBegan(game);
  UpdateFrame(game);
  SwapWindowBuffers(theGlWindow->windowHandle);
  if (shellWatch != nullptr && shellWatch->frameEnded != nullptr) shellWatch->frameEnded(game);
  AfterFirstFrame();
  PaceFrame(*theGlWindow);
  FollowDisplaySettings(theGlWindow);
}

void RunUnseenFrame() {
  if (theGlWindow == nullptr || theGlWindow->game == nullptr || !theGlWindow->glReady) return;
  Game& game = *theGlWindow->game;
  UpdateClock(game);
  if (shellWatch != nullptr && shellWatch->frameBegan != nullptr) shellWatch->frameBegan(game);
  UpdateFrame(game);
  if (shellWatch != nullptr && shellWatch->frameEnded != nullptr) shellWatch->frameEnded(game);
}

void ShowOnStatusLine(const char* message) {
  if (theGame != nullptr) theGame->messages.SetStatus("%s", message);
}

bool OpenGraphics(Game& game) {
  BuildDirectionTable(game);
  UpdateViewExtents(game);
  return InitGraphics(game);
}

namespace {

int32_t PlayEdge(int edge) {
  return edge < 1 ? 1 : (edge > kLargestPlayEdge ? kLargestPlayEdge : edge);
}

// The view's shape as the game holds it, in whole pixels.
int32_t ShapeWidth(const Game& game) {
  return static_cast<int32_t>(game.view.viewportWidth);
}
int32_t ShapeHeight(const Game& game) {
  return static_cast<int32_t>(game.view.viewportHeight);
}

// The drawing of the window's game, fitted anew while the window has its context.
void FitDrawing(const GlWindow& window) {
  if (window.windowHandle == nullptr || window.game == nullptr) return;
  Reshape(window.pixelWidth, window.pixelHeight, ShapeWidth(*window.game),
          ShapeHeight(*window.game));
}

void TakePlayShape(Game& game, int width, int height) {
  SetViewport(game, PlayEdge(width), PlayEdge(height));
  if (shellWatch != nullptr && shellWatch->playShapeSet != nullptr) shellWatch->playShapeSet(game);
}

}  // namespace

void ReshapeGame(Game& game, int width, int height) {
  TakePlayShape(game, width, height);
  Reshape(width, height, ShapeWidth(game), ShapeHeight(game));
}

void SetPlayShape(Game& game, int width, int height) {
  TakePlayShape(game, width, height);
  if (theGlWindow != nullptr && theGlWindow->game == &game) FitDrawing(*theGlWindow);
}

void SetWindowPixels(GlWindow* window, int width, int height) {
  window->pixelWidth = width;
  window->pixelHeight = height;
  if (playShapeFollowsWindow) TakePlayShape(*window->game, width, height);
  FitDrawing(*window);
}

void ShowGameWindow(GlWindow* window, bool shown) {
  if (window->active == shown) return;
  window->active = shown;
  if (shellWatch != nullptr && shellWatch->shownChanged != nullptr) shellWatch->shownChanged(shown);
}

void RebuildBackground(Game& game) {
  RebuildBackgroundEffect(game);
}

void InitClock() {
  if (clockStarted) return;
  clockStarted = true;
  clockFrequency = ReadClockFrequency();
  if (clockFrequency <= 0) clockFrequency = 1;
  clockOrigin = ReadClockCounter();
}

void UpdateClock(Game& game) {
  InitClock();
  int64_t elapsedMs = CountsToMilliseconds(ReadClockCounter() - clockOrigin, clockFrequency);
  game.clock.now = static_cast<double>(elapsedMs) / static_cast<double>(kMillisecondsPerSecond);
  // The frame that takes the sample is not counted.
  double sinceSample = game.clock.now - game.clock.fpsSampleTime;
  if (sinceSample < kFpsSampleSeconds) {
    game.clock.framesSinceSample += 1;
  } else {
    game.clock.fps = static_cast<float>(game.clock.framesSinceSample / sinceSample);
    game.clock.framesSinceSample = 0;
    game.clock.fpsSampleTime = game.clock.now;
  }
}
