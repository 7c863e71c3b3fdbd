// The sparks, drawn straight from their interleaved array, or between ticks from a copy
// moved back along their velocities.

#include "render/spark_drawing.h"

#include <GL/gl.h>

#include "effects/sparks.h"
#include "game/game.h"
#include "render/motion_blend.h"

namespace {

// The sparks as smooth motion draws them, filled burst by burst while a frame is drawn.
Spark blendedSparks[kSparkCapacity];

// The burst's sparks as they are drawn: where the last tick left them, or, between
// ticks, back along their velocities by the part of the tick still to come. A burst
// no tick has moved yet is drawn where it was made.
const Spark* DrawnSparks(const SparkField& field, const SparkBurst& burst, float fraction) {
  const Spark* sparks = field.Sparks();
  const SparkMotion* sparkMotion = field.Motions();
  if (fraction >= 1.0f || burst.stepped == 0) return &sparks[burst.first];
  float back = 1.0f - fraction;
  for (int32_t i = burst.first; i < burst.first + burst.count; ++i) {
    Spark& drawn = blendedSparks[i];
    drawn = sparks[i];
    drawn.x -= back * sparkMotion[i].vx;
    drawn.y -= back * sparkMotion[i].vy;
  }
  return &blendedSparks[burst.first];
}

}  // namespace

void DrawSparks(const Game& game) {
  if (game.effects.sparks.Count() == 0) return;
  const SparkField& field = game.effects.sparks;
  float fraction = TickFraction(game);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_POINT_SMOOTH);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (int32_t b = 0; b < field.BurstCount(); ++b) {
    const SparkBurst& burst = field.Bursts()[b];
    if (!burst.active) continue;
    if (burst.first < 0 || burst.count <= 0 || burst.first + burst.count > kSparkCapacity) continue;
    glPointSize(burst.pointSize);
    glInterleavedArrays(GL_C4UB_V2F, 0, DrawnSparks(field, burst, fraction));
    glDrawArrays(GL_POINTS, 0, burst.count);
  }
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
}
