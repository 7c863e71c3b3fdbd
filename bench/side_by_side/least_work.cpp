// Building the least-work frame from a capture, and drawing it.

#include "bench/side_by_side/least_work.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Added on every side of a primitive's box, so pixels that rasterisation fills at the rim count as
// covered. Both boxes grow, so primitives up to two pixels apart are treated as touching: one
// ending at x 10 and one starting at 12 meet at 11.
constexpr float kBoxMarginPixels = 1.0f;
// The most vertices one draw hands over, a whole number of points, lines and triangles:
// llvmpipe takes far longer over one draw of thousands of smooth points than over the
// same points in draws of a few hundred (the 9000 sparks of a full burst pool: about
// 5 ms against 3 ms on the main thread).
constexpr GLint kMostVerticesPerDraw = 510;

// A rectangle in window pixels with its edges included: boxes that merely share an edge touch.
// Erring that way can only cost an extra group, never a wrong drawing order.
struct Box {
  float x0, y0, x1, y1;
  bool Touches(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
  void Take(const Box& o) {
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
  }
};

int VertexCount(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Points: return 1;
    case PrimitiveKind::Lines: return 2;
    case PrimitiveKind::Triangles: return 3;
  }
  // Reached only by a value outside the enum; the switch covers each kind.
  return 1;
}

GLenum DrawMode(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Points: return GL_POINTS;
    case PrimitiveKind::Lines: return GL_LINES;
    case PrimitiveKind::Triangles: return GL_TRIANGLES;
  }
  return GL_POINTS;
}

// Normalises a state for comparison: settings that a disabled feature or another kind of primitive
// ignores stay at the ReplayState defaults. Two untextured triangles drawn with different textures
// bound thus compare equal and can share a group. Fog is not carried over, because ToReplayVertex
// puts it into the colours.
ReplayState ReplayStateOf(const DrawState& s, PrimitiveKind kind) {
  ReplayState r;
  r.texture = s.texture;
  if (s.texture) {
    r.textureName = s.textureName;
    r.textureEnvMode = s.textureEnvMode;
    r.wrapS = s.wrapS;
    r.wrapT = s.wrapT;
    r.minFilter = s.minFilter;
    r.magFilter = s.magFilter;
  }
  r.blend = s.blend;
  if (s.blend) {
    r.blendSource = s.blendSource;
    r.blendDestination = s.blendDestination;
  }
  r.depthTest = s.depthTest;
  if (s.depthTest) {  // without the test, the depth buffer is not written either
    r.depthFunc = s.depthFunc;
    r.depthWrite = s.depthWrite;
  }
  r.alphaTest = s.alphaTest;
  if (s.alphaTest) {
    r.alphaFunc = s.alphaFunc;
    r.alphaReference = s.alphaReference;
  }
  // For lines and triangles the size stays 0, which Apply reads as "not a draw of points"; the
  // line width below works the same way.
  if (kind == PrimitiveKind::Points) {
    r.pointSmooth = s.pointSmooth;
    r.pointSize = s.pointSize;
  }
  if (kind == PrimitiveKind::Lines) r.lineWidth = s.lineWidth;
  r.shadeModel = s.shadeModel;
  return r;
}

// Compares every field of ReplayState. A field added there must be added here too, or primitives
// that differ in it would be merged and drawn with the state of the group's first one.
bool SameState(const ReplayState& a, const ReplayState& b) {
  return a.texture == b.texture && a.textureName == b.textureName &&
         a.textureEnvMode == b.textureEnvMode && a.wrapS == b.wrapS && a.wrapT == b.wrapT &&
         a.minFilter == b.minFilter && a.magFilter == b.magFilter && a.blend == b.blend &&
         a.blendSource == b.blendSource && a.blendDestination == b.blendDestination &&
         a.depthTest == b.depthTest && a.depthFunc == b.depthFunc && a.depthWrite == b.depthWrite &&
         a.alphaTest == b.alphaTest && a.alphaFunc == b.alphaFunc &&
         a.alphaReference == b.alphaReference && a.pointSmooth == b.pointSmooth &&
         a.pointSize == b.pointSize && a.lineWidth == b.lineWidth && a.shadeModel == b.shadeModel;
}

// The eye-space depth of a window-space depth under the projection.
double EyeDepth(const DrawState& s, double windowZ) {
  // The matrix is column-major, so for eye depth e, clip z is p[10] * e + p[14] and clip w is
  // p[11] * e + p[15]; their quotient is solved for e. With p[10] = -2, p[14] = -3, p[11] = -1 and
  // p[15] = 0, a window z of 0.75 gives ndc 0.5, below 1.5 and an eye depth of -2. This presumes a
  // depth range of 0 to 1 and a projection whose z and w do not depend on eye x and y.
  const GLdouble* p = s.projection;
  double ndc = 2.0 * windowZ - 1.0;
  double below = ndc * p[11] - p[10];
  // No single eye depth solves the equation here, as with an all-zero matrix; 0 avoids the
  // division.
  if (below == 0.0) return 0.0;
  return (p[14] - ndc * p[15]) / below;
}

double ClipW(const DrawState& s, double eyeZ) {
  // The w row of the same matrix: with p[11] = -1 and p[15] = 0, eye depth -2 gives w 2. An
  // orthographic projection has 0 and 1 there, so its w is 1 at every depth.
  return s.projection[11] * eyeZ + s.projection[15];
}

// How much of a fragment's own colour fog leaves at this distance from the eye.
double FogFactor(const DrawState& s, double distance) {
  // A mode that none of the branches knows keeps the fragment's own colour whole.
  double f = 1.0;
  if (s.fogMode == GL_LINEAR) {
    double span = s.fogEnd - s.fogStart;
    // With fog from 10 to 30, a distance of 15 leaves (30 - 15) / 20 = 0.75 of the colour. The
    // clamp below handles distances before the start, which give more than 1, and past the end,
    // which give less than 0.
    f = span == 0.0 ? 1.0 : (s.fogEnd - distance) / span;
  } else if (s.fogMode == GL_EXP) {
    f = std::exp(-s.fogDensity * distance);
  } else if (s.fogMode == GL_EXP2) {
    double d = s.fogDensity * distance;
    f = std::exp(-d * d);
  }
  return std::clamp(f, 0.0, 1.0);
}

GLubyte ToByte(double value) {
  return static_cast<GLubyte>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

// A captured vertex as the replay draws it: the fog (which feedback does not apply)
// laid into its colour, and triangles' and lines' vertices homogeneous with the w they
// had, so that their textures interpolate as they did.
ReplayVertex ToReplayVertex(const CapturedVertex& v, const DrawState& s, PrimitiveKind kind) {
  double eyeZ = EyeDepth(s, v.z);
  // A point has one vertex and nothing to interpolate between, so it needs no w.
  double w = kind == PrimitiveKind::Points ? 1.0 : ClipW(s, eyeZ);
  // Written as a negation so that NaN is caught as well as zero and negative values. A w of 1
  // leaves the window position as it was captured.
  if (!(w > 0.0)) w = 1.0;
  double r = v.r, g = v.g, b = v.b;
  if (s.fog) {
    // The eye looks down negative z, so the distance is the magnitude. Alpha takes no part in fog
    // and passes through unchanged.
    double f = FogFactor(s, std::fabs(eyeZ));
    r = f * r + (1.0 - f) * s.fogColor[0];
    g = f * g + (1.0 - f) * s.fogColor[1];
    b = f * b + (1.0 - f) * s.fogColor[2];
  }
  ReplayVertex out;
  // The replay's array carries only s and t, so q is divided out here; a q of zero leaves the
  // coordinates undivided.
  out.s = v.q != 0.0f ? v.s / v.q : v.s;
  out.t = v.q != 0.0f ? v.t / v.q : v.t;
  out.rgba[0] = ToByte(r);
  out.rgba[1] = ToByte(g);
  out.rgba[2] = ToByte(b);
  out.rgba[3] = ToByte(v.a);
  auto wf = static_cast<GLfloat>(w);
  // GL divides by w again after the projection, so the position comes back unchanged: x 100 with w
  // 2 is stored as 200 and lands at 100. Only the interpolation between vertices feels the w.
  out.x = v.x * wf;
  out.y = v.y * wf;
  out.z = v.z * wf;
  out.w = wf;
  return out;
}

// The vertices' extent, grown by the margin and by half the point size or line width, since those
// spread around the vertex. A point of size 4 at (50, 50) grows by 3 and covers 47 to 53 both
// ways.
Box BoxOf(const CapturedFrame& frame, const CapturedPrimitive& p) {
  const DrawState& s = frame.states[p.state];
  float grow = kBoxMarginPixels;
  if (p.kind == PrimitiveKind::Points) grow += 0.5f * s.pointSize;
  if (p.kind == PrimitiveKind::Lines) grow += 0.5f * s.lineWidth;
  const CapturedVertex& v0 = frame.vertices[p.firstVertex];
  Box box{v0.x, v0.y, v0.x, v0.y};
  for (int i = 1; i < VertexCount(p.kind); ++i) {
    const CapturedVertex& v = frame.vertices[p.firstVertex + i];
    box.Take(Box{v.x, v.y, v.x, v.y});
  }
  return Box{box.x0 - grow, box.y0 - grow, box.x1 + grow, box.y1 + grow};
}

// Primitives that will be drawn together. The two vectors run in parallel: boxes[i] belongs to
// primitives[i], which is an index into the captured frame's primitives.
struct Group {
  ReplayState state;
  PrimitiveKind kind;
  std::vector<int> primitives;
  std::vector<Box> boxes;
  Box bounds;
  bool Touches(const Box& box) const {
    // The bounds reject most distant boxes cheaply, but they also span the gaps between members,
    // so a hit has to be confirmed box by box.
    if (!bounds.Touches(box)) return false;
    for (const Box& b : boxes) {
      if (b.Touches(box)) return true;
    }
    return false;
  }
  void Add(int primitive, const Box& box) {
    if (primitives.empty()) bounds = box;
    primitives.push_back(primitive);
    boxes.push_back(box);
    bounds.Take(box);
  }
};

// The groups in draw order: each primitive joins the latest group of its state that no
// later group's primitive touches, else starts a group of its own.
std::vector<Group> GroupPrimitives(const CapturedFrame& frame) {
  std::vector<Group> groups;
  for (int i = 0; i < static_cast<int>(frame.primitives.size()); ++i) {
    const CapturedPrimitive& p = frame.primitives[i];
    ReplayState state = ReplayStateOf(frame.states[p.state], p.kind);
    Box box = BoxOf(frame, p);
    Group* home = nullptr;
    // Walks from the newest group to the oldest. If a sprite of sheet A is followed by one of
    // sheet B and another of sheet A, the third passes B's group and joins the first, provided it
    // does not touch B's sprite; otherwise it opens a third group.
    for (int g = static_cast<int>(groups.size()) - 1; g >= 0; --g) {
      Group& group = groups[g];
      // Tested before touching, because overlap with the matching group does no harm: the
      // primitive is appended after its members, so their order holds.
      if (group.kind == p.kind && SameState(group.state, state)) {
        home = &group;
        break;
      }
      // Going further back would draw this primitive before one it may overlap, and blending or
      // depth could then come out differently.
      if (group.Touches(box)) break;
    }
    if (home == nullptr) {
      groups.push_back(Group{state, p.kind, {}, {}, box});
      // Taken after the push, which may move the vector's elements. Nothing is pushed to groups
      // again before the pointer is used.
      home = &groups.back();
    }
    home->Add(i, box);
  }
  return groups;
}

void SetEnabled(GLenum cap, bool on) {
  if (on) {
    glEnable(cap);
  } else {
    glDisable(cap);
  }
}

}  // namespace

// Makes no GL calls. Vertices are written out anew in group order, so each group fills one
// contiguous range that glDrawArrays can take.
LeastWorkFrame BuildLeastWorkFrame(const CapturedFrame& frame) {
  LeastWorkFrame out;
  std::copy(std::begin(frame.clearColor), std::end(frame.clearColor), out.clearColor);
  out.clearMask = frame.clearMask;
  out.width = frame.width;
  out.height = frame.height;
  out.primitives = static_cast<int>(frame.primitives.size());
  for (const Group& group : GroupPrimitives(frame)) {
    auto first = static_cast<GLint>(out.vertices.size());
    for (int index : group.primitives) {
      const CapturedPrimitive& p = frame.primitives[index];
      // The primitive's own state, not the group's: fog and projection are not part of
      // ReplayState, so members of one group may differ in them.
      const DrawState& s = frame.states[p.state];
      for (int v = 0; v < VertexCount(p.kind); ++v) {
        out.vertices.push_back(ToReplayVertex(frame.vertices[p.firstVertex + v], s, p.kind));
      }
    }
    auto end = static_cast<GLint>(out.vertices.size());
    // A group of 1200 vertices becomes draws of 510, 510 and 180. As 510 divides by 1, 2 and 3, no
    // primitive is split, and pieces of one group carry equal states, so Apply changes nothing
    // between them.
    for (GLint from = first; from < end; from += kMostVerticesPerDraw) {
      GLsizei count = std::min(kMostVerticesPerDraw, end - from);
      out.draws.push_back(ReplayDraw{group.state, DrawMode(group.kind), from, count});
    }
  }
  return out;
}

// Must be paired with End, which pops what is pushed here. The attribute stacks hold neither the
// matrices nor the parameters of textures that are not bound, so SetProjection and SetTextures
// keep those separately.
void LeastWorkPlayer::Begin() {
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  GLint boundTexture = 0;
  // Read before SetTextures, which binds other textures.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
  SetTextures();
  SetProjection();
  SetArrays();
  SetEveryState(static_cast<GLuint>(boundTexture));
}

// Keeps the game's settings of every texture the frame draws with, and sets each as a
// program that drew only this frame would have set it when loading.
void LeastWorkPlayer::SetTextures() {
  gameTextures_.clear();
  textures_.clear();
  for (const ReplayDraw& draw : frame_.draws) {
    if (!draw.state.texture) continue;
    GLuint name = draw.state.textureName;
    bool known = std::any_of(gameTextures_.begin(), gameTextures_.end(),
                             [name](const TextureSettings& t) { return t.name == name; });
    // A second visit would read back the replay's own settings and keep them as the game's. The
    // first draw with a texture therefore decides its starting settings; ApplyTextureSettings
    // handles later draws that want others.
    if (known) continue;
    TextureSettings t{name, 0, 0, 0, 0};
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &t.wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &t.wrapT);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &t.minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &t.magFilter);
    gameTextures_.push_back(t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, draw.state.wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, draw.state.wrapT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, draw.state.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, draw.state.magFilter);
    textures_.push_back(TextureSettings{name, draw.state.wrapS, draw.state.wrapT,
                                        draw.state.minFilter, draw.state.magFilter});
  }
}

// Window coordinates straight through, depth included (window z 0..1 to NDC -1..1);
// the texture coordinates as captured.
void LeastWorkPlayer::SetProjection() {
  glViewport(0, 0, frame_.width, frame_.height);
  // The texture matrix is made identity, or the one the game left would transform the captured
  // coordinates again.
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // Near 0 and far -1 make the depth mapping 2z - 1, without the usual sign flip: window z 0.25
  // becomes -0.5.
  glOrtho(0.0, frame_.width, 0.0, frame_.height, 0.0, -1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

// The one client array every draw takes its vertices from.
void LeastWorkPlayer::SetArrays() {
  // GL keeps these pointers and reads through them at each draw, so the frame must stay alive with
  // its vertices unmoved until End.
  const ReplayVertex* v = frame_.vertices.data();
  constexpr GLsizei kStride = sizeof(ReplayVertex);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  // If the game left this array enabled, glDrawArrays would also read normals through the game's
  // pointer.
  glDisableClientState(GL_NORMAL_ARRAY);
  glVertexPointer(4, GL_FLOAT, kStride, &v->x);
  glColorPointer(4, GL_UNSIGNED_BYTE, kStride, v->rgba);
  glTexCoordPointer(2, GL_FLOAT, kStride, &v->s);
}

// Every state once, to a known value, and what feedback has already applied (lighting,
// fog, culling) off; from here on only changes are set.
void LeastWorkPlayer::SetEveryState(GLuint boundTexture) {
  glClearColor(frame_.clearColor[0], frame_.clearColor[1], frame_.clearColor[2],
               frame_.clearColor[3]);
  glDisable(GL_LIGHTING);
  glDisable(GL_FOG);
  glDisable(GL_CULL_FACE);
  glDisable(GL_COLOR_MATERIAL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // From here current_ must mirror GL exactly, since Apply skips a call when the two agree.
  // ReplayState's defaults are not all GL values (its depthFunc is 0, for one), so those fields
  // are filled in beside the calls that set them.
  current_ = ReplayState{};
  glDisable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, boundTexture);
  current_.textureName = boundTexture;
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  current_.textureEnvMode = GL_MODULATE;
  glDisable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ZERO);
  current_.blendSource = GL_ONE;
  current_.blendDestination = GL_ZERO;
  glDisable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  current_.depthFunc = GL_LESS;
  glDepthMask(GL_TRUE);
  current_.depthWrite = true;
  glDisable(GL_ALPHA_TEST);
  glAlphaFunc(GL_ALWAYS, 0.0f);
  current_.alphaFunc = GL_ALWAYS;
  glDisable(GL_POINT_SMOOTH);
  glPointSize(1.0f);
  current_.pointSize = 1.0f;
  glLineWidth(1.0f);
  current_.lineWidth = 1.0f;
  glShadeModel(GL_SMOOTH);
  current_.shadeModel = GL_SMOOTH;
}

void LeastWorkPlayer::ApplyTextureSettings(const ReplayState& want) {
  // Wrap and filter belong to the texture object, so they are tracked per texture and not in
  // current_. The calls act on whatever is bound, so Apply must bind the texture first.
  for (TextureSettings& t : textures_) {
    if (t.name != want.textureName) continue;
    if (t.wrapS != want.wrapS) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, want.wrapS);
    if (t.wrapT != want.wrapT) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, want.wrapT);
    if (t.minFilter != want.minFilter) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, want.minFilter);
    }
    if (t.magFilter != want.magFilter) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, want.magFilter);
    }
    t = TextureSettings{t.name, want.wrapS, want.wrapT, want.minFilter, want.magFilter};
    return;
  }
}

// Sets what the draw needs and the current state lacks; fields that do not matter for
// the draw (the texture of an untextured draw, say) are left as they are.
void LeastWorkPlayer::Apply(const ReplayState& want) {
  ReplayState& have = current_;
  if (want.texture != have.texture) SetEnabled(GL_TEXTURE_2D, want.texture);
  have.texture = want.texture;
  if (want.texture) {
    if (want.textureName != have.textureName) glBindTexture(GL_TEXTURE_2D, want.textureName);
    have.textureName = want.textureName;
    ApplyTextureSettings(want);
    if (want.textureEnvMode != have.textureEnvMode) {
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, want.textureEnvMode);
    }
    have.textureEnvMode = want.textureEnvMode;
  }
  if (want.blend != have.blend) SetEnabled(GL_BLEND, want.blend);
  have.blend = want.blend;
  // The factors are compared only when blending is wanted. Without it they hold ReplayState's
  // placeholder zeros, and copying those into current_ would break its match with GL. The depth
  // and alpha settings below are guarded for the same reason.
  if (want.blend &&
      (want.blendSource != have.blendSource || want.blendDestination != have.blendDestination)) {
    glBlendFunc(want.blendSource, want.blendDestination);
    have.blendSource = want.blendSource;
    have.blendDestination = want.blendDestination;
  }
  if (want.depthTest != have.depthTest) SetEnabled(GL_DEPTH_TEST, want.depthTest);
  have.depthTest = want.depthTest;
  if (want.depthTest) {
    if (want.depthFunc != have.depthFunc) glDepthFunc(want.depthFunc);
    have.depthFunc = want.depthFunc;
    if (want.depthWrite != have.depthWrite) glDepthMask(want.depthWrite ? GL_TRUE : GL_FALSE);
    have.depthWrite = want.depthWrite;
  }
  if (want.alphaTest != have.alphaTest) SetEnabled(GL_ALPHA_TEST, want.alphaTest);
  have.alphaTest = want.alphaTest;
  if (want.alphaTest &&
      (want.alphaFunc != have.alphaFunc || want.alphaReference != have.alphaReference)) {
    glAlphaFunc(want.alphaFunc, want.alphaReference);
    have.alphaFunc = want.alphaFunc;
    have.alphaReference = want.alphaReference;
  }
  if (want.pointSize != 0.0f) {  // a draw of points
    if (want.pointSmooth != have.pointSmooth) SetEnabled(GL_POINT_SMOOTH, want.pointSmooth);
    have.pointSmooth = want.pointSmooth;
    if (want.pointSize != have.pointSize) glPointSize(want.pointSize);
    have.pointSize = want.pointSize;
  }
  if (want.lineWidth != 0.0f) {  // a draw of lines
    if (want.lineWidth != have.lineWidth) glLineWidth(want.lineWidth);
    have.lineWidth = want.lineWidth;
  }
  if (want.shadeModel != have.shadeModel) glShadeModel(want.shadeModel);
  have.shadeModel = want.shadeModel;
}

void LeastWorkPlayer::Draw() {
  // The last frame's final draws may have left depth writes off, and the depth buffer would then
  // stay uncleared. Recording the change lets Apply turn them off again when a draw needs it.
  if ((frame_.clearMask & GL_DEPTH_BUFFER_BIT) != 0 && !current_.depthWrite) {
    glDepthMask(GL_TRUE);  // the clear obeys the mask
    current_.depthWrite = true;
  }
  if (frame_.clearMask != 0) glClear(frame_.clearMask);
  for (const ReplayDraw& draw : frame_.draws) {
    Apply(draw.state);
    glDrawArrays(draw.mode, draw.first, draw.count);
  }
}

// Undoes Begin. Texture settings and matrices go back first, because doing so changes the binding
// and the matrix mode, which the final glPopAttrib then restores to the game's.
void LeastWorkPlayer::End() {
  for (const TextureSettings& t : gameTextures_) {
    glBindTexture(GL_TEXTURE_2D, t.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, t.wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, t.wrapT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.magFilter);
  }
  glMatrixMode(GL_TEXTURE);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopClientAttrib();
  glPopAttrib();
}
