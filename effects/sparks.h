#pragma once
// Point sparks: two parallel arrays of 10000 entries and 64 burst records, a part of the
// Game (its effects). Only the bursts' own operations change them; drawing reads them.

#include <cstdint>

class Game;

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

// The sparks in use count from index 0 (a high-water mark: entries of dead bursts below
// it are reused only once everything above them has died); so do the bursts.
class SparkField {
 public:
  int32_t Count() const { return count; }
  int32_t BurstCount() const { return burstCount; }
  // The whole arrays, in index order (drawing hands a burst's range to GL as it is).
  const Spark* Sparks() const { return sparks; }
  const SparkMotion* Motions() const { return motions; }
  const SparkBurst* Bursts() const { return bursts; }

  // Opens a burst that takes every spark added until EndBurst; with every burst record
  // in use none opens (the sparks added still take slots, belonging to no burst).
  void BeginBurst(float pointSize, float fade, int32_t lifeTicks);
  // Appended at the end of the used range; at capacity the spark is dropped.
  void Add(float x, float y, float vx, float vy, const uint8_t* color);
  // Closes the open burst; a burst that received no spark is dropped.
  void EndBurst();
  // One tick: each live burst fades, moves and keeps to the copy nearest the camera;
  // expired bursts go.
  void Update(const Game& game);
  // Every spark and burst gone at once (a new game, the attract screen).
  void Clear();
  // The counts as a script's `set` gives them, within the capacities.
  void SetCount(int32_t sparksInUse);
  void SetBurstCount(int32_t burstsInUse);

 private:
  void CompactBursts();

  Spark sparks[kSparkCapacity] = {};
  SparkMotion motions[kSparkCapacity] = {};
  SparkBurst bursts[kBurstCapacity] = {};
  int32_t count = 0;       // sparks in use
  int32_t burstCount = 0;  // burst records in use
  bool burstOpen = false;  // a burst has begun and not yet ended
};
