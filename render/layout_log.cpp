// The boxes a frame drew, projected through the matrices they were drawn with.

#include "render/layout_log.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>

namespace {

// Records where drawing landed on the screen, as labelled pixel boxes in one fixed-size log that
// stays off until KeepLayoutLog turns it on. BeginLayoutLog empties it and captures the frame's
// viewport. Each note then reads the GL matrices and viewport in force, projects its points and
// appends the box round them, so it must be made before the drawing restores its matrices.
constexpr int kMatrixSize = 16;
constexpr int kViewportSize = 4;
constexpr int kCorners = 4;

// Indexed by the enum's value, so the order must match LayoutKind.
constexpr const char* kKindNames[kLayoutKindCount] = {
    "text", "message", "hud", "logo", "sprite", "ship", "world", "reserved",
};

struct LayoutLog {
  bool kept = false;
  LayoutKind textKind = LayoutKind::Text;
  GLint viewport[kViewportSize] = {};  // the frame's, which the boxes are measured in
  LayoutBox boxes[kLayoutLogCapacity] = {};
  int32_t count = 0;
};
LayoutLog layoutLog;

// A point of the current model-view's space in the frame's pixels, y down; false for a
// point behind the eye.
bool Project(const GLdouble* modelview, const GLdouble* projection, const GLint* viewport,
             const float* point, double* outX, double* outY) {
  // GL stores matrices by column, so the element at a row and column k is at k * 4 + row.
  double eye[kCorners] = {};
  double clip[kCorners] = {};
  const double in[kCorners] = {point[0], point[1], point[2], 1.0};
  for (int row = 0; row < kCorners; ++row) {
    for (int k = 0; k < kCorners; ++k) eye[row] += modelview[k * kCorners + row] * in[k];
  }
  for (int row = 0; row < kCorners; ++row) {
    for (int k = 0; k < kCorners; ++k) clip[row] += projection[k * kCorners + row] * eye[k];
  }
  // The divisions below need a positive w. Written as a negation, the test turns away NaN too.
  if (!(clip[3] > 0.0)) return false;
  // The divide by w gives -1..1 across the viewport: 0.5 in an 800-wide viewport at x 0 lands on
  // pixel 600.
  double windowX = viewport[0] + (clip[0] / clip[3] + 1.0) * 0.5 * viewport[2];
  double windowY = viewport[1] + (clip[1] / clip[3] + 1.0) * 0.5 * viewport[3];
  // The viewport drawn through may be a smaller one inside the frame, as the logo's can be, so the
  // result is re-measured from the frame's top-left. In a 600-high frame at y 0, a GL height of
  // 500 becomes 100.
  const GLint* frame = layoutLog.viewport;
  *outX = windowX - frame[0];
  *outY = frame[3] - (windowY - frame[1]);
  return true;
}

}  // namespace

const char* LayoutKindName(LayoutKind kind) {
  auto index = static_cast<int32_t>(kind);
  return index >= 0 && index < kLayoutKindCount ? kKindNames[index] : "?";
}

void KeepLayoutLog(bool keep) {
  layoutLog.kept = keep;
  layoutLog.count = 0;
}

bool LayoutLogKept() {
  return layoutLog.kept;
}

void BeginLayoutLog() {
  if (!layoutLog.kept) return;
  layoutLog.count = 0;
  glGetIntegerv(GL_VIEWPORT, layoutLog.viewport);
}

void NoteLayoutPoints(LayoutKind kind, const char* label, const float (*points)[3], int count) {
  // Once the log is full, further boxes are dropped and the earlier ones stay.
  if (!layoutLog.kept || layoutLog.count == kLayoutLogCapacity || count <= 0) return;
  GLdouble modelview[kMatrixSize];
  GLdouble projection[kMatrixSize];
  GLint viewport[kViewportSize];
  // These queries are invalid between glBegin and glEnd, so a note has to come after glEnd.
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  LayoutBox box = {kind, {}, 0.0f, 0.0f, 0.0f, 0.0f};
  bool any = false;
  for (int i = 0; i < count; ++i) {
    double x = 0.0, y = 0.0;
    // Points behind the eye are left out and the box covers the rest; with none left, nothing is
    // logged.
    if (!Project(modelview, projection, viewport, points[i], &x, &y)) continue;
    auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    box.left = any ? std::min(box.left, fx) : fx;
    box.right = any ? std::max(box.right, fx) : fx;
    box.top = any ? std::min(box.top, fy) : fy;
    box.bottom = any ? std::max(box.bottom, fy) : fy;
    any = true;
  }
  if (!any) return;
  // Longer labels are cut to 63 characters and the terminator.
  std::snprintf(box.label, sizeof box.label, "%s", label != nullptr ? label : "");
  layoutLog.boxes[layoutLog.count++] = box;
}

void NoteLayoutBox(LayoutKind kind, const char* label, float x0, float y0, float x1, float y1) {
  if (!layoutLog.kept) return;
  const float corners[kCorners][3] = {
      {x0, y0, 0.0f}, {x1, y0, 0.0f}, {x1, y1, 0.0f}, {x0, y1, 0.0f}};
  NoteLayoutPoints(kind, label, corners, kCorners);
}

// Remembers the kind it replaces, so nested scopes unwind to the right one. This happens whether
// or not the log is kept.
LayoutTextKind::LayoutTextKind(LayoutKind kind) : outer(layoutLog.textKind) {
  layoutLog.textKind = kind;
}

LayoutTextKind::~LayoutTextKind() {
  layoutLog.textKind = outer;
}

LayoutKind CurrentLayoutTextKind() {
  return layoutLog.textKind;
}

int32_t LayoutViewportWidth() {
  return layoutLog.viewport[2];
}

int32_t LayoutViewportHeight() {
  return layoutLog.viewport[3];
}

int32_t LayoutBoxCount() {
  return layoutLog.count;
}

const LayoutBox& LayoutBoxAt(int32_t index) {
  // The clamp keeps the read inside the array, not below the count; only indexes under
  // LayoutBoxCount() name this frame's boxes.
  return layoutLog.boxes[std::clamp(index, 0, kLayoutLogCapacity - 1)];
}
