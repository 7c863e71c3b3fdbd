// The drifting small enemies: faces that rock, small faces that spin, teacups that
// start on a random frame, and the count of drifters the director keeps.

#include <cmath>

#include "game/game.h"
#include "game/random.h"
#include "sprites/behaviours.h"
#include "sprites/motion.h"

namespace {

constexpr float kFaceStartTiltDegrees = 10.0f;
constexpr float kFaceRockDegrees = 30.0f;
constexpr int32_t kFullTurnDegrees = 360;
constexpr float kSpinStepDegrees = 20.0f;

// Counts one tick of the sprite's animation period; true when the period is up.
bool AnimationStepDue(Sprite& sprite) {
  sprite.tickCounter += 1;
  if (sprite.tickCounter < sprite.ticksPerFrame) return false;
  sprite.tickCounter = 0;
  return true;
}

}  // namespace

// A face leans a little until it first rocks.
void LaunchFace(Sprite& sprite) { sprite.angle = kFaceStartTiltDegrees; }

// Every face rocks in step with the game clock: the clock in seconds as radians.
void MoveRocking(Sprite& sprite) {
  MoveAndWrap(sprite);
  if (!AnimationStepDue(sprite)) return;
  sprite.angle = kFaceRockDegrees * std::sin(theGame->now);
}

void LaunchRandomAngle(Sprite& sprite) {
  sprite.angle = static_cast<float>(RandomScaled(kFullTurnDegrees));
}

void MoveSpinning(Sprite& sprite) {
  MoveAndWrap(sprite);
  if (!AnimationStepDue(sprite)) return;
  sprite.angle += kSpinStepDegrees;
  if (sprite.angle > static_cast<float>(kFullTurnDegrees)) {
    sprite.angle -= static_cast<float>(kFullTurnDegrees);
  }
}

// The class assignment shows the frame picked here.
void LaunchRandomFrame(Sprite& sprite) {
  sprite.frame = RandomScaled(sprite.spriteClass->frameCount);
}

void KillDrifter(Sprite& sprite) {
  (void)sprite;
  theGame->drifterCount -= 1;
}
