// The frame capture: this program's own definitions of the GL draw calls and the state
// calls the game makes. The game's libraries are linked into this program, so their
// calls land here first; each passes the call on to the driver's entry point (found
// with dlsym(RTLD_NEXT)). While a frame is captured, every draw call first reads the
// state it will draw in and, when that changed, leaves its index in the feedback
// stream as a pass-through marker, so each primitive that follows carries its state.

#include "bench/side_by_side/frame_capture.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Three floats of position, four of colour and four of texture coordinates. ReadVertex and the
// mode given to glFeedbackBuffer both depend on this layout.
constexpr int kFeedbackFloatsPerVertex = 11;  // GL_3D_COLOR_TEXTURE in RGBA mode
constexpr size_t kFirstFeedbackFloats = size_t{1} << 20;
// The buffer doubles after each overflow, so the eighth attempt has 2^27 floats, which is 512 MiB.
constexpr int kMostCaptureAttempts = 8;

// Capturing and counting are independent switches. The two pointers below are set only while
// capturing is true, and they point into CaptureFrame's local frame.
bool capturing = false;
bool counting = false;
CallCounts counts;
std::vector<DrawState>* capturedStates = nullptr;
GLbitfield* capturedClearMask = nullptr;

// RTLD_NEXT searches past this program's own definition; an ordinary lookup could find the wrapper
// itself and recurse without end. A missing entry point aborts at once, with its name, instead of
// failing later through a null pointer.
template <typename Function>
Function FindReal(const char* name) {
  void* found = dlsym(RTLD_NEXT, name);
  if (found == nullptr) {
    fprintf(stderr, "side-by-side: the driver has no %s\n", name);
    abort();
  }
  return reinterpret_cast<Function>(found);
}

// The driver's own entry point of a GL function this file defines.
#define REAL(name) static const auto real = FindReal<decltype(&::name)>(#name)

bool Enabled(GLenum cap) {
  return glIsEnabled(cap) == GL_TRUE;
}

// Starts from 0 because a query that GL rejects leaves the variable untouched.
GLint Integer(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

GLfloat Float(GLenum name) {
  GLfloat value = 0.0f;
  glGetFloatv(name, &value);
  return value;
}

// Asks GL itself instead of tracking the calls, so state set by any route is seen. The queries
// aren't allowed between glBegin and glEnd, so this must run before the real glBegin.
DrawState ReadDrawState() {
  DrawState s;
  memset(static_cast<void*>(&s), 0, sizeof s);  // padding too: states are compared whole
  s.texture = Enabled(GL_TEXTURE_2D);
  s.textureName = static_cast<GLuint>(Integer(GL_TEXTURE_BINDING_2D));
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &s.textureEnvMode);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &s.wrapS);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &s.wrapT);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &s.minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &s.magFilter);
  s.blend = Enabled(GL_BLEND);
  s.blendSource = Integer(GL_BLEND_SRC);
  s.blendDestination = Integer(GL_BLEND_DST);
  s.depthTest = Enabled(GL_DEPTH_TEST);
  s.depthFunc = Integer(GL_DEPTH_FUNC);
  GLboolean mask = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  s.depthWrite = mask == GL_TRUE;
  s.alphaTest = Enabled(GL_ALPHA_TEST);
  s.alphaFunc = Integer(GL_ALPHA_TEST_FUNC);
  s.alphaReference = Float(GL_ALPHA_TEST_REF);
  s.pointSmooth = Enabled(GL_POINT_SMOOTH);
  s.pointSize = Float(GL_POINT_SIZE);
  s.lineWidth = Float(GL_LINE_WIDTH);
  s.shadeModel = Integer(GL_SHADE_MODEL);
  s.fog = Enabled(GL_FOG);
  s.fogMode = Integer(GL_FOG_MODE);
  s.fogStart = Float(GL_FOG_START);
  s.fogEnd = Float(GL_FOG_END);
  s.fogDensity = Float(GL_FOG_DENSITY);
  glGetFloatv(GL_FOG_COLOR, s.fogColor);
  glGetDoublev(GL_PROJECTION_MATRIX, s.projection);
  return s;
}

// Compares bytes, so 0.0 and -0.0 count as different; that costs one extra marker and nothing
// else.
bool SameState(const DrawState& a, const DrawState& b) {
  return memcmp(&a, &b, sizeof a) == 0;
}

// The state of the draws to come, marked in the stream when it changed.
void MarkState() {
  DrawState state = ReadDrawState();
  if (!capturedStates->empty() && SameState(capturedStates->back(), state)) return;
  // The marker is the index of the state just added: the first is 0, the next 1. ParseFeedback
  // copies it into each primitive that follows.
  capturedStates->push_back(state);
  glPassThrough(static_cast<GLfloat>(capturedStates->size() - 1));
}

// Before a draw call.
void NoteDraw() {
  if (counting) ++counts.draws;
  if (capturing) MarkState();
}

void NoteStateCall() {
  if (counting) ++counts.stateCalls;
}

// Reads one vertex of the stream; false past its end.
bool ReadVertex(const std::vector<GLfloat>& buffer, size_t& at, size_t end, CapturedVertex& v) {
  // On a short stream the position stays where it was and the caller stops parsing.
  if (at + kFeedbackFloatsPerVertex > end) return false;
  const GLfloat* f = &buffer[at];
  v = CapturedVertex{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10]};
  at += kFeedbackFloatsPerVertex;
  return true;
}

// The feedback stream as primitives; polygons become fans of triangles.
void ParseFeedback(const std::vector<GLfloat>& buffer, size_t end, CapturedFrame& frame) {
  // Holds until a marker replaces it. CaptureFrame marks state 0 before any drawing, so the start
  // value agrees with the stream.
  int state = 0;
  size_t at = 0;
  std::vector<CapturedVertex> polygon;
  while (at < end) {
    GLint token = static_cast<GLint>(buffer[at++]);
    CapturedVertex v;
    switch (token) {
      case GL_PASS_THROUGH_TOKEN: state = static_cast<int>(buffer[at++]); break;
      case GL_POINT_TOKEN:
        if (!ReadVertex(buffer, at, end, v)) return;
        frame.primitives.push_back(
            {PrimitiveKind::Points, state, static_cast<int>(frame.vertices.size())});
        frame.vertices.push_back(v);
        break;
      case GL_LINE_TOKEN:
      case GL_LINE_RESET_TOKEN: {
        // The primitive is added before its vertices, so the current vertex count is the index of
        // its first one.
        frame.primitives.push_back(
            {PrimitiveKind::Lines, state, static_cast<int>(frame.vertices.size())});
        for (int i = 0; i < 2; ++i) {
          if (!ReadVertex(buffer, at, end, v)) return;
          frame.vertices.push_back(v);
        }
        break;
      }
      case GL_POLYGON_TOKEN: {
        int n = static_cast<int>(buffer[at++]);
        polygon.clear();
        for (int i = 0; i < n; ++i) {
          if (!ReadVertex(buffer, at, end, v)) return;
          polygon.push_back(v);
        }
        // A polygon of four vertices becomes (0, 1, 2) and (0, 2, 3). Each triangle is a primitive
        // of its own with three vertices in a row; fewer than three vertices give none.
        for (int i = 1; i + 1 < n; ++i) {
          frame.primitives.push_back(
              {PrimitiveKind::Triangles, state, static_cast<int>(frame.vertices.size())});
          frame.vertices.push_back(polygon[0]);
          frame.vertices.push_back(polygon[i]);
          frame.vertices.push_back(polygon[i + 1]);
        }
        break;
      }
      case GL_BITMAP_TOKEN:
      case GL_DRAW_PIXEL_TOKEN:
      case GL_COPY_PIXEL_TOKEN:
        // These tokens carry one vertex, which must be read past to keep the position on the next
        // token.
        if (!ReadVertex(buffer, at, end, v)) return;
        frame.skippedTokens += 1;
        break;
      // The length of an unknown token isn't known, so parsing ends here and keeps what it has
      // read.
      default: fprintf(stderr, "side-by-side: unknown feedback token %d\n", token); return;
    }
  }
}

}  // namespace

// Runs the frame in GL's feedback mode, which returns transformed primitives and rasterizes
// nothing. After an overflow drawFrame is called again, so it must be able to draw the same frame
// several times.
CapturedFrame CaptureFrame(const std::function<void()>& drawFrame) {
  CapturedFrame frame;
  std::vector<GLfloat> buffer(kFirstFeedbackFloats);
  for (int attempt = 0; attempt < kMostCaptureAttempts; ++attempt) {
    // Drops the states and clear mask gathered by an attempt that overflowed.
    frame = CapturedFrame{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, frame.clearColor);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    frame.width = viewport[2];
    frame.height = viewport[3];
    // GL needs the buffer before feedback mode begins, and again on each attempt, since resizing
    // can move its storage.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    capturedStates = &frame.states;
    capturedClearMask = &frame.clearMask;
    capturing = true;
    MarkState();  // the state the frame begins in
    drawFrame();
    // Switched off before the pointers are cleared, because the GL wrappers use them while it is
    // true.
    capturing = false;
    capturedStates = nullptr;
    capturedClearMask = nullptr;
    // Leaving feedback mode returns the number of floats written, or a negative number if the
    // buffer was too small.
    GLint used = glRenderMode(GL_RENDER);
    if (used >= 0) {
      ParseFeedback(buffer, static_cast<size_t>(used), frame);
      return frame;
    }
    buffer.resize(buffer.size() * 2);  // it overflowed
  }
  fprintf(stderr, "side-by-side: a frame too big to capture\n");
  // After the last attempt the caller gets an empty frame, not a partial one.
  return CapturedFrame{};
}

// Starts again from zero, dropping the totals of an earlier count.
void StartCountingCalls() {
  counts = CallCounts{};
  counting = true;
}

CallCounts StopCountingCalls() {
  counting = false;
  return counts;
}

// ---- The draw calls: noted, then drawn.
extern "C" {

// The C linkage gives these functions the driver's symbol names, so the game's calls bind to them.
// The state is noted before the real call, as a marker can't be put inside a begin/end pair. The
// real pointer is looked up once, on the first call.
void glBegin(GLenum mode) {
  REAL(glBegin);
  NoteDraw();
  real(mode);
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  REAL(glDrawArrays);
  NoteDraw();
  real(mode, first, count);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
  REAL(glDrawElements);
  NoteDraw();
  real(mode, count, type, indices);
}

void glDrawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type,
                         const GLvoid* indices) {
  REAL(glDrawRangeElements);
  NoteDraw();
  real(mode, start, end, count, type, indices);
}

// Counts as one draw however many ranges n covers, since the counter measures calls.
void glMultiDrawArrays(GLenum mode, const GLint* first, const GLsizei* count, GLsizei n) {
  REAL(glMultiDrawArrays);
  NoteDraw();
  real(mode, first, count, n);
}

void glRectf(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2) {
  REAL(glRectf);
  NoteDraw();
  real(x1, y1, x2, y2);
}

void glRecti(GLint x1, GLint y1, GLint x2, GLint y2) {
  REAL(glRecti);
  NoteDraw();
  real(x1, y1, x2, y2);
}

// One draw for the whole list, marked with the state in force before it runs.
void glCallList(GLuint list) {
  REAL(glCallList);
  NoteDraw();
  real(list);
}

void glCallLists(GLsizei n, GLenum type, const GLvoid* lists) {
  REAL(glCallLists);
  NoteDraw();
  real(n, type, lists);
}

void glClear(GLbitfield mask) {
  REAL(glClear);
  // The feedback stream has no token for a clear, so the buffers cleared over the frame are
  // gathered here. A clear counts neither as a draw nor as a state call.
  if (capturing) *capturedClearMask |= mask;
  real(mask);
}

// ---- The state calls: counted, then passed on.

void glEnable(GLenum cap) {
  REAL(glEnable);
  NoteStateCall();
  real(cap);
}

void glDisable(GLenum cap) {
  REAL(glDisable);
  NoteStateCall();
  real(cap);
}

void glBindTexture(GLenum target, GLuint texture) {
  REAL(glBindTexture);
  NoteStateCall();
  real(target, texture);
}

void glBlendFunc(GLenum source, GLenum destination) {
  REAL(glBlendFunc);
  NoteStateCall();
  real(source, destination);
}

void glTexEnvi(GLenum target, GLenum name, GLint value) {
  REAL(glTexEnvi);
  NoteStateCall();
  real(target, name, value);
}

void glTexParameteri(GLenum target, GLenum name, GLint value) {
  REAL(glTexParameteri);
  NoteStateCall();
  real(target, name, value);
}

void glPointSize(GLfloat size) {
  REAL(glPointSize);
  NoteStateCall();
  real(size);
}

void glEnableClientState(GLenum array) {
  REAL(glEnableClientState);
  NoteStateCall();
  real(array);
}

void glDisableClientState(GLenum array) {
  REAL(glDisableClientState);
  NoteStateCall();
  real(array);
}

// Matrix pushes and pops add to the same total as the other state calls, so a balanced pair counts
// as two.
void glPushMatrix() {
  REAL(glPushMatrix);
  NoteStateCall();
  real();
}

void glPopMatrix() {
  REAL(glPopMatrix);
  NoteStateCall();
  real();
}

}  // extern "C"
