// The drifting small enemies: faces that rock, small faces that spin, teacups that
// start on a random frame, the count of drifters the director keeps, and what a shot
// does to them: the plain ones explode, the faces, asterisks, molecules and cups split
// into fragments.

#include <cmath>

#include "game/game.h"
#include "game/random.h"
#include "game/sounds.h"
#include "game/tuning.h"
#include "sprites/behaviours.h"
#include "sprites/motion.h"

namespace {

constexpr float kFaceStartTiltDegrees = 10.0f;
constexpr float kFaceRockDegrees = 30.0f;
constexpr float kSpinStepDegrees = 20.0f;

constexpr float kSplitShatterPointSize = 1.5f;

// A fragment's speed and animation period, as the director's drifters have them.
constexpr int32_t kFragmentBaseSpeed = 2;
constexpr int32_t kFragmentSpeedSpread = -3;   // a Scaled draw of it adds 0..2 (3 at most)
constexpr int32_t kFragmentPeriodSpread = -2;  // ticksPerFrame 1 or 2 (3 at most)

struct Fragment {
  int32_t classId;
  int32_t headingOffset;
};

constexpr int kMaxFragments = 3;

// How a splitting drifter breaks up, and what it sounds like.
struct SplitRule {
  int32_t fragmentCount;
  Fragment fragments[kMaxFragments];
  SoundId sound;
};

constexpr SplitRule kFaceSplit = {
    3, {{SmallFace, -2}, {SmallFace, 0}, {SmallFace, 2}}, SND_PavOuch};
constexpr SplitRule kAsteriskSplit = {
    2, {{AsteriskBitA, -2}, {AsteriskBitB, 2}, {0, 0}}, SND_BreakRings};
constexpr SplitRule kMoleculeSplit = {
    3, {{RedRing, -2}, {GreenRing, 0}, {BlueRing, 2}}, SND_BreakRings};
constexpr SplitRule kCupSplit = {3, {{Teacup, -2}, {SmallCup, 0}, {Teacup, 2}}, SND_BreakRings};

// The picture a new fragment starts on, by its class's rule.
int32_t FragmentStartFrame(Game& game, Sprite& fragment, const Sprite& parent) {
  switch (fragment.spriteClass->fragmentFrame) {
    case FragmentFrame::FirstAtRandomAngle:
      fragment.angle = static_cast<float>(game.random.Scaled(kFullTurnDegrees));
      return 0;
    case FragmentFrame::Random: return RandomFrameOf(game.random, fragment);
    case FragmentFrame::Parent: break;
  }
  return parent.frame >= fragment.spriteClass->frameCount ? RandomFrameOf(game.random, fragment)
                                                          : parent.frame;
}

}  // namespace

// One fragment flies off along the parent's heading turned by the offset, at a new
// drifter speed, and counts as a drifter.
void SpawnFragment(Game& game, Sprite& parent, int32_t classId, int32_t headingOffset) {
  Sprite* fragment = SpawnSprite(game, classId, parent.x, parent.y, parent.vx, parent.vy, 0);
  if (fragment == nullptr) return;
  int32_t frame = FragmentStartFrame(game, *fragment, parent);
  fragment->timer = parent.timer;
  fragment->heading = WrapHeading(parent.heading + headingOffset);
  int32_t levelSpeed = game.random.Scaled(game.player.level);
  int32_t spreadSpeed = game.random.Scaled(kFragmentSpeedSpread);
  float speed = static_cast<float>(kFragmentBaseSpeed + levelSpeed - spreadSpeed);
  SetHeadingVelocity(game, *fragment, fragment->heading, speed);
  fragment->ticksPerFrame = 1 - game.random.Scaled(kFragmentPeriodSpread);
  fragment->tickCounter = 0;
  SetFrame(*fragment, frame);
  CountIn(game, *fragment);
}

namespace {

// The picture shatters, the fragments fly off, a shot earns the points, the parent
// goes. Rammed by the shielded ship it still splits, for nothing.
void Split(Game& game, Sprite& sprite, bool byShot, const SplitRule& rule) {
  ShatterSprite(game, sprite, kSmallBlastTicks, kSplitShatterPointSize);
  for (int i = 0; i < rule.fragmentCount; ++i) {
    SpawnFragment(game, sprite, rule.fragments[i].classId, rule.fragments[i].headingOffset);
  }
  if (byShot) AwardPoints(game, sprite);
  KillSprite(game, sprite);
  PlaySpriteSfx(game, sprite, rule.sound);
}

}  // namespace

// A face leans a little until it first rocks.
void LaunchFace(Game&, Sprite& sprite) {
  sprite.angle = kFaceStartTiltDegrees;
}

// Every face rocks in step with the game clock: the clock in seconds as radians.
void MoveRocking(Game& game, Sprite& sprite) {
  MoveAndWrap(game, sprite);
  if (!AnimationStepDue(sprite)) return;
  sprite.angle = kFaceRockDegrees * static_cast<float>(std::sin(game.clock.now));
}

void LaunchRandomAngle(Game& game, Sprite& sprite) {
  sprite.angle = static_cast<float>(game.random.Scaled(kFullTurnDegrees));
}

void MoveSpinning(Game& game, Sprite& sprite) {
  MoveAndWrap(game, sprite);
  if (!AnimationStepDue(sprite)) return;
  sprite.angle += kSpinStepDegrees;
  if (sprite.angle > static_cast<float>(kFullTurnDegrees)) {
    sprite.angle -= static_cast<float>(kFullTurnDegrees);
  }
}

// The class assignment shows the frame picked here.
void LaunchRandomFrame(Game& game, Sprite& sprite) {
  sprite.frame = game.random.Scaled(sprite.spriteClass->frameCount);
}

void HitPlain(Game& game, Sprite& sprite, bool byShot) {
  if (byShot) AwardPoints(game, sprite);
  Explode(game, sprite, kSmallBlastTicks, kShatterPointSize);
}

void HitFace(Game& game, Sprite& sprite, bool byShot) {
  Split(game, sprite, byShot, kFaceSplit);
}
void HitAsterisk(Game& game, Sprite& sprite, bool byShot) {
  Split(game, sprite, byShot, kAsteriskSplit);
}
void HitCaffeineMolecule(Game& game, Sprite& sprite, bool byShot) {
  Split(game, sprite, byShot, kMoleculeSplit);
}
void HitCup(Game& game, Sprite& sprite, bool byShot) {
  Split(game, sprite, byShot, kCupSplit);
}
