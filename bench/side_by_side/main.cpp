// The side-by-side benchmark: for each scene, the game's own frame against the least
// GL work that draws the very same primitives (bench/side_by_side/least_work.h), in one
// run, in interleaved rounds, on the real window's GL; then the shatter alone and the
// worst tick with three shatters in a full pool. Prints a table of min and median
// milliseconds a frame with their ratios.
//   vorplen-side-by-side [--rounds N] [--frames N] [--shatters N]
// Run it through scripts/bench.sh, which gives it a virtual display of the game's size.

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/real_imports.h"
#include "app/shell.h"
#include "bench/side_by_side/frame_capture.h"
#include "bench/side_by_side/least_work.h"
#include "bench/side_by_side/scenes.h"
#include "effects/sparks.h"
#include "game/game.h"
#include "game/tuning.h"
#include "platform/events.h"
#include "platform/video.h"
#include "platform/window.h"
#include "render/graphics.h"

namespace {

constexpr int kDefaultRounds = 7;
constexpr int kDefaultFrames = 200;
constexpr int kDefaultShattersPerRound = 20;
constexpr int kTurnFrames = 20;  // frames one side draws before the other's turn
constexpr int kCalmTicksPerRound = 20;
constexpr int kColourBits = 32;
constexpr int kDepthBits = 16;
constexpr int kPictureTolerance = 8;  // of 255, per channel
constexpr int kLabelSize = 160;
// Past this share of its pixels (%), the least work's picture is not the game's frame:
// the capture missed something, and the table would compare unlike frames.
constexpr double kMostPictureDifference = 1.0;
constexpr int kShattersInTick = 3;  // as ArmThreeShatters arms them

struct Options {
  int rounds = kDefaultRounds;
  int frames = kDefaultFrames;
  int shatters = kDefaultShattersPerRound;
};

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Spread {
  double min = 0.0, median = 0.0, max = 0.0;
};

Spread SpreadOf(std::vector<double> times) {
  if (times.empty()) return {};
  std::sort(times.begin(), times.end());
  size_t n = times.size();
  double median = n % 2 == 1 ? times[n / 2] : 0.5 * (times[n / 2 - 1] + times[n / 2]);
  return {times.front(), median, times.back()};
}

// The game's imports with its screens, sheets and shatter, but silent, on no clock of
// its own, and keeping no files.
void NoSound() {}
void NoSoundId(SoundId, float) {}
void NoVolume(float) {}

// The shatters the game asked for, counted on their way to the real capture.
int shattersCaptured = 0;
int32_t CountedCapture(const Game& game, const Sprite& sprite, uint8_t* pixels) {
  shattersCaptured += 1;
  return RealImports().captureSprite(game, sprite, pixels);
}

GameImports BenchImports() {
  GameImports imports = RealImports();
  imports.captureSprite = CountedCapture;
  imports.startClock = NoSound;
  imports.loadSounds = NoSound;
  imports.playSound = NoSoundId;
  imports.setSoundVolume = NoVolume;
  // Nothing is kept: the null table's saves.
  imports.keepHighScores = NullImports().keepHighScores;
  imports.takeKeptHighScores = NullImports().takeKeptHighScores;
  imports.keepSettings = NullImports().keepSettings;
  imports.takeKeptSettings = NullImports().takeKeptSettings;
  return imports;
}

struct Window {
  void* window = nullptr;
  void* context = nullptr;
  int width = 0, height = 0;
};

bool OpenWindow(Window& w) {
  if (!StartPlatformVideo()) return false;
  DesktopSize desktop = ReadDesktopSize();
  if (desktop.width <= 0 || desktop.height <= 0) return false;
  w.width = desktop.width;
  w.height = desktop.height;
  RequestGlPixelFormat(kColourBits, kDepthBits);
  w.window = CreatePlatformWindow({"Vorplen side by side", {0, 0, w.width, w.height}, false});
  if (w.window == nullptr) return false;
  w.context = CreateGlContext(w.window);
  if (w.context == nullptr || !MakeGlContextCurrent(w.window, w.context)) return false;
  ShowPlatformWindow(w.window);
  return true;
}

void DrainEvents(const Window& w) {
  PlatformEvent event;
  while (PollWindowEvent(w.window, &event)) {}
}

std::vector<uint8_t> ReadBackBuffer(const Window& w) {
  std::vector<uint8_t> pixels(static_cast<size_t>(w.width) * w.height * 4);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w.width, w.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

double ShareDiffering(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t differing = 0;
  for (size_t i = 0; i + 3 < a.size(); i += 4) {
    for (int c = 0; c < 3; ++c) {
      if (std::abs(a[i + c] - b[i + c]) > kPictureTolerance) {
        differing += 1;
        break;
      }
    }
  }
  return a.empty() ? 0.0 : 100.0 * static_cast<double>(differing) / (a.size() / 4);
}

struct SceneResult {
  SceneFacts facts{};
  LeastWorkFrame leastWork;
  std::vector<double> gameTimes, leastWorkTimes;
  CallCounts gameCalls, leastWorkCalls;
  double pictureDiffers = 0.0;  // % of pixels
};

// What the game and the least work draw of the scene just built, once: its capture,
// its calls, and how far the two pictures differ.
void StudyScene(Game& game, const Window& w, SceneResult& result) {
  result.facts = ReadSceneFacts(game);
  CapturedFrame captured = CaptureFrame([&game] { UpdateFrame(game); });
  result.leastWork = BuildLeastWorkFrame(captured);
  if (captured.skippedTokens > 0) {
    fprintf(stderr, "side-by-side: %d bitmap or pixel tokens not replayed\n",
            captured.skippedTokens);
  }
  StartCountingCalls();
  UpdateFrame(game);
  result.gameCalls = StopCountingCalls();
  std::vector<uint8_t> gamePicture = ReadBackBuffer(w);
  SwapWindowBuffers(w.window);
  LeastWorkPlayer player(result.leastWork);
  player.Begin();
  StartCountingCalls();
  player.Draw();
  result.leastWorkCalls = StopCountingCalls();
  std::vector<uint8_t> leastWorkPicture = ReadBackBuffer(w);
  SwapWindowBuffers(w.window);
  player.End();
  result.pictureDiffers = ShareDiffering(gamePicture, leastWorkPicture);
}

// Times `frames` frames of drawFrame, each with its buffer swap, after one unmeasured
// frame (the first after the other side's).
template <typename DrawFrame>
void TimeFrames(const Window& w, int frames, std::vector<double>& times, DrawFrame drawFrame) {
  drawFrame();
  SwapWindowBuffers(w.window);
  glFinish();
  for (int f = 0; f < frames; ++f) {
    Clock::time_point start = Clock::now();
    drawFrame();
    SwapWindowBuffers(w.window);
    times.push_back(MillisecondsSince(start));
  }
}

void TimeGameFrames(Game& game, const Window& w, int frames, std::vector<double>& times) {
  TimeFrames(w, frames, times, [&game] { UpdateFrame(game); });
}

void TimeLeastWorkFrames(const LeastWorkFrame& frame, const Window& w, int frames,
                         std::vector<double>& times) {
  LeastWorkPlayer player(frame);
  player.Begin();
  TimeFrames(w, frames, times, [&player] { player.Draw(); });
  player.End();
}

std::string SceneLabel(int scene, const SceneFacts& facts) {
  char line[kLabelSize];
  kScenes[scene].describe(facts, line, kLabelSize);
  return line;
}

// The sprites the shatter is timed on, in turn, and where they stand: a row in view.
constexpr int32_t kShatterClasses[] = {Saucer, Percolator, Croissant, SugarCube,
                                       Cup,    Toaster,    Mixer,     Teapot};
constexpr int kShatterClassCount = sizeof kShatterClasses / sizeof kShatterClasses[0];
constexpr int kShatterRowPlaces = 5;
constexpr float kShatterRowSpacing = 100.0f;
constexpr float kShatterRowY = 100.0f;

// One shatter at a time of sprites in view, each read after the GL is idle.
Spread MeasureShatters(Game& game, const Window& w, const Options& options) {
  std::vector<double> times;
  for (int r = 0; r < options.rounds; ++r) {
    kScenes[kPlayScene].build(game);
    UpdateFrame(game);
    SwapWindowBuffers(w.window);
    for (int i = 0; i < options.shatters; ++i) {
      game.effects.sparks.Clear();
      float place = static_cast<float>(i % kShatterRowPlaces - kShatterRowPlaces / 2);
      Sprite* s = SpawnSpriteWithoutLaunch(game, kShatterClasses[i % kShatterClassCount],
                                           place * kShatterRowSpacing, kShatterRowY, 0.0f, 0.0f, 0);
      if (s == nullptr) break;
      glFinish();
      Clock::time_point start = Clock::now();
      ShatterSprite(game, *s, kArmouredBlastTicks, kShatterPointSize);
      times.push_back(MillisecondsSince(start));
      KillSprite(game, *s);
    }
    DrainEvents(w);
  }
  return SpreadOf(times);
}

struct TickResult {
  Spread shattering;  // ticks with three shatters
  Spread calm;        // the ticks after them, with none
  int shattersSeen = 0;
};

// The full spread pool after a frame, three armoured enemies about to take their last
// shot: the tick that shatters them all, then calm ticks each after a frame.
TickResult MeasureTicks(Game& game, const Window& w, const Options& options) {
  std::vector<double> shattering, calm;
  TickResult result;
  for (int r = 0; r < options.rounds; ++r) {
    kScenes[kSpreadScene].build(game);
    ArmThreeShatters(game);
    UpdateFrame(game);
    SwapWindowBuffers(w.window);
    shattersCaptured = 0;
    game.clock.now = game.clock.lastTickTime + kTickSeconds;
    Clock::time_point start = Clock::now();
    RunPlayTick(game);
    shattering.push_back(MillisecondsSince(start));
    result.shattersSeen = std::max(result.shattersSeen, shattersCaptured);
    for (int t = 0; t < kCalmTicksPerRound; ++t) {
      HoldBetweenTicks(game);
      UpdateFrame(game);
      SwapWindowBuffers(w.window);
      shattersCaptured = 0;
      game.clock.now = game.clock.lastTickTime + kTickSeconds;
      Clock::time_point calmStart = Clock::now();
      RunPlayTick(game);
      double ms = MillisecondsSince(calmStart);
      if (shattersCaptured == 0) calm.push_back(ms);
    }
    DrainEvents(w);
  }
  result.shattering = SpreadOf(shattering);
  result.calm = SpreadOf(calm);
  return result;
}

bool ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    int* target = nullptr;
    if (strcmp(argv[i], "--rounds") == 0) target = &options.rounds;
    if (strcmp(argv[i], "--frames") == 0) target = &options.frames;
    if (strcmp(argv[i], "--shatters") == 0) target = &options.shatters;
    if (target == nullptr || i + 1 >= argc) return false;
    *target = atoi(argv[++i]);
    if (*target <= 0) return false;
  }
  return true;
}

void PrintTable(const std::vector<SceneResult>& results, const Spread& shatter,
                const TickResult& ticks, const Window& w, const Options& options) {
  printf(
      "Side by side on %s, %d x %d, %d rounds of %d frames a scene and side, in turns "
      "of %d (ms a frame, min / median):\n\n",
      reinterpret_cast<const char*>(glGetString(GL_RENDERER)), w.width, w.height, options.rounds,
      options.frames, kTurnFrames);
  printf("| scene | game | least work | ratio |\n|---|---|---|---|\n");
  for (int s = 0; s < kSceneCount; ++s) {
    const SceneResult& r = results[s];
    Spread g = SpreadOf(r.gameTimes), l = SpreadOf(r.leastWorkTimes);
    printf("| %s | %.2f / %.2f | %.2f / %.2f | %.2f / %.2f |\n", SceneLabel(s, r.facts).c_str(),
           g.min, g.median, l.min, l.median, g.min / l.min, g.median / l.median);
  }
  Spread busy = SpreadOf(results[kBusyScene].gameTimes);
  printf("| busy fps (game, best / median) | %.0f / %.0f | | |\n", 1000.0 / busy.min,
         1000.0 / busy.median);
  printf("| shatter, ms each (best / median) | %.2f / %.2f | | |\n", shatter.min, shatter.median);
  printf("| tick, %d sprites, %d shatters in it (worst / median ms) | %.2f / %.2f | | |\n",
         kPoolSize, ticks.shattersSeen, ticks.shattering.max, ticks.shattering.median);
  printf("| tick, %d sprites, no shatter (worst / median ms) | %.2f / %.2f | | |\n", kPoolSize,
         ticks.calm.max, ticks.calm.median);
  printf(
      "\nPer frame, as drawn once (GL draw calls and state calls the frame made; the "
      "least work's picture against the game's next frame, %% of pixels off by more than %d/255, "
      "the stars having moved a step):\n\n",
      kPictureTolerance);
  printf(
      "| scene | game draws / state calls | least work draws / state calls | primitives | "
      "picture differs |\n|---|---|---|---|---|\n");
  for (int s = 0; s < kSceneCount; ++s) {
    const SceneResult& r = results[s];
    printf("| %s | %ld / %ld | %ld / %ld | %d | %.2f %% |\n", kScenes[s].name, r.gameCalls.draws,
           r.gameCalls.stateCalls, r.leastWorkCalls.draws, r.leastWorkCalls.stateCalls,
           r.leastWork.primitives, r.pictureDiffers);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    fprintf(stderr, "usage: vorplen-side-by-side [--rounds N] [--frames N] [--shatters N]\n");
    return 2;
  }
  Window w;
  if (!OpenWindow(w)) {
    fprintf(stderr, "vorplen-side-by-side: no window with a GL context (is DISPLAY set?)\n");
    return 1;
  }
  static GameImports imports = BenchImports();
  auto* game = new Game();  // lives until the process ends, as the game's does
  game->imports = &imports;
  InitOnce(*game);
  OpenGraphics(*game);
  ReshapeGame(*game, w.width, w.height);

  std::vector<SceneResult> results(kSceneCount);
  for (int r = 0; r < options.rounds; ++r) {
    for (int s = 0; s < kSceneCount; ++s) {
      kScenes[s].build(*game);
      if (r == 0) StudyScene(*game, w, results[s]);
      // The round's frames in short turns of each side, so that other work on the
      // machine falls on both alike; each side goes first in every other turn.
      for (int done = 0, turn = 0; done < options.frames; done += kTurnFrames, ++turn) {
        int frames = std::min(kTurnFrames, options.frames - done);
        bool gameFirst = (r + turn) % 2 == 0;
        if (gameFirst) TimeGameFrames(*game, w, frames, results[s].gameTimes);
        TimeLeastWorkFrames(results[s].leastWork, w, frames, results[s].leastWorkTimes);
        if (!gameFirst) TimeGameFrames(*game, w, frames, results[s].gameTimes);
        DrainEvents(w);
      }
    }
  }
  Spread shatter = MeasureShatters(*game, w, options);
  TickResult ticks = MeasureTicks(*game, w, options);
  PrintTable(results, shatter, ticks, w, options);
  int status = 0;
  for (int s = 0; s < kSceneCount; ++s) {
    if (results[s].pictureDiffers > kMostPictureDifference ||
        results[s].leastWork.primitives == 0) {
      fprintf(stderr,
              "vorplen-side-by-side: the least work does not draw the %s frame "
              "(%d primitives, %.2f %% of the pixels differ)\n",
              kScenes[s].name, results[s].leastWork.primitives, results[s].pictureDiffers);
      status = 1;
    }
  }
  if (ticks.shattersSeen != kShattersInTick) {
    fprintf(stderr, "vorplen-side-by-side: the armed tick shattered %d sprites, not %d\n",
            ticks.shattersSeen, kShattersInTick);
    status = 1;
  }
  fflush(stdout);
  fflush(stderr);
  // The driver and the window go with the process.
  _Exit(status);
}
