// Point sparks in bursts: made by the pixel shatter, moved and faded once a tick and
// wrapped toward the camera. The play frame draws them straight from their array
// (render/spark_drawing.cpp).

#include "effects/sparks.h"

#include "game/game.h"
#include "sprites/motion.h"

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

int32_t Within(int32_t value, int32_t capacity) {
  if (value < 0) return 0;
  return value > capacity ? capacity : value;
}

}  // namespace

void SparkField::BeginBurst(float pointSize, float fade, int32_t lifeTicks) {
  if (burstCount < 0 || burstCount >= kBurstCapacity) return;
  burstOpen = true;
  SparkBurst& burst = bursts[burstCount];
  burst.first = count;
  burst.count = 0;
  burst.fade = fade;
  burst.pointSize = pointSize;
  burst.life = lifeTicks;
  burst.active = 0;
  burst.stepped = 0;
}

void SparkField::Add(float x, float y, float vx, float vy, const uint8_t* color) {
  if (count < 0 || count >= kSparkCapacity) return;
  Spark& spark = sparks[count];
  spark.red = color[0];
  spark.green = color[1];
  spark.blue = color[2];
  spark.alpha = color[3];
  spark.x = x;
  spark.y = y;
  SparkMotion& motion = motions[count];
  motion.alpha = static_cast<float>(color[3]) * kInverseByte;
  motion.vx = vx;
  motion.vy = vy;
  count += 1;
}

void SparkField::EndBurst() {
  if (!burstOpen) return;
  burstOpen = false;
  if (burstCount < 0 || burstCount >= kBurstCapacity) return;
  SparkBurst& burst = bursts[burstCount];
  burst.count = count - burst.first;
  if (burst.count <= 0) return;
  burst.active = 1;
  burstCount += 1;
}

// Each live burst fades by its factor, and over its last five ticks down to nothing; a
// burst made with life L is moved L times and removed on tick L + 1.
void SparkField::Update(const Game& game) {
  const View& view = game.view;
  bool expired = false;
  for (int32_t b = 0; b < burstCount; ++b) {
    SparkBurst& burst = bursts[b];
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
    for (int32_t i = burst.first; i < burst.first + burst.count; ++i) {
      Spark& spark = sparks[i];
      SparkMotion& motion = motions[i];
      motion.alpha *= mult;
      spark.alpha = AlphaByte(motion.alpha);
      spark.x += motion.vx;
      spark.y += motion.vy;
      spark.x = NearestCopy(spark.x, view.cameraX, view.worldHalfWidth, view.worldWidth);
      spark.y = NearestCopy(spark.y, view.cameraY, view.worldHalfHeight, view.worldHeight);
    }
    burst.stepped = 1;
  }
  if (expired) CompactBursts();
}

// Drops the expired bursts, keeping the order, and cuts the used spark range back to
// the end of the last live one. Sparks themselves never move.
void SparkField::CompactBursts() {
  int32_t kept = 0;
  int32_t end = 0;
  for (int32_t i = 0; i < burstCount; ++i) {
    if (!bursts[i].active) continue;
    bursts[kept] = bursts[i];
    int32_t burstEnd = bursts[kept].first + bursts[kept].count;
    if (burstEnd > end) end = burstEnd;
    kept += 1;
  }
  count = end;
  burstCount = kept;
}

void SparkField::Clear() {
  count = 0;
  burstCount = 0;
}

void SparkField::SetCount(int32_t sparksInUse) {
  count = Within(sparksInUse, kSparkCapacity);
}

void SparkField::SetBurstCount(int32_t burstsInUse) {
  burstCount = Within(burstsInUse, kBurstCapacity);
}

void BeginSparkBurst(Game& game, float pointSize, float fade, int32_t lifeTicks) {
  game.effects.sparks.BeginBurst(pointSize, fade, lifeTicks);
}

void AddSpark(Game& game, float x, float y, float vx, float vy, const uint8_t* color) {
  game.effects.sparks.Add(x, y, vx, vy, color);
}

void EndSparkBurst(Game& game) {
  game.effects.sparks.EndBurst();
}

void UpdateSparks(Game& game) {
  game.effects.sparks.Update(game);
}
