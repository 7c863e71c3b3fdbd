/*
 * Plays a Game with random keys and checks its invariants after each frame. In Soak, PlayOneFrame
 * sends keys that suit the current screen, the clock moves on, UpdateFrame runs, and the summary
 * gathers what was seen. The run ends early at the first broken invariant, whose frame and reason
 * go into the summary. held_ carries the state of the control keys from frame to frame.
 */
#include "tests/support/random_hand.h"

#include "game/invariants.h"
#include "tests/support/logic_fixture.h"

namespace {

constexpr int kControlKeys[] = {kKeySpace, kKeyLeft, kKeyRight, kKeyShift,
                                kKeyCtrl,  kKeyUp,   kKeyDown};
constexpr int kFrameMilliseconds = 51;
constexpr int kLevelsTried = 12;
constexpr int kSoundChunk = 64;

int64_t BellsAskedFor(Game& game) {
  int32_t ids[kSoundChunk];
  int64_t bells = 0;
  // Takes up to 64 ids at a time until a call gives none, so the chunk size does not limit the
  // count.
  for (int n = game.sounds.Take(ids, kSoundChunk); n > 0; n = game.sounds.Take(ids, kSoundChunk)) {
    for (int i = 0; i < n; ++i) bells += ids[i] == SND_BELL ? 1 : 0;
  }
  return bells;
}

// What the screen would show of the sprite at the HUD's scale: a disc of its colour.
int32_t CaptureDisc(const Game&, const Sprite& sprite, uint8_t* pixels) {
  // A halfSize of 20 gives 25.6, cut to 25. An edge below 1 returns 0 with no pixels written, and
  // a large one is held to kShatterGridMax.
  int edge = static_cast<int>(sprite.halfSize * 1.28f);
  if (edge < 1) return 0;
  if (edge > kShatterGridMax) edge = kShatterGridMax;
  float centre = 0.5f * static_cast<float>(edge);
  for (int row = 0; row < edge; ++row) {
    for (int col = 0; col < edge; ++col) {
      // Measured from pixel centres: with edge 4, the corner pixel is 1.5 off both ways, and 4.5
      // is not below 4, so it stays clear.
      float dx = static_cast<float>(col) + 0.5f - centre;
      float dy = static_cast<float>(row) + 0.5f - centre;
      bool inside = dx * dx + dy * dy < centre * centre;
      uint8_t* pixel = &pixels[(row * edge + col) * kShatterBytesPerPixel];
      pixel[0] = inside ? static_cast<uint8_t>(255.0f * sprite.red) : 0;
      pixel[1] = inside ? static_cast<uint8_t>(255.0f * sprite.green) : 0;
      pixel[2] = inside ? static_cast<uint8_t>(255.0f * sprite.blue) : 0;
      pixel[3] = inside ? 255 : 0;
    }
  }
  return edge;
}

GameImports MakeSoakImports() {
  GameImports imports = LogicTestImports();
  imports.captureSprite = CaptureDisc;
  return imports;
}

}  // namespace

const GameImports& SoakImports() {
  static const GameImports imports = MakeSoakImports();
  return imports;
}

void RandomHand::Press(Game& game, int key) {
  // Both events come before the next UpdateFrame, so the key is never held across a frame.
  OnKey(game, key, true);
  OnKey(game, key, false);
}

void RandomHand::PlayOneFrame(Game& game) {
  std::uniform_real_distribution<double> chance(0.0, 1.0);
  switch (game.screen.mode) {
    case GameMode::Attract:
      if (chance(hand_) < 0.05) Press(game, 'P');
      break;
    case GameMode::NameEntry:
      // The second draw happens only for a letter; it stays below 1, so the cast gives 0 to 25,
      // 'A' to 'Z'.
      Press(game, chance(hand_) < 0.2 ? kKeyEnter : 'A' + static_cast<int>(chance(hand_) * 26));
      break;
    case GameMode::Play:
    case GameMode::GameOver:
      for (int key : kControlKeys) {
        // Each key flips with a chance of 0.08 a frame, so it stays down or up for about 12 frames
        // on average.
        if (chance(hand_) < 0.08) {
          bool held = held_[key];
          held_[key] = !held;
          OnKey(game, key, !held);
        }
      }
      if (chance(hand_) < 0.0005) Press(game, 'Q');
      if (chance(hand_) < 0.005) Press(game, 'R');
      if (chance(hand_) < 0.005) Press(game, 'J');
      // P pauses; a pause lasts a few frames, so the hand mostly plays.
      if (chance(hand_) < (game.clock.paused ? 0.2 : 0.001)) Press(game, 'P');
      break;
  }
}

SoakSummary RandomHand::Soak(Game& game, int64_t frames) {
  SoakSummary summary;
  int64_t milliseconds = 0;
  char reason[kInvariantReasonSize];
  for (int64_t frame = 0; frame < frames; ++frame) {
    // Noted before the hand acts, so that a key press that starts a game shows as a change of
    // mode.
    GameMode before = game.screen.mode;
    PlayOneFrame(game);
    if (before != GameMode::Play && game.screen.mode == GameMode::Play) {
      ++summary.gamesStarted;
      // Every other game starts further on, where toasters and mixers come.
      if (summary.gamesStarted % 2 == 0) {
        // Games 2, 4 and 10 start at levels 2, 4 and 10, and game 12 wraps to 0. The level must be
        // set before SetupLevel.
        game.player.level = summary.gamesStarted % kLevelsTried;
        SetupLevel(game);
      }
    }
    milliseconds += kFrameMilliseconds;
    // Computed afresh from whole milliseconds, so rounding errors do not add up over a long run:
    // 1000 frames give 51 seconds.
    game.clock.now = static_cast<float>(milliseconds) * 0.001f;
    UpdateFrame(game);
    summary.bells += BellsAskedFor(game);
    for (int32_t i = 0; i < game.pool.slotsUsed; ++i) {
      const Sprite& s = game.pool.sprites[i];
      // Slots below slotsUsed may be inactive, so the class alone is not enough.
      if (s.active && (s.classId == Toaster || s.classId == Mixer)) summary.sawSpecials = true;
    }
    if (game.player.score > summary.bestScore) summary.bestScore = game.player.score;
    if (game.effects.sparks.Count() > summary.mostSparks)
      summary.mostSparks = game.effects.sparks.Count();
    if (!CheckInvariants(game, reason)) {
      summary.broken = "frame " + std::to_string(frame) + ": " + reason;
      break;
    }
  }
  return summary;
}
