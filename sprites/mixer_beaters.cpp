// The mixer and its beaters. The mixer approaches the ship, parks near it and plays
// through its 85-frame script, which can taunt and, once, throws its two beaters;
// the beaters home on the ship with their whisks spinning.

#include <array>

#include "game/game.h"
#include "game/random.h"
#include "game/sounds.h"
#include "game/tuning.h"
#include "sprites/behaviours.h"
#include "sprites/motion.h"

namespace {

// Mixer states.
constexpr int32_t kMixerApproaching = 0;
constexpr int32_t kMixerParked = 1;

constexpr int32_t kMixerEarlyTicksPerFrame = 10;
constexpr int32_t kMixerLateTicksPerFrame = 9;
constexpr float kMixerParkFractionOfView = 0.75f;  // parks inside 375 units
constexpr float kMixerApproachSpeed = 4.0f;

// One step of the frame script: what follows the frame.
enum class ScriptStep : int32_t {
  Advance,  // the next frame
  Jump,     // targets[0]
  Choose,   // one of the first choiceCount targets, drawn at random
  Rest,     // frame 0: the throw when at rest, else a walk or a spin
  Throw,    // targets[0], and the beaters fly
};

struct ScriptRow {
  ScriptStep step;
  int32_t choiceCount;
  std::array<int32_t, 3> targets;
};

struct ScriptBranch {
  int32_t atFrame;
  ScriptRow row;
};

constexpr int32_t kMixerFrameCount = 85;
constexpr int32_t kRestOdds = 3;  // at rest: one in three throws
constexpr int32_t kThrowStartFrame = 82;
constexpr int32_t kWalkStartFrame = 1;
constexpr int32_t kTauntStartFrame = 16;

// The frames where the script branches; every other frame advances by one.
constexpr ScriptBranch kScriptBranches[] = {
    {0, {ScriptStep::Rest, 0, {0, 0, 0}}},      {4, {ScriptStep::Choose, 3, {5, 53, 60}}},
    {11, {ScriptStep::Choose, 2, {12, 48, 0}}}, {14, {ScriptStep::Jump, 0, {0, 0, 0}}},
    {30, {ScriptStep::Jump, 0, {46, 0, 0}}},    {45, {ScriptStep::Jump, 0, {31, 0, 0}}},
    {47, {ScriptStep::Choose, 2, {12, 48, 0}}}, {52, {ScriptStep::Choose, 3, {5, 53, 60}}},
    {59, {ScriptStep::Choose, 3, {5, 53, 60}}}, {66, {ScriptStep::Jump, 0, {52, 0, 0}}},
    {81, {ScriptStep::Jump, 0, {67, 0, 0}}},    {84, {ScriptStep::Throw, 0, {71, 0, 0}}},
};

// The whole script, one row per frame.
constexpr std::array<ScriptRow, kMixerFrameCount> BuildMixerScript() {
  std::array<ScriptRow, kMixerFrameCount> script{};
  for (ScriptRow& row : script) row = ScriptRow{ScriptStep::Advance, 0, {0, 0, 0}};
  for (const ScriptBranch& branch : kScriptBranches) script[branch.atFrame] = branch.row;
  return script;
}
constexpr std::array<ScriptRow, kMixerFrameCount> kMixerScript = BuildMixerScript();

// Where the beaters leave the mixer, by variant.
struct BeaterThrow {
  float dx, dy;
};
constexpr BeaterThrow kBeaterThrows[] = {{-24.0f, 8.0f}, {-20.0f, 4.0f}};

// Each variant's first flight and its frame.
struct BeaterVariant {
  float vx, vy;
};
constexpr BeaterVariant kBeaterVariants[] = {{0.0f, -8.0f}, {-8.0f, -8.0f}};
constexpr int32_t kBeaterVariantCount = 2;
constexpr int32_t kBeaterFramesPerVariant = 4;
constexpr int32_t kBeaterHitPoints = 1;
constexpr int32_t kBeaterPhases = 3;
constexpr int32_t kBeaterFacings = 8;
constexpr float kBeaterSpeed = 8.0f;

bool AtRest(const Sprite& sprite) {
  return sprite.vx == 0.0f && sprite.vy == 0.0f;
}

// Frame 0: at rest the mixer may begin the throw; otherwise it walks or spins, and
// a parked mixer taunts as it spins. The rare maximum draw keeps frame 0.
int32_t RestStep(Game& game, const Sprite& mixer) {
  if (AtRest(mixer) && game.random.Scaled(kRestOdds) == 0) return kThrowStartFrame;
  switch (game.random.Scaled(2)) {
    case 0: return kWalkStartFrame;
    case 1:
      if (mixer.state == kMixerParked) PlaySpriteSfx(game, mixer, SND_MixerTaunt);
      return kTauntStartFrame;
    default: return mixer.frame;
  }
}

void ThrowBeaters(Game& game, const Sprite& mixer) {
  float x = mixer.x;
  float y = mixer.y;
  for (int32_t variant = 0; variant < kBeaterVariantCount; ++variant) {
    SpawnBeater(game, x + kBeaterThrows[variant].dx, y + kBeaterThrows[variant].dy, variant);
  }
}

// The frame after the mixer's current one.
int32_t NextMixerFrame(Game& game, const Sprite& mixer) {
  int32_t frame = mixer.frame;
  if (frame < 0 || frame >= kMixerFrameCount) return 0;
  const ScriptRow& row = kMixerScript[frame];
  switch (row.step) {
    case ScriptStep::Advance: return frame + 1;
    case ScriptStep::Jump: return row.targets[0];
    case ScriptStep::Choose: {
      int32_t pick = game.random.Scaled(row.choiceCount);
      return pick < row.choiceCount ? row.targets[pick] : frame;
    }
    case ScriptStep::Rest: return RestStep(game, mixer);
    case ScriptStep::Throw: ThrowBeaters(game, mixer); return row.targets[0];
  }
  return frame;
}

// Every ticksPerFrame ticks the mixer steers: toward the ship while far, parked
// (at rest) once within 375 units.
void SteerMixer(Game& game, Sprite& sprite) {
  if (!AnimationStepDue(sprite)) return;
  Vec2 toShip{0.0f, 0.0f};
  float distance = DistanceToCamera(game, sprite, &toShip);
  if (distance <= 0.0f) return;
  if (distance >= game.view.viewRadius * kMixerParkFractionOfView) {
    sprite.vx = toShip.x * kMixerApproachSpeed;
    sprite.vy = toShip.y * kMixerApproachSpeed;
    sprite.state = kMixerApproaching;
  } else {
    sprite.vx = sprite.vy = 0.0f;
    sprite.state = kMixerParked;
  }
}

}  // namespace

void LaunchMixer(Game& game, Sprite& sprite) {
  LaunchEnemy(game, sprite);
  sprite.ticksPerFrame =
      game.player.level <= kEarlyLevelMax ? kMixerEarlyTicksPerFrame : kMixerLateTicksPerFrame;
}

// Steers now and then, but runs its frame script every tick.
void MoveMixer(Game& game, Sprite& sprite) {
  MoveAndWrap(game, sprite);
  SteerMixer(game, sprite);
  SetFrame(sprite, NextMixerFrame(game, sprite));
}

// One beater, flying off down (variant 0) or down-left (variant 1); a single shot
// destroys it. Null when the pool is full or the variant is unknown.
Sprite* SpawnBeater(Game& game, float x, float y, int32_t variant) {
  if (variant < 0 || variant >= kBeaterVariantCount) return nullptr;
  Sprite* beater = SpawnSprite(game, Beater, x, y, 0.0f, 0.0f, 0);
  if (beater == nullptr) return nullptr;
  beater->hitPoints = kBeaterHitPoints;
  beater->frame = kBeaterFramesPerVariant * variant;
  beater->vx = kBeaterVariants[variant].vx;
  beater->vy = kBeaterVariants[variant].vy;
  return beater;
}

// Homes on the ship every few ticks; its picture turns toward its flight one facing
// at a time while the whisks spin through their three phases.
void MoveBeater(Game& game, Sprite& sprite) {
  MoveAndWrap(game, sprite);
  if (AnimationStepDue(sprite)) {
    Vec2 toShip{0.0f, 0.0f};
    if (DistanceToCamera(game, sprite, &toShip) > 0.0f) {
      sprite.vx = toShip.x * kBeaterSpeed;
      sprite.vy = toShip.y * kBeaterSpeed;
    }
  }
  int32_t facing = sprite.frame / kBeaterPhases;
  int32_t phase = sprite.frame % kBeaterPhases;
  int32_t target = Facing8(Vec2{sprite.vx, sprite.vy});
  facing = TurnFacingToward(facing, target, kBeaterFacings);
  phase = (phase + 1) % kBeaterPhases;
  SetFrame(sprite, kBeaterPhases * facing + phase);
}
