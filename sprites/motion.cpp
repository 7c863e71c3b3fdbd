// Motion in the wrapping world: straight moves with the wrap, frame animation,
// distances across the wrap, compass sectors, facing turns and random headings.

#include "sprites/motion.h"

#include <cmath>

#include "game/game.h"
#include "game/random.h"
#include "sprites/behaviours.h"

namespace {

// The distance reported for two points at the same place, so callers may divide.
constexpr float kCoincidentDistance = 0.001f;

// The 28 off-axis headings: seven between each pair of axis headings.
constexpr int32_t kOffAxisHeadingCount = 28;
constexpr int32_t kOffAxisPerQuadrant = 7;

// The one wrap rule: strictly beyond a half size moves by one whole size.
float Wrapped(float value, float half, float size) {
  if (value < -half) return value + size;
  if (value > half) return value - size;
  return value;
}

}  // namespace

void MoveAndWrap(const Game& game, Sprite& sprite) {
  sprite.x = Wrapped(sprite.x + sprite.vx, game.view.worldHalfWidth, game.view.worldWidth);
  sprite.y = Wrapped(sprite.y + sprite.vy, game.view.worldHalfHeight, game.view.worldHeight);
}

bool AnimationStepDue(Sprite& sprite) {
  sprite.tickCounter += 1;
  if (sprite.tickCounter < sprite.ticksPerFrame) return false;
  sprite.tickCounter = 0;
  return true;
}

// Steps to the next frame every ticksPerFrame ticks.
void Animate(Sprite& sprite) {
  if (!AnimationStepDue(sprite)) return;
  if (sprite.spriteClass == nullptr) return;
  int32_t frameCount = sprite.spriteClass->frameCount;
  if (frameCount != 0) SetFrame(sprite, (sprite.frame + 1) % frameCount);
}

int32_t WrapHeading(int32_t heading) {
  int32_t h = heading % kDirectionCount;
  return h < 0 ? h + kDirectionCount : h;
}

Vec2 HeadingVelocity(const Game& game, int32_t heading, float speed) {
  const Direction& direction = game.view.directionTable[WrapHeading(heading)];
  return Vec2{direction.sin * speed, direction.cos * speed};
}

void SetHeadingVelocity(const Game& game, Sprite& sprite, int32_t heading, float speed) {
  Vec2 velocity = HeadingVelocity(game, heading, speed);
  sprite.vx = velocity.x;
  sprite.vy = velocity.y;
}

// The move of the plain drifters, and every attract sprite's tick.
void MoveAndAnimate(Game& game, Sprite& sprite) {
  MoveAndWrap(game, sprite);
  Animate(sprite);
}

// Shortest offset from q to p across the wrap; returns its length (never 0).
float WrappedOffset(const Game& game, Vec2 p, Vec2 q, Vec2* outUnit, Vec2* outDelta) {
  float dx = Wrapped(p.x - q.x, game.view.worldHalfWidth, game.view.worldWidth);
  float dy = Wrapped(p.y - q.y, game.view.worldHalfHeight, game.view.worldHeight);
  float squared = dx * dx + dy * dy;
  float distance = squared == 0.0f ? kCoincidentDistance : std::sqrt(squared);
  if (outUnit != nullptr) *outUnit = Vec2{dx / distance, dy / distance};
  if (outDelta != nullptr) *outDelta = Vec2{dx, dy};
  return distance;
}

// Distance from the sprite to the camera point; the unit vector points toward it.
float DistanceToCamera(const Game& game, const Sprite& sprite, Vec2* outUnit) {
  return WrappedOffset(game, Vec2{game.view.cameraX, game.view.cameraY}, Vec2{sprite.x, sprite.y},
                       outUnit, nullptr);
}

bool CirclesTouch(const Game& game, const Sprite& a, const Sprite& b) {
  float distance = WrappedOffset(game, Vec2{a.x, a.y}, Vec2{b.x, b.y}, nullptr, nullptr);
  return distance < a.hitScale * a.halfSize + b.hitScale * b.halfSize;
}

// Within a quadrant the sector boundaries lie at the slopes 1:2, 1:1 and 2:1.
int32_t Sector16(Vec2 v) {
  // Truncated toward zero as a float first, so huge components cannot overflow.
  double ax = std::fabs(std::trunc(static_cast<double>(v.x)));
  double ay = std::fabs(std::trunc(static_cast<double>(v.y)));
  int32_t sector;
  if (ax > ay) {
    sector = ax > 2.0 * ay ? 3 : 2;
  } else {
    sector = 2.0 * ax > ay ? 1 : 0;
  }
  if (v.y < 0.0f) sector = 7 - sector;
  if (v.x < 0.0f) sector = 15 - sector;
  return sector;
}

// The beater's facings: exactly up is 4, right 5, down 7, left 2.
int32_t Facing8(Vec2 v) {
  constexpr int32_t kFacingCount = 8;
  constexpr int32_t kFacingOfSectorZero = 4;
  return (Sector16(v) / 2 + kFacingOfSectorZero) % kFacingCount;
}

// One step the shorter way round; at exactly half a turn it turns without
// crossing the ring's seam.
int32_t TurnFacingToward(int32_t facing, int32_t target, int32_t ringSize) {
  if (ringSize <= 0) return facing;
  int32_t d = facing - target;
  int32_t half = ringSize / 2;
  if (d > 0) {
    facing += d <= half ? -1 : 1;
  } else if (d < 0) {
    facing += d >= -half ? 1 : -1;
  }
  if (facing < 0) facing += ringSize;
  if (facing >= ringSize) facing -= ringSize;
  return facing;
}

// Uniform over the headings 1..7, 9..15, 17..23 and 25..31.
int32_t RandomOffAxisHeading(RandomSource& random) {
  int32_t t = random.Scaled(kOffAxisHeadingCount);
  if (t == kOffAxisHeadingCount) t = kOffAxisHeadingCount - 1;
  return t + t / kOffAxisPerQuadrant + 1;
}
