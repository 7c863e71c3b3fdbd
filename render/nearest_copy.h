#pragma once
// Where a world position is drawn: the copy of it nearest the camera across the wrap.

#include <cmath>

// The copy of coordinate p nearest the camera coordinate c on an axis of the given
// size. The offset is truncated toward zero first (as a float, so no value can
// overflow an integer), so an offset of exactly minus the half size stays put.
inline float NearestCopy(float p, float c, float halfSize, float size) {
  float offset = std::trunc(p - c);
  if (offset < -halfSize) return p + size;
  if (offset > halfSize) return p - size;
  return p;
}
