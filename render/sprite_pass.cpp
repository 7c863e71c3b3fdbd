// The world's sprites drawn as one pass: culled, then batched by sheet wherever the
// order of drawing cannot show.

#include "render/sprite_pass.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "game/game.h"
#include "render/graphics.h"
#include "render/motion_blend.h"

namespace {

constexpr int kPassCapacity = kPoolSize;
constexpr int kQuadVertices = 4;
constexpr int kIndexBits = 10;  // the queue index below the order key
static_assert(kPassCapacity <= (1 << kIndexBits), "the queue index must fit its bits");
constexpr float kSquareDiagonal = 1.41421356f;  // a turned square's reach per half-edge
// World units added round every square before it is culled or tested for overlap, so
// that rounding never drops a pixel or misses one shared.
constexpr float kSafetyMargin = 1.0f;

struct QueuedSprite {
  float x, y;    // the drawn centre
  float extent;  // half the edge of the upright box round the turned square
  int32_t sheet;
  int32_t layer;  // batches are drawn by layer, then by sheet
};

struct SpriteVertex {
  float u, v;
  float red, green, blue, alpha;
  float x, y;
};

// The view of the pass.
struct PassView {
  Vec2 camera;
  float rollCos, rollSin;
  float halfWidth, halfHeight;
};

PassView view;
QueuedSprite queued[kPassCapacity];
SpriteVertex queuedVertices[kPassCapacity * kQuadVertices];
SpriteVertex orderedVertices[kPassCapacity * kQuadVertices];
uint32_t drawOrder[kPassCapacity];  // (layer, sheet) above the queue index
int32_t queuedCount = 0;

bool Drawable(const Sprite& sprite) {
  return sprite.visible && sprite.spriteClass != nullptr && sprite.spriteClass->frameCount != 0;
}

// Whether the square of half-edge reach round the drawn centre can reach the window.
bool InView(Vec2 drawn, float reach) {
  float dx = drawn.x - view.camera.x;
  float dy = drawn.y - view.camera.y;
  float vx = view.rollCos * dx - view.rollSin * dy;
  float vy = view.rollSin * dx + view.rollCos * dy;
  return std::fabs(vx) <= view.halfWidth + reach && std::fabs(vy) <= view.halfHeight + reach;
}

// The first layer the sprite may be drawn in: after every sprite queued before it whose
// box meets its own, and after the layer of any such sprite of a sheet drawn later in a
// layer than its own.
int32_t LayerFor(const QueuedSprite& sprite, int32_t index) {
  int32_t layer = 0;
  for (int32_t j = 0; j < index; ++j) {
    const QueuedSprite& earlier = queued[j];
    float reach = sprite.extent + earlier.extent;
    if (std::fabs(sprite.x - earlier.x) >= reach || std::fabs(sprite.y - earlier.y) >= reach) {
      continue;
    }
    int32_t after = earlier.layer + (earlier.sheet > sprite.sheet ? 1 : 0);
    layer = std::max(layer, after);
  }
  return layer;
}

// The four corners of the table's quad, counter-clockwise from the lower left, turned
// by the sprite's angle about the drawn centre.
void EmitQuad(const Sprite& s, Vec2 drawn, float alpha, SpriteVertex* out) {
  float turn = static_cast<float>(s.angle * kRadiansPerDegree);
  float c = std::cos(turn), sn = std::sin(turn);
  float r = s.halfSize;
  const float corners[kQuadVertices][2] = {{-r, -r}, {r, -r}, {r, r}, {-r, r}};
  const float texCoords[kQuadVertices][2] = {{s.texU, s.texV + s.texVSpan},
                                             {s.texU + s.texUSpan, s.texV + s.texVSpan},
                                             {s.texU + s.texUSpan, s.texV},
                                             {s.texU, s.texV}};
  for (int k = 0; k < kQuadVertices; ++k) {
    SpriteVertex& v = out[k];
    v.u = texCoords[k][0];
    v.v = texCoords[k][1];
    v.red = s.red;
    v.green = s.green;
    v.blue = s.blue;
    v.alpha = alpha;
    v.x = drawn.x + (c * corners[k][0] - sn * corners[k][1]);
    v.y = drawn.y + (sn * corners[k][0] + c * corners[k][1]);
  }
}

// Puts the queue in drawing order: by layer, then sheet, then the order it was queued.
void OrderQueue() {
  for (int32_t i = 0; i < queuedCount; ++i) {
    // Every sheet out of the table binds no texture, so they may share a batch.
    auto sheet = static_cast<uint32_t>(std::clamp(queued[i].sheet, 0, kTextureCount - 1));
    uint32_t key = static_cast<uint32_t>(queued[i].layer) * kTextureCount + sheet;
    drawOrder[i] = (key << kIndexBits) | static_cast<uint32_t>(i);
  }
  std::sort(drawOrder, drawOrder + queuedCount);
  for (int32_t i = 0; i < queuedCount; ++i) {
    uint32_t from = drawOrder[i] & ((1u << kIndexBits) - 1);
    std::memcpy(&orderedVertices[i * kQuadVertices], &queuedVertices[from * kQuadVertices],
                sizeof(SpriteVertex) * kQuadVertices);
  }
}

void BeginSpriteState() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  constexpr GLsizei stride = sizeof(SpriteVertex);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, stride, &orderedVertices[0].u);
  glColorPointer(4, GL_FLOAT, stride, &orderedVertices[0].red);
  glVertexPointer(2, GL_FLOAT, stride, &orderedVertices[0].x);
}

void EndSpriteState() {
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
}

void DrawQueue() {
  if (queuedCount == 0) return;
  OrderQueue();
  BeginSpriteState();
  int32_t start = 0;
  while (start < queuedCount) {
    uint32_t key = drawOrder[start] >> kIndexBits;
    int32_t end = start + 1;
    while (end < queuedCount && (drawOrder[end] >> kIndexBits) == key) ++end;
    int32_t sheet = queued[drawOrder[start] & ((1u << kIndexBits) - 1)].sheet;
    glBindTexture(GL_TEXTURE_2D, SheetGlName(sheet));
    glDrawArrays(GL_QUADS, start * kQuadVertices, (end - start) * kQuadVertices);
    start = end;
  }
  EndSpriteState();
  queuedCount = 0;
}

}  // namespace

void BeginSpritePass(const Game& game) {
  queuedCount = 0;
  auto roll = static_cast<float>(game.view.roll * kRadiansPerDegree);
  view = {DrawnCamera(game), std::cos(roll), std::sin(roll), game.view.viewHalfWidth,
          game.view.viewHalfHeight};
}

void QueueSprite(const Game& game, const Sprite& sprite) {
  if (!Drawable(sprite)) return;
  Vec2 drawn = DrawnSpritePosition(game, sprite);
  float r = std::fabs(sprite.halfSize);
  if (!InView(drawn, r * kSquareDiagonal + kSafetyMargin)) return;
  if (queuedCount == kPassCapacity) DrawQueue();

  float turn = static_cast<float>(sprite.angle * kRadiansPerDegree);
  float extent = r * (std::fabs(std::cos(turn)) + std::fabs(std::sin(turn))) + kSafetyMargin;
  QueuedSprite& q = queued[queuedCount];
  q = {drawn.x, drawn.y, extent, sprite.spriteClass->sheet, 0};
  q.layer = LayerFor(q, queuedCount);
  float alpha = game.view.fade == 1.0f ? sprite.alpha : sprite.alpha * game.view.fade;
  EmitQuad(sprite, drawn, alpha, &queuedVertices[queuedCount * kQuadVertices]);
  queuedCount += 1;
}

void QueueNotedSprite(const Game& game, const Sprite& sprite, LayoutKind kind, const char* label) {
  int32_t before = queuedCount;
  QueueSprite(game, sprite);
  // A full queue is drawn and emptied before the sprite joins it.
  bool joined = queuedCount == before + 1 || (before == kPassCapacity && queuedCount == 1);
  if (!LayoutLogKept() || !joined) return;
  const SpriteVertex* corners = &queuedVertices[(queuedCount - 1) * kQuadVertices];
  float points[kQuadVertices][3];
  for (int k = 0; k < kQuadVertices; ++k) {
    points[k][0] = corners[k].x;
    points[k][1] = corners[k].y;
    points[k][2] = 0.0f;
  }
  NoteLayoutPoints(kind, label, points, kQuadVertices);
}

void EndSpritePass(const Game&) {
  DrawQueue();
}
