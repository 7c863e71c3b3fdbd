// The game's own frames on the real driver: six fixed scenes (the attract page, a calm
// fight, a busy one, an extreme one, a full pool spread over the whole world, and that
// pool seen whole and turned as the game-over view shows it) drawn in a 1272 x 960
// window. Two uses:
//   render_scenes --screens DIR         one PNG per scene, the same pixels every run
//   render_scenes --time [ROUNDS] [FRAMES]
//                                       ROUNDS interleaved rounds of FRAMES frames of each
//                                       scene; min and median ms a frame (drawing and
//                                       buffer swap) and the frame's counts
// Run it in a virtual display: scripts/virtual-display.sh -s "-screen 0 1280x1024x24".

#include <GL/gl.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/shell.h"
#include "effects/floating_texts.h"
#include "effects/sparks.h"
#include "game/game.h"
#include "game/random.h"
#include "platform/video.h"
#include "platform/window.h"
#include "render/graphics.h"
#include "render/radar.h"
#include "render/screens.h"

namespace {

// The window, the reshaped view, the readback and the PNG header share this size. WritePng indexes
// its input by it, so a pixel buffer must hold 1272 * 960 * 4 = 4884480 bytes.
constexpr int kWidth = 1272;
constexpr int kHeight = 960;

// Classes that show in a fight, drawn from the sheets the game uses.
constexpr int32_t kFightClasses[] = {
    Cup,        CaffeineMolecule, Asterisk,   Saucer,    Percolator, SugarCube,   Croissant,
    Face,       Teacup,           RedRing,    Beater,    Mixer,      Toaster,     Pickup,
    PuffPickup, Explosion,        PlayerShot, EnemyShot, SmallCup,   MuffinUpper,
};

// For an attract scene BuildScene reads just the zoom and the roll; the counts and the camera
// apply to fights.
struct SceneSpec {
  const char* name;
  bool attract;
  int nearSprites;  // within 1000 units of the camera
  int farSprites;   // anywhere in the world
  int sparks;
  int popups;
  float cameraX, cameraY;
  float viewWidth, roll;  // the zoom and the turn of the view
};

// The near and far counts add up to the scene's load: 12 + 38 = 50 for play50, 330 + 670 = 1000
// for extreme.
constexpr SceneSpec kScenes[] = {
    {"attract", true, 0, 0, 0, 0, 0, 0, 800, 0},
    {"play50", false, 12, 38, 0, 0, 0, 0, 800, 0},
    {"busy", false, 45, 105, 2200, 6, 300, -200, 800, 0},
    {"extreme", false, 330, 670, 10000, 28, -500, 300, 800, 0},
    {"spread", false, 0, 1000, 0, 0, 1000, 500, 800, 0},
    // The game-over view: the whole world at once, turned, every sprite in view.
    {"zoomed", false, 0, 1000, 3000, 10, 200, -100, 3840, 35},
};

// At namespace scope because the game keeps a pointer to it for the whole run.
GameImports sceneImports;

float Random(Game& game, float lo, float hi) {
  return lo + (hi - lo) * game.random.Fraction();
}

// Each property comes from the game's seeded generator, so adding or removing a draw here shifts
// everything placed afterwards and changes the pictures.
void SpawnFightSprite(Game& game, float x, float y) {
  int32_t classId = kFightClasses[game.random.Scaled(std::size(kFightClasses) - 1)];
  Sprite* s =
      SpawnSpriteWithoutLaunch(game, classId, x, y, Random(game, -3, 3), Random(game, -3, 3), 0);
  // Without a slot the sprite is dropped and the scene goes on with fewer.
  if (s == nullptr) return;
  SetFrame(*s, game.random.Scaled(s->spriteClass->frameCount - 1));
  s->angle = Random(game, 0, 360);
  // The previous position lies one velocity step behind: x = 100 with vx = 3 gives prevX = 97.
  s->prevX = s->x - s->vx;
  s->prevY = s->y - s->vy;
  if (game.random.Scaled(4) == 0) s->alpha = Random(game, 0.3f, 1.0f);
}

// Bursts of sparks of the shatter's sizes, each a ring of colours around a point near
// the camera.
void AddSparks(Game& game, int count) {
  // Rounded up so the sparks fit in at most 63 bursts: 10000 sparks give 10062 / 63 = 159 a burst,
  // which is 62 full bursts and a last one of 142.
  const int perBurst = std::max(1, (count + 62) / 63);
  int made = 0;
  while (made < count) {
    float cx = game.view.cameraX + Random(game, -400, 400),
          cy = game.view.cameraY + Random(game, -300, 300);
    BeginSparkBurst(game, game.random.Scaled(2) == 0 ? 1.5f : 2.0f, 0.95f, 40);
    for (int i = 0; i < perBurst && made < count; ++i, ++made) {
      uint8_t color[4] = {static_cast<uint8_t>(game.random.Scaled(255)),
                          static_cast<uint8_t>(game.random.Scaled(255)),
                          static_cast<uint8_t>(game.random.Scaled(255)),
                          static_cast<uint8_t>(128 + game.random.Scaled(127))};
      // The radius is drawn evenly, which crowds the sparks towards the centre of the burst.
      float a = Random(game, 0, 6.2831853f), r = Random(game, 0, 60);
      AddSpark(game, cx + r * std::cos(a), cy + r * std::sin(a), Random(game, -4, 4),
               Random(game, -4, 4), color);
    }
    EndSparkBurst(game);
  }
}

// Puts the game in the same state on every call, whatever scene was built before. Seeding comes
// first because all the placing below draws from that generator.
void BuildScene(Game& game, const SceneSpec& scene) {
  game.random.Seed(1234);
  game.screen.introPending = false;
  game.view.fade = 1.0f;
  game.view.roll = scene.roll;
  game.view.viewWidth = scene.viewWidth;
  UpdateViewExtents(game);
  // A fixed instant 25 ms after the last tick stands in for real time, so anything drawn from the
  // clock repeats between runs.
  game.clock.now = 100.0;
  game.clock.lastTickTime = 100.0 - 0.025;
  if (scene.attract) {
    ResetToAttract(game, 0);
  } else {
    StartGame(game);
    // Empties the pool after StartGame, so it holds just the teapot and the scene's own sprites.
    ClearSprites(game);
    // The camera's positions before and after the tick are made equal too, so blending between
    // them leaves it in place.
    game.view.cameraX = game.view.cameraXBeforeTick = game.view.cameraXAfterTick = scene.cameraX;
    game.view.cameraY = game.view.cameraYBeforeTick = game.view.cameraYAfterTick = scene.cameraY;
    Sprite* teapot = SpawnSpriteWithoutLaunch(game, Teapot, scene.cameraX, scene.cameraY, 0, 0, 0);
    // The ship pointer must move to the new teapot, since the pool was cleared after StartGame.
    game.player.ship = teapot;
    for (int i = 0; i < scene.nearSprites; ++i) {
      // The square root spreads the sprites evenly over the disc: a fraction of 0.25 gives r =
      // 499.5, so a quarter of them fall within half the radius.
      float a = Random(game, 0, 6.2831853f), r = 999.0f * std::sqrt(game.random.Fraction());
      SpawnFightSprite(game, scene.cameraX + r * std::cos(a), scene.cameraY + r * std::sin(a));
    }
    for (int i = 0; i < scene.farSprites; ++i) {
      SpawnFightSprite(game, Random(game, -1920, 1920), Random(game, -960, 960));
    }
    // Must follow the camera assignment, because the bursts are centred on game.view's camera.
    AddSparks(game, scene.sparks);
    for (int i = 0; i < scene.popups; ++i) {
      AddPopup(game, scene.cameraX + Random(game, -350, 350),
               scene.cameraY + Random(game, -250, 250), "+ 750", i % 3 == 0 ? kPopupBig : 0);
    }
    game.messages.SetCenter("%s", "");
    game.player.score = 123450;
    // Both values are equal, which leaves the odometer nothing to roll.
    SetScoreDisplay(game, 123450, 123450);
  }
  game.clock.fps = 60.0f;
  // Seeded again so the background gets the same random sequence in every scene, however many
  // numbers the sprites and sparks used up.
  game.random.Seed(99);
  RebuildBackground(game);
}

// Follows the mode BuildScene left in the game, so it needs no SceneSpec.
void DrawScene(Game& game) {
  if (game.screen.mode == GameMode::Attract) {
    DrawAttract(game);
  } else {
    DrawPlayFrame(game);
  }
}

// Measures from the camera to the nearest wrapped copy of each sprite. In a world 3840 wide, a
// sprite at x = 1900 seen from a camera at -1900 counts as standing at -1940, 40 units away. The
// sprite's half size widens the box, so one partly over the edge counts.
int SpritesInView(const Game& game) {
  int n = 0;
  for (int i = 0; i < game.pool.slotsUsed; ++i) {
    const Sprite& s = game.pool.sprites[i];
    if (!s.active) continue;
    float dx = NearestCopy(s.x, game.view.cameraX, game.view.worldHalfWidth, game.view.worldWidth) -
               game.view.cameraX;
    float dy =
        NearestCopy(s.y, game.view.cameraY, game.view.worldHalfHeight, game.view.worldHeight) -
        game.view.cameraY;
    if (std::fabs(dx) < game.view.viewHalfWidth + s.halfSize &&
        std::fabs(dy) < game.view.viewHalfHeight + s.halfSize)
      n++;
  }
  return n;
}

// Asks the radar's own test, so the count follows any change to what the radar shows.
int RadarDots(const Game& game) {
  int n = 0;
  for (int i = 0; i < game.pool.slotsUsed; ++i)
    n += ShownOnRadar(game, game.pool.sprites[i]) ? 1 : 0;
  return n;
}

bool WritePng(const char* path, const std::vector<uint8_t>& rgba) {
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point, so the cleanup for a failure in any
  // later png call is here.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row(kWidth * 3);
  // The first row written is y = 959, which starts at byte 959 * 1272 * 4 = 4879392 of the buffer.
  for (int y = kHeight - 1; y >= 0; --y) {  // GL's rows are bottom first
    for (int x = 0; x < kWidth; ++x) {
      // Copies three of the four bytes, leaving out alpha to match the RGB header.
      std::memcpy(&row[x * 3], &rgba[(static_cast<size_t>(y) * kWidth + x) * 4], 3);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only at the close, so a full disk can first show here.
  return std::fclose(file) == 0;
}

// Stops at the first scene that can't be written and returns 1 as the exit code. The folder must
// exist already, as fopen doesn't create it.
int WriteScreens(Game& game, void* window, const std::string& folder) {
  for (const SceneSpec& scene : kScenes) {
    BuildScene(game, scene);
    DrawScene(game);
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    // The pixels are read before the swap, because the back buffer's contents are undefined after
    // it.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    SwapWindowBuffers(window);
    std::string path = folder + "/" + scene.name + ".png";
    if (!WritePng(path.c_str(), pixels)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}

// Sorts its own copy, so the caller's samples keep their order. The index is cut down to a whole
// number: with 1400 samples, p = 0.9 gives 1259.1 and picks element 1259. The vector must not be
// empty; main ensures that by raising rounds and frames to at least 1.
double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * (v.size() - 1))];
}

// Every round visits all the scenes, so a slow spell of the machine is shared among them instead
// of falling on one.
int TimeScenes(Game& game, void* window, int rounds, int frames) {
  constexpr int kSceneCount = static_cast<int>(std::size(kScenes));
  std::vector<double> times[kSceneCount];
  int inView[kSceneCount] = {}, dots[kSceneCount] = {}, sparkCounts[kSceneCount] = {};
  using Clock = std::chrono::steady_clock;
  for (int round = 0; round < rounds; ++round) {
    for (int k = 0; k < kSceneCount; ++k) {
      BuildScene(game, kScenes[k]);
      inView[k] = SpritesInView(game);
      dots[k] = RadarDots(game);
      sparkCounts[k] = game.effects.sparks.Count();
      // Untimed frames take up the extra work that first frames after a rebuild may bring.
      for (int warm = 0; warm < 5; ++warm) {
        DrawScene(game);
        SwapWindowBuffers(window);
      }
      // Waits for the warm-up's queued GL work, which would otherwise be charged to the first
      // timed frame.
      glFinish();
      auto last = Clock::now();
      for (int f = 0; f < frames; ++f) {
        DrawScene(game);
        SwapWindowBuffers(window);
        // One clock reading ends this frame and starts the next, so the samples add up to the
        // whole elapsed time with no gaps.
        auto at = Clock::now();
        times[k].push_back(std::chrono::duration<double, std::milli>(at - last).count());
        last = at;
      }
    }
  }
  std::printf("%-8s %8s %8s %8s %8s  %s\n", "scene", "min ms", "median", "p90", "mean fps",
              "sprites / in view / radar dots / sparks");
  for (int k = 0; k < kSceneCount; ++k) {
    double sum = 0;
    for (double t : times[k]) sum += t;
    // The mean rate is frames over total time: 200 frames in 400 ms give 500 fps. The + 1 is the
    // teapot.
    std::printf("%-8s %8.2f %8.2f %8.2f %8.1f  %d / %d / %d / %d\n", kScenes[k].name,
                Percentile(times[k], 0.0), Percentile(times[k], 0.5), Percentile(times[k], 0.9),
                1000.0 * times[k].size() / sum,
                kScenes[k].attract ? 9 : kScenes[k].nearSprites + kScenes[k].farSprites + 1,
                inView[k], dots[k], sparkCounts[k]);
  }
  return 0;
}

}  // namespace

// Returns 2 for wrong usage and 1 when the setup or a picture fails. The context has to be current
// before OpenGraphics, which makes GL calls.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_scenes --screens DIR | --time [ROUNDS] [FRAMES]\n");
    return 2;
  }
  if (!StartPlatformVideo()) {
    std::fprintf(stderr, "no video\n");
    return 1;
  }
  RequestGlPixelFormat(24, 16);
  PlatformWindowSpec spec = {"render scenes", {0, 0, kWidth, kHeight}, false};
  void* window = CreatePlatformWindow(spec);
  void* context = window != nullptr ? CreateGlContext(window) : nullptr;
  if (context == nullptr || !MakeGlContextCurrent(window, context)) {
    std::fprintf(stderr, "no GL context\n");
    return 1;
  }
  ShowPlatformWindow(window);

  // Static storage keeps the Game object off the stack.
  static Game game;
  sceneImports = NullImports();
  sceneImports.sheetGeometry = LoadedSheetGeometry;
  game.imports = &sceneImports;
  InitOnce(game);
  OpenGraphics(game);
  ReshapeGame(game, kWidth, kHeight);

  int result = 0;
  std::string what = argv[1];
  if (what == "--screens" && argc >= 3) {
    result = WriteScreens(game, window, argv[2]);
  } else if (what == "--time") {
    // atoi gives 0 for text that isn't a number, and the std::max below turns that into 1.
    int rounds = argc >= 3 ? std::atoi(argv[2]) : 7;
    int frames = argc >= 4 ? std::atoi(argv[3]) : 200;
    result = TimeScenes(game, window, std::max(1, rounds), std::max(1, frames));
  } else {
    std::fprintf(stderr, "usage: render_scenes --screens DIR | --time [ROUNDS] [FRAMES]\n");
    result = 2;
  }
  ReleaseGraphics();
  // _Exit doesn't flush stdio buffers, so the results are flushed by hand; it also skips atexit
  // handlers and static destructors.
  std::fflush(stdout);
  std::_Exit(result);
}
