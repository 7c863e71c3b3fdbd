// Point sparks in bursts: made by the pixel shatter, moved and faded once a tick and
// wrapped toward the camera. The play frame draws them straight from their array
// (render/spark_drawing.cpp).

#include "effects/sparks.h"

#include "game/game.h"
#include "sprites/motion.h"

Spark sparks[kSparkCapacity];
SparkMotion sparkMotion[kSparkCapacity];
SparkBurst sparkBursts[kBurstCapacity];
bool burstOpen = false;

namespace {

constexpr float kInverseByte = 0.003921569f;  // 1 / 255
constexpr float kByteScale = 255.0f;
constexpr int32_t kFadeRampTicks = 5;  // the last ticks of a burst fade it to nothing
constexpr float kFadeRampStep = 0.2f;

uint8_t AlphaByte(float alpha) {
  if (!(alpha > 0.0f)) return 0;
  if (alpha >= 1.0f) return 255;
  return static_cast<uint8_t>(alpha * kByteScale);
}

void MoveBurst(Game& game, const SparkBurst& burst, float mult) {
  for (int32_t i = burst.first; i < burst.first + burst.count; ++i) {
    Spark& spark = sparks[i];
    SparkMotion& motion = sparkMotion[i];
    motion.alpha *= mult;
    spark.alpha = AlphaByte(motion.alpha);
    spark.x += motion.vx;
    spark.y += motion.vy;
    spark.x = NearestCopy(spark.x, game.cameraX, game.worldHalfWidth, game.worldWidth);
    spark.y = NearestCopy(spark.y, game.cameraY, game.worldHalfHeight, game.worldHeight);
  }
}

// Drops the expired bursts, keeping the order, and cuts the used spark range back to
// the end of the last live one. Sparks themselves never move.
void CompactBursts(Game& game) {
  int32_t kept = 0;
  int32_t end = 0;
  for (int32_t i = 0; i < game.burstCount; ++i) {
    if (!sparkBursts[i].active) continue;
    sparkBursts[kept] = sparkBursts[i];
    int32_t burstEnd = sparkBursts[kept].first + sparkBursts[kept].count;
    if (burstEnd > end) end = burstEnd;
    kept += 1;
  }
  game.sparkCount = end;
  game.burstCount = kept;
}

}  // namespace

void ResetSparkRecords() {
  for (SparkBurst& burst : sparkBursts) burst = SparkBurst{};
  burstOpen = false;
}

void Game::BeginSparkBurst(float pointSize, float burstFade, int32_t lifeTicks) {
  if (burstCount < 0 || burstCount >= kBurstCapacity) return;
  burstOpen = true;
  SparkBurst& burst = sparkBursts[burstCount];
  burst.first = sparkCount;
  burst.count = 0;
  burst.fade = burstFade;
  burst.pointSize = pointSize;
  burst.life = lifeTicks;
  burst.active = 0;
  burst.stepped = 0;
}

// Appended at the end of the used range; at capacity the spark is dropped.
void Game::AddSpark(float x, float y, float vx, float vy, const uint8_t* color) {
  if (sparkCount < 0 || sparkCount >= kSparkCapacity) return;
  Spark& spark = sparks[sparkCount];
  spark.red = color[0];
  spark.green = color[1];
  spark.blue = color[2];
  spark.alpha = color[3];
  spark.x = x;
  spark.y = y;
  SparkMotion& motion = sparkMotion[sparkCount];
  motion.alpha = static_cast<float>(color[3]) * kInverseByte;
  motion.vx = vx;
  motion.vy = vy;
  sparkCount += 1;
}

// A burst that received no spark is dropped.
void Game::EndSparkBurst() {
  if (!burstOpen) return;
  burstOpen = false;
  if (burstCount < 0 || burstCount >= kBurstCapacity) return;
  SparkBurst& burst = sparkBursts[burstCount];
  burst.count = sparkCount - burst.first;
  if (burst.count <= 0) return;
  burst.active = 1;
  burstCount += 1;
}

// One tick: each live burst fades by its factor, and over its last five ticks down to
// nothing; a burst made with life L is moved L times and removed on tick L + 1.
void Game::UpdateSparks() {
  bool expired = false;
  for (int32_t b = 0; b < burstCount; ++b) {
    SparkBurst& burst = sparkBursts[b];
    if (!burst.active) continue;
    int32_t remaining = burst.life;
    burst.life -= 1;
    if (remaining <= 0) {
      burst.active = 0;
      expired = true;
      continue;
    }
    int32_t ramp = remaining - 1 < kFadeRampTicks ? remaining - 1 : kFadeRampTicks;
    float mult = static_cast<float>(ramp) * kFadeRampStep * burst.fade;
    MoveBurst(*this, burst, mult);
    burst.stepped = 1;
  }
  if (expired) CompactBursts(*this);
}
