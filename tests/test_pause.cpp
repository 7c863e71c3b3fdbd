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
    game->now = 0.0f;
    game->UpdateFrame();  // the intro: attract screen
    game->StartGame();
    for (int i = 0; i < 40; ++i) Frame();
  }
  // One frame, kFrameMs after the last.
  void Frame() {
    clockMs += kFrameMs;
    game->now = static_cast<float>(clockMs) * 0.001f;
    game->UpdateFrame();
  }
  void Press(int key) {
    game->OnKey(key, true);
    game->OnKey(key, false);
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
    for (int32_t i = 0; i < game->spriteSlotsUsed; ++i) {
      const Sprite& sprite = game->sprites[i];
      world.positions.insert(world.positions.end(), {sprite.x, sprite.y, sprite.angle});
    }
    world.sparks = game->sparkCount;
    world.popups = game->popupCount;
    for (int32_t i = 0; i < game->popupCount; ++i) {
      world.popupAges.push_back(game->now - popups[i].birthTime);
    }
    world.rollProgress = game->now - scoreRoll.startTime;
    world.tweenElapsed = game->now - cameraTween.startTime;
    world.cameraX = game->cameraX;
    world.cameraY = game->cameraY;
    world.ticks = game->ticks;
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
  game->SpawnDrifter(Face);
  game->AddScore(500);  // an odometer roll under way
  game->AddPopup(0.0f, 0.0f, "x 2", 0);
  game->StartCameraTween(10.0f, 900.0f, 1.0f, 3.0f);
  game->controlBits = kControlLeft | kControlThrust;
  Frame();
  float sinceTick = game->now - game->lastTickTime;
  Press('P');
  ASSERT_TRUE(game->paused);
  World before = Look();
  for (int i = 0; i < 100; ++i) Frame();
  ExpectSame(before, Look());
  EXPECT_NEAR(game->now - game->lastTickTime, sinceTick, 1e-3f) << "the schedule stands too";

  Press('P');
  ASSERT_FALSE(game->paused);
  uint32_t ticks = game->ticks;
  int framesToTick = 0;
  while (game->ticks == ticks && framesToTick < 10) {
    Frame();
    ++framesToTick;
  }
  EXPECT_EQ(game->ticks, ticks + 1) << "exactly one tick";
  float due = 0.05f - sinceTick;
  EXPECT_EQ(framesToTick, static_cast<int>(due * 1000.0f) / kFrameMs + 1)
      << "on the frame the schedule makes due";
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_GE(game->ticks, ticks + 1 + 19) << "and the game runs on at its rate";
}

TEST_F(PauseTest, HeldKeysStillCountWhilePausedButJQAndRDoNothing) {
  Press('P');
  int32_t slots = game->spriteSlotsUsed;
  Press('J');
  Press('R');
  Press('Q');
  EXPECT_EQ(game->mode, GameMode::Play);
  EXPECT_EQ(game->spriteSlotsUsed, slots);
  game->OnKey(kKeyLeft, true);
  EXPECT_EQ(game->controlBits & kControlLeft, kControlLeft);
  game->OnKey(kKeyLeft, false);
  EXPECT_EQ(game->controlBits & kControlLeft, 0u) << "a key let go while paused is let go";
  // A held pause key repeats its press: only the first one counts.
  game->OnKey('P', true);
  game->OnKey('P', true);
  game->OnKey('P', true);
  EXPECT_FALSE(game->paused);
  game->OnKey('P', false);
}

TEST_F(PauseTest, FocusLostPausesAndGettingItBackLeavesItPaused) {
  game->OnFocusLost();
  EXPECT_TRUE(game->paused);
  game->OnFocusLost();
  EXPECT_TRUE(game->paused);
  Press('P');
  EXPECT_FALSE(game->paused);
  game->EndGame();
  game->OnFocusLost();
  EXPECT_TRUE(game->paused) << "in game over too";
  game->ResetToAttract(0);
  EXPECT_FALSE(game->paused);
  game->OnFocusLost();
  EXPECT_FALSE(game->paused) << "the attract screen has nothing to pause";
}

TEST_F(PauseTest, APausedGameOverStaysUntilResumed) {
  game->EndGame();
  Press('P');
  for (int i = 0; i < 400; ++i) Frame();
  EXPECT_EQ(game->mode, GameMode::GameOver);
  Press('P');
  for (int i = 0; i < 400; ++i) Frame();
  EXPECT_NE(game->mode, GameMode::GameOver);
  EXPECT_FALSE(game->paused);
}

TEST_F(PauseTest, ANewGameIsNeverPaused) {
  Press('P');
  game->StartGame();
  EXPECT_FALSE(game->paused);
}

}  // namespace
