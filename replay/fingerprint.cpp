/*
 * Folds the sprite class table, a set of shared constants and the state of a self-played game into
 * one running hash, then compares the result with the one a recording names. The self-played game
 * is a Game of its own with a fixed seed and a clock counted from the frame number, so real time
 * has no part in it. The hash depends on the order in which values are fed in, so reordering,
 * adding or dropping a value changes the fingerprint and makes earlier recordings count as another
 * game's.
 */
#include "replay/fingerprint.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "game/game.h"
#include "game/keys.h"
#include "game/sounds.h"
#include "game/tuning.h"
#include "sprites/sprite.h"
#include "vorplen/version.h"

namespace {

constexpr uint64_t kHashStart = 14695981039346656037ull;  // 64-bit FNV-1a
constexpr uint64_t kHashPrime = 1099511628211ull;

// A running FNV-1a: each byte is xored in before the multiplication, so the same bytes in another
// order give another value.
struct Hash {
  uint64_t value = kHashStart;
  void Bytes(const void* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      value ^= static_cast<const unsigned char*>(bytes)[i];
      value *= kHashPrime;
    }
  }
  // Numbers are widened to 64 bits first, so changing a field's integer type alone leaves the hash
  // as it was.
  void Integer(int64_t number) { Bytes(&number, sizeof number); }
  // Hashes the float's bits rather than its rounded value, so the smallest drift in a position
  // shows.
  void Real(float number) { Bytes(&number, sizeof number); }
  // The closing NUL is hashed too, which keeps "ab" then "c" apart from "a" then "bc".
  void Text(const char* text) { Bytes(text, strlen(text) + 1); }
};

// Everything of a row but where its behaviours live (which differs from build to
// build); whether it has each behaviour counts.
void HashClassTable(Hash& hash) {
  for (const SpriteClass& row : spriteClasses) {
    hash.Text(row.name);
    const int64_t numbers[] = {row.frameCount,
                               row.size,
                               row.sheet,
                               row.firstFrame,
                               row.groups,
                               row.radarColor,
                               row.points,
                               row.traits,
                               static_cast<int64_t>(row.fragmentFrame),
                               row.counted,
                               row.specialFromLevel,
                               row.move != nullptr,
                               row.hit != nullptr,
                               row.launch != nullptr,
                               row.kill != nullptr};
    for (int64_t number : numbers) hash.Integer(number);
  }
}

void HashTuning(Hash& hash) {
  const int64_t numbers[] = {kTickMilliseconds, kPoolSize,           kFullShieldEnergy,
                             kSmallBlastTicks,  kArmouredBlastTicks, kBigBlastTicks,
                             kEarlyLevelMax,    kFullTurnDegrees,    kClassCount};
  for (int64_t number : numbers) hash.Integer(number);
  hash.Real(kTickSeconds);
  hash.Real(kShatterPointSize);
  hash.Real(kShockwaveFade);
}

// The hand: the game started, then fire held throughout, turns one way and the other,
// thrust and the shield in bursts, a random enemy called in now and then, and a new
// game (or a name engraved) whenever one ends.
constexpr uint32_t kSelfPlaySeed = 20240611;
constexpr int kSelfPlayFrames = 1500;
constexpr int kSelfPlayFrameMs = 51;
constexpr int kViewShapeWidth = 1024;
constexpr int kViewShapeHeight = 768;
constexpr int kTurnFrames = 23;
constexpr int kThrustEvery = 37;
constexpr int kShieldEvery = 61;
constexpr int kCallInEvery = 29;
constexpr int kNoteEvery = 50;
constexpr int kSoundChunk = 64;

// The key goes down and up again before the frame is updated.
void Press(Game& game, int key) {
  OnKey(game, key, true);
  OnKey(game, key, false);
}

// The mode is read anew at each test, so a press that changes it counts at once for the tests
// below.
void PlayHandFrame(Game& game, int frame) {
  if (game.screen.mode == GameMode::Attract) Press(game, 'P');
  if (game.screen.mode == GameMode::NameEntry) Press(game, kKeyEnter);
  if (game.screen.mode != GameMode::Play) return;
  OnKey(game, kKeySpace, true);
  // Left is held for frames 0 to 22, right for 23 to 45, then left again.
  bool left = (frame / kTurnFrames) % 2 == 0;
  OnKey(game, kKeyLeft, left);
  OnKey(game, kKeyRight, !left);
  // True for the first 4 frames of every 37; on the others the same call releases the key.
  OnKey(game, kKeyShift, frame % kThrustEvery < 4);
  OnKey(game, kKeyUp, frame % kShieldEvery < 6);
  if (frame % kCallInEvery == 0) Press(game, 'R');
}

// Changes the game as well as reading it: the sounds waiting are taken out, so each call hashes
// those queued since the one before.
void HashPlay(Hash& hash, Game& game) {
  const Player& player = game.player;
  const int64_t numbers[] = {static_cast<int64_t>(game.screen.mode),
                             player.score,
                             player.lives,
                             player.level,
                             player.shieldEnergy,
                             player.powerBits,
                             game.pool.liveSprites,
                             game.random.State(),
                             game.effects.sparks.Count()};
  for (int64_t number : numbers) hash.Integer(number);
  int32_t sounds[kSoundChunk];
  // Takes up to 64 sounds at a time until none are left, and hashes just the n entries filled, not
  // the stale rest of the buffer.
  for (int n = game.sounds.Take(sounds, kSoundChunk); n > 0;
       n = game.sounds.Take(sounds, kSoundChunk)) {
    hash.Bytes(sounds, sizeof sounds[0] * static_cast<size_t>(n));
  }
}

// Sprites are hashed in slot order, so the same sprites arranged differently in the pool give
// another value.
void HashSprites(Hash& hash, const Game& game) {
  for (int32_t i = 0; i < game.pool.slotsUsed; ++i) {
    const Sprite& sprite = game.pool.sprites[i];
    if (!sprite.active) continue;
    hash.Integer(sprite.classId);
    hash.Integer(sprite.heading);
    hash.Integer(sprite.hitPoints);
    hash.Real(sprite.x);
    hash.Real(sprite.y);
    hash.Real(sprite.vx);
    hash.Real(sprite.vy);
  }
}

// The seed is set after InitOnce and before the first frame, so the play starts from that random
// state.
void HashSelfPlay(Hash& hash) {
  auto game = std::make_unique<Game>();
  InitOnce(*game);
  game->random.Seed(kSelfPlaySeed);
  game->screen.debugKeys = true;  // R calls enemies in, as in every script
  BuildDirectionTable(*game);
  SetViewport(*game, kViewShapeWidth, kViewShapeHeight);
  for (int frame = 0; frame < kSelfPlayFrames; ++frame) {
    // The clock is set before the keys and the update, which then see the same moment; it runs
    // from 0 to 1499 * 51 = 76449 ms.
    game->clock.now = static_cast<double>(frame * kSelfPlayFrameMs) / kMillisecondsPerSecond;
    PlayHandFrame(*game, frame);
    UpdateFrame(*game);
    // Notes fall on frames 0, 50 and so on to 1450; the call after the loop takes in the 49 frames
    // that follow.
    if (frame % kNoteEvery == 0) HashPlay(hash, *game);
  }
  HashPlay(hash, *game);
  HashSprites(hash, *game);
}

uint64_t WorkOutFingerprint() {
  Hash hash;
  HashClassTable(hash);
  HashTuning(hash);
  HashSelfPlay(hash);
  return hash.value;
}

}  // namespace

// The static is initialised on the first call, so later calls cost no play.
uint64_t SimulationFingerprint() {
  static const uint64_t fingerprint = WorkOutFingerprint();
  return fingerprint;
}

// The versions are compared first, so a differing one is settled without working out the
// fingerprint. With equal versions but differing fingerprints the message names the same version
// twice. A message longer than outSize is cut short and still ends in a NUL.
bool RecordedByAnotherGame(const char* version, uint64_t fingerprint, char* out, int outSize) {
  if (strcmp(version, kVorplenVersion) == 0 && fingerprint == SimulationFingerprint()) {
    return false;
  }
  snprintf(out, static_cast<size_t>(outSize),
           "recorded by vorplen %s; this is %s: the game has changed since", version,
           kVorplenVersion);
  return true;
}
