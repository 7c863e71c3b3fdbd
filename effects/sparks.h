#pragma once
// Point sparks: two parallel arrays of 10000 entries and 64 burst records, all
// program-wide. The Game's sparkCount and burstCount say how much is in use.

#include <cstdint>

constexpr int kSparkCapacity = 10000;
constexpr int kBurstCapacity = 64;

// Drawable half, handed to GL as interleaved GL_C4UB_V2F.
struct Spark {
  uint8_t red, green, blue, alpha;
  float x, y;
};
static_assert(sizeof(Spark) == 12, "sparks are drawn straight from this layout");

struct SparkMotion {
  float alpha;
  float vx, vy;
};

struct SparkBurst {
  int32_t first;
  int32_t count;
  float fade;
  float pointSize;
  int32_t life;
  uint8_t active;
  uint8_t stepped;  // 1 once a tick has moved it: its sparks came from one velocity back
};

extern Spark sparks[kSparkCapacity];
extern SparkMotion sparkMotion[kSparkCapacity];
extern SparkBurst sparkBursts[kBurstCapacity];
extern bool burstOpen;

// No burst in use or open.
void ResetSparkRecords();
