// The sparks, drawn straight from their interleaved array.

#include "render/spark_drawing.h"

#include <GL/gl.h>

#include "effects/sparks.h"
#include "game/game.h"

void DrawSparks(const Game& game) {
  if (game.sparkCount == 0) return;
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_POINT_SMOOTH);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (int32_t b = 0; b < game.burstCount; ++b) {
    const SparkBurst& burst = sparkBursts[b];
    if (!burst.active) continue;
    glPointSize(burst.pointSize);
    glInterleavedArrays(GL_C4UB_V2F, 0, &sparks[burst.first]);
    glDrawArrays(GL_POINTS, 0, burst.count);
  }
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
}
