// A long soak of whole games played by a seeded random hand: turning, thrusting,
// firing, shielding, the Q, P, R and J keys and new games, with the pool, the counts
// and the effect pools checked after every frame.

#include <random>
#include <sstream>
#include <string>

#include "effects/background.h"
#include "effects/sparks.h"
#include "game/keys.h"
#include "render/popups.h"
#include "tests/support/logic_fixture.h"

namespace {

constexpr int kSoakFrames = 20000;

constexpr int kControlKeys[] = {kKeySpace, kKeyLeft, kKeyRight, kKeyShift,
                                kKeyCtrl,  kKeyUp,   kKeyDown};

class FightSoakTest : public LogicTest {
 protected:
  // Key B makes a fresh background effect even without a window; it is the game's.
  void TearDown() override {
    delete game->backgroundEffect;
    game->backgroundEffect = nullptr;
    LogicTest::TearDown();
  }
  void Press(int key) {
    game->OnKey(key, true);
    game->OnKey(key, false);
  }

  // The random hand for one frame.
  void Play(std::mt19937& hand) {
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    switch (game->mode) {
      case GameMode::Attract:
        if (chance(hand) < 0.05) Press('P');
        break;
      case GameMode::NameEntry:
        Press(chance(hand) < 0.2 ? kKeyEnter : 'A' + static_cast<int>(chance(hand) * 26));
        break;
      case GameMode::Play:
      case GameMode::GameOver:
        for (int key : kControlKeys) {
          if (chance(hand) < 0.08) {
            bool held = held_[key];
            held_[key] = !held;
            game->OnKey(key, !held);
          }
        }
        if (chance(hand) < 0.0005) Press('Q');
        if (chance(hand) < 0.005) Press('R');
        if (chance(hand) < 0.005) Press('J');
        if (chance(hand) < 0.001) Press('P');
        break;
    }
  }

  // Empty when every invariant holds, otherwise what broke.
  std::string BrokenInvariants() const {
    std::ostringstream broken;
    const Game& g = *game;
    if (g.spriteSlotsUsed < 0 || g.spriteSlotsUsed > kPoolSize) broken << "slots used; ";
    if (g.spriteSlotsUsed > 0 && !g.sprites[g.spriteSlotsUsed - 1].active) broken << "dead top; ";
    int live = 0;
    for (int32_t i = 0; i < g.spriteSlotsUsed && i < kPoolSize; ++i) live += g.sprites[i].active;
    if (live != g.liveSprites) broken << "liveSprites " << g.liveSprites << " vs " << live << "; ";
    auto inPool = [&](const Sprite* s) {
      return s == nullptr || (s >= &g.sprites[0] && s < &g.sprites[kPoolSize]);
    };
    if (!inPool(g.player)) broken << "player; ";
    if (!inPool(g.shield)) broken << "shield; ";
    if (g.drifterCount < 0) broken << "drifterCount " << g.drifterCount << "; ";
    if (g.class19Count < 0) broken << "class19Count; ";
    if (g.class23Count < 0) broken << "class23Count; ";
    if (g.pickupCount < 0) broken << "pickupCount " << g.pickupCount << "; ";
    if (g.lives < 0) broken << "lives; ";
    if (g.sparkCount < 0 || g.sparkCount > kSparkCapacity) broken << "sparkCount; ";
    if (g.burstCount < 0 || g.burstCount > kBurstCapacity) broken << "burstCount; ";
    if (g.popupCount < 0 || g.popupCount > kPopupCapacity) broken << "popupCount; ";
    if (g.shieldEnergy < 0 || g.shieldEnergy > 100) broken << "shieldEnergy; ";
    if (g.scoreMultiplier < 1) broken << "scoreMultiplier; ";
    return broken.str();
  }

  bool held_[kKeyCodeLimit] = {};
};

TEST_F(FightSoakTest, RandomHandPlaysCleanly) {
  std::mt19937 hand(2024);
  int milliseconds = 0;
  int gamesStarted = 0;
  int32_t bestScore = 0;
  bool sawSpecials = false;
  for (int frame = 0; frame < kSoakFrames; ++frame) {
    GameMode before = game->mode;
    Play(hand);
    if (before != GameMode::Play && game->mode == GameMode::Play) {
      ++gamesStarted;
      // Every other game starts further on, where toasters and mixers come.
      if (gamesStarted % 2 == 0) {
        game->level = gamesStarted % 12;
        game->SetupLevel();
      }
    }
    for (int32_t i = 0; i < game->spriteSlotsUsed; ++i) {
      const Sprite& s = game->sprites[i];
      if (s.active && (s.classId == Toaster || s.classId == Mixer)) sawSpecials = true;
    }
    milliseconds += 51;
    game->now = static_cast<float>(milliseconds) * 0.001f;
    game->UpdateFrame();
    if (game->score > bestScore) bestScore = game->score;
    std::string broken = BrokenInvariants();
    ASSERT_TRUE(broken.empty()) << "frame " << frame << ": " << broken;
  }
  // The hand really played: games began, things were shot, the special enemies came.
  EXPECT_GE(gamesStarted, 2);
  EXPECT_GT(bestScore, 0);
  EXPECT_TRUE(sawSpecials);
}

}  // namespace
