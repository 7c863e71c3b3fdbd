// Pause: what starts and ends it, that nothing moves while it lasts, and that the
// tick schedule picks up where it stood.

#include <cstring>
#include <vector>

#include "effects/floating_texts.h"
#include "game/camera.h"
#include "game/keys.h"
#include "game/odometer.h"
#include "tests/support/logic_fixture.h"

namespace {

constexpr int kFrameMs = 17;  // about sixty frames a second

class PauseTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    game->clock.now = 0.0f;
    UpdateFrame(*game);  // the intro: attract screen
    StartGame(*game);
    for (int i = 0; i < 40; ++i) Frame();
  }
  // One frame, kFrameMs after the last.
  void Frame() {
    clockMs += kFrameMs;
    game->clock.now = static_cast<float>(clockMs) * 0.001f;
    UpdateFrame(*game);
  }
  void Press(int key) {
    OnKey(*game, key, true);
    OnKey(*game, key, false);
  }

  // Everything that moves: the sprites, the sparks' count, the floating texts' clocks as
  // they read now, the odometer's reading and the camera.
  struct World {
    std::vector<float> positions;
    int32_t sparks, popups;
    std::vector<float> popupAges;
    float rollProgress, tweenElapsed, cameraX, cameraY;
    uint32_t ticks;
  };
  World Look() const {
    World world{};
    for (int32_t i = 0; i < game->pool.slotsUsed; ++i) {
      const Sprite& sprite = game->pool.sprites[i];
      world.positions.insert(world.positions.end(), {sprite.x, sprite.y, sprite.angle});
    }
    world.sparks = game->effects.sparks.Count();
    world.popups = game->effects.texts.Count();
    for (int32_t i = 0; i < game->effects.texts.Count(); ++i) {
      world.popupAges.push_back(game->clock.now - game->effects.texts.At(i).birthTime);
    }
    world.rollProgress = game->clock.now - game->odometer.Roll().startTime;
    world.tweenElapsed = game->clock.now - game->view.Tween().startTime;
    world.cameraX = game->view.cameraX;
    world.cameraY = game->view.cameraY;
    world.ticks = game->clock.ticks;
    return world;
  }
  static void ExpectSame(const World& a, const World& b) {
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_EQ(a.sparks, b.sparks);
    EXPECT_EQ(a.popups, b.popups);
    ASSERT_EQ(a.popupAges.size(), b.popupAges.size());
    for (size_t i = 0; i < a.popupAges.size(); ++i) {
      EXPECT_NEAR(a.popupAges[i], b.popupAges[i], 1e-3f);
    }
    EXPECT_NEAR(a.rollProgress, b.rollProgress, 1e-3f);
    EXPECT_NEAR(a.tweenElapsed, b.tweenElapsed, 1e-3f);
    EXPECT_EQ(a.cameraX, b.cameraX);
    EXPECT_EQ(a.cameraY, b.cameraY);
    EXPECT_EQ(a.ticks, b.ticks);
  }

  int64_t clockMs = 0;
};

// 100 frames paused run no tick and move nothing; P again gives one tick on the first
// frame that is due, on the schedule the pause interrupted, and the game runs on.
TEST_F(PauseTest, NothingMovesWhilePausedAndResumingKeepsTheSchedule) {
  SpawnDrifter(*game, Face);
  AddScore(*game, 500);  // an odometer roll under way
  AddPopup(*game, 0.0f, 0.0f, "x 2", 0);
  StartCameraTween(*game, 10.0f, 900.0f, 1.0f, 3.0f);
  game->player.controlBits = kControlLeft | kControlThrust;
  Frame();
  float sinceTick = game->clock.now - game->clock.lastTickTime;
  Press('P');
  ASSERT_TRUE(game->clock.paused);
  World before = Look();
  for (int i = 0; i < 100; ++i) Frame();
  ExpectSame(before, Look());
  EXPECT_NEAR(game->clock.now - game->clock.lastTickTime, sinceTick, 1e-3f)
      << "the schedule stands too";

  Press('P');
  ASSERT_FALSE(game->clock.paused);
  uint32_t ticks = game->clock.ticks;
  int framesToTick = 0;
  while (game->clock.ticks == ticks && framesToTick < 10) {
    Frame();
    ++framesToTick;
  }
  EXPECT_EQ(game->clock.ticks, ticks + 1) << "exactly one tick";
  float due = 0.05f - sinceTick;
  EXPECT_EQ(framesToTick, static_cast<int>(due * 1000.0f) / kFrameMs + 1)
      << "on the frame the schedule makes due";
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_GE(game->clock.ticks, ticks + 1 + 19) << "and the game runs on at its rate";
}

TEST_F(PauseTest, HeldKeysStillCountWhilePausedButJQAndRDoNothing) {
  Press('P');
  int32_t slots = game->pool.slotsUsed;
  Press('J');
  Press('R');
  Press('Q');
  EXPECT_EQ(game->screen.mode, GameMode::Play);
  EXPECT_EQ(game->pool.slotsUsed, slots);
  OnKey(*game, kKeyLeft, true);
  EXPECT_EQ(game->player.controlBits & kControlLeft, kControlLeft);
  OnKey(*game, kKeyLeft, false);
  EXPECT_EQ(game->player.controlBits & kControlLeft, 0u) << "a key let go while paused is let go";
  // A held pause key repeats its press: only the first one counts.
  OnKey(*game, 'P', true);
  OnKey(*game, 'P', true);
  OnKey(*game, 'P', true);
  EXPECT_FALSE(game->clock.paused);
  OnKey(*game, 'P', false);
}

TEST_F(PauseTest, FocusLostPausesAndGettingItBackLeavesItPaused) {
  OnFocusLost(*game);
  EXPECT_TRUE(game->clock.paused);
  OnFocusLost(*game);
  EXPECT_TRUE(game->clock.paused);
  Press('P');
  EXPECT_FALSE(game->clock.paused);
  EndGame(*game);
  OnFocusLost(*game);
  EXPECT_TRUE(game->clock.paused) << "in game over too";
  ResetToAttract(*game, 0);
  EXPECT_FALSE(game->clock.paused);
  OnFocusLost(*game);
  EXPECT_FALSE(game->clock.paused) << "the attract screen has nothing to pause";
}

// A game over paused by a lost focus (or Esc's question) waits; P resumes it.
TEST_F(PauseTest, APausedGameOverStaysUntilResumed) {
  EndGame(*game);
  OnFocusLost(*game);
  for (int i = 0; i < 400; ++i) Frame();
  EXPECT_EQ(game->screen.mode, GameMode::GameOver);
  Press('P');
  EXPECT_FALSE(game->clock.paused);
  for (int i = 0; i < 400; ++i) Frame();
  EXPECT_NE(game->screen.mode, GameMode::GameOver);
}

// P during game over pauses nothing: the countdown runs on, and its 101st tick returns
// to the attract screen, as before pauses existed.
TEST_F(PauseTest, PInGameOverLeavesTheCountdownRunning) {
  EndGame(*game);
  ASSERT_EQ(game->player.score, 0);
  Press('P');
  EXPECT_FALSE(game->clock.paused);
  while (game->clock.ticks < 100) {
    Frame();
    ASSERT_EQ(game->screen.mode, GameMode::GameOver) << "tick " << game->clock.ticks;
    if (game->clock.ticks == 50) Press('P');
    ASSERT_FALSE(game->clock.paused);
  }
  while (game->clock.ticks == 100) Frame();
  EXPECT_EQ(game->screen.mode, GameMode::Attract);
  EXPECT_EQ(game->screen.attractPage, 0);
}

TEST_F(PauseTest, ANewGameIsNeverPaused) {
  Press('P');
  StartGame(*game);
  EXPECT_FALSE(game->clock.paused);
}

}  // namespace
