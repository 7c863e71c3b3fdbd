#pragma once
// Motion in the wrapping world: straight moves, animation, headings and turning, and
// where a position is seen from the camera.

#include <cmath>
#include <cstdint>

#include "sprites/sprite.h"

class Game;
class RandomSource;

struct Vec2 {
  float x, y;
};

// One tick of straight motion with the world wrap.
void MoveAndWrap(const Game& game, Sprite& sprite);
// Counts one tick of the sprite's animation period; true (and the count starts
// again) when the period is up.
bool AnimationStepDue(Sprite& sprite);
// One tick of frame animation: the next frame once the period is up.
void Animate(Sprite& sprite);
// The velocity of speed units per tick along a heading (taken into 0..31).
Vec2 HeadingVelocity(const Game& game, int32_t heading, float speed);
void SetHeadingVelocity(const Game& game, Sprite& sprite, int32_t heading, float speed);
// A heading brought back into 0..31.
int32_t WrapHeading(int32_t heading);
// The contact test: wrapped centre distance below the sum of the contact radii.
bool CirclesTouch(const Game& game, const Sprite& a, const Sprite& b);
// Coarse compass sector 0..15 of a direction, clockwise from up.
int32_t Sector16(Vec2 v);
// Facing 0..7 of the beater's frames.
int32_t Facing8(Vec2 v);
// One step of facing toward target, the shorter way round a ring of ringSize.
int32_t TurnFacingToward(int32_t facing, int32_t target, int32_t ringSize);
// A random heading never exactly along an axis.
int32_t RandomOffAxisHeading(RandomSource& random);

// The copy of coordinate p nearest the camera coordinate c on an axis of the given
// size: where a world position is drawn, and where sparks and floating texts keep
// themselves. The offset is truncated toward zero first (as a float, so no value can
// overflow an integer), so an offset of exactly minus the half size stays put.
inline float NearestCopy(float p, float c, float halfSize, float size) {
  float offset = std::trunc(p - c);
  if (offset < -halfSize) return p + size;
  if (offset > halfSize) return p - size;
  return p;
}
