#include "app/shell.h"

#include "game/game.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window.h"

GlWindow* theGlWindow = nullptr;
AppInfo* theAppInfo = nullptr;
int32_t running = 0;
int32_t fullscreenRequest = 0;

bool clockStarted = false;
int64_t clockFrequency = 1;
int64_t clockOrigin = 0;

namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr double kFpsSampleSeconds = 1.0;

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
  running = 0;
}

void RequestFullscreenToggle() { PostFullscreenToggleEvent(CurrentWindowHandle()); }

void RunFrame() {
  if (theGlWindow == nullptr || theGlWindow->game == nullptr) return;
  Game& game = *theGlWindow->game;
  if (theGlWindow->glReady != 1) return;
  UpdateClock();
  game.UpdateFrame();
  SwapWindowBuffers(theGlWindow->deviceContext);
}

void InitClock() {
  if (clockStarted) return;
  clockStarted = true;
  clockFrequency = ReadClockFrequency();
  if (clockFrequency <= 0) clockFrequency = 1;
  clockOrigin = ReadClockCounter();
}

void UpdateClock() {
  if (theGame == nullptr) return;
  InitClock();
  Game& game = *theGame;
  int64_t elapsedMs = CountsToMilliseconds(ReadClockCounter() - clockOrigin, clockFrequency);
  game.now = static_cast<double>(elapsedMs) / static_cast<double>(kMillisecondsPerSecond);
  // The frame that takes the sample is not counted.
  double sinceSample = game.now - game.fpsSampleTime;
  if (sinceSample < kFpsSampleSeconds) {
    game.framesSinceSample += 1;
  } else {
    game.fps = static_cast<float>(game.framesSinceSample / sinceSample);
    game.framesSinceSample = 0;
    game.fpsSampleTime = game.now;
  }
}
