#pragma once
// Motion in the wrapping world: straight moves, animation, headings and turning.

#include <cstdint>

#include "sprites/sprite.h"

struct Vec2 {
  float x, y;
};

// One tick of straight motion with the world wrap.
void MoveAndWrap(Sprite& sprite);
// One tick of frame animation.
void Animate(Sprite& sprite);
// The contact test: wrapped centre distance below the sum of the contact radii.
bool CirclesTouch(const Sprite& a, const Sprite& b);
// Coarse compass sector 0..15 of a direction, clockwise from up.
int32_t Sector16(Vec2 v);
// Facing 0..7 of the beater's frames.
int32_t Facing8(Vec2 v);
// One step of facing toward target, the shorter way round a ring of ringSize.
int32_t TurnFacingToward(int32_t facing, int32_t target, int32_t ringSize);
// A random heading never exactly along an axis.
int32_t RandomOffAxisHeading();
