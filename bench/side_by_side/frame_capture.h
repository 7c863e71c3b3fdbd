#pragma once
// The content of one frame as the driver saw it: every point, line and triangle the
// frame sent down, after transformation and clipping, in window coordinates with its
// colour and texture coordinates, each with the GL state it was drawn in. Caught with
// GL's feedback mode; the state comes from the draw calls themselves, which this
// program's own definitions of them note before passing them on to the driver.

#include <GL/gl.h>

#include <functional>
#include <vector>

// The state that decides how a primitive's fragments come out.
struct DrawState {
  bool texture = false;
  GLuint textureName = 0;
  GLint textureEnvMode = GL_MODULATE;
  GLint wrapS = GL_REPEAT, wrapT = GL_REPEAT;  // of the bound texture
  GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
  bool blend = false;
  GLint blendSource = GL_ONE, blendDestination = GL_ZERO;
  bool depthTest = false;
  GLint depthFunc = GL_LESS;
  bool depthWrite = true;
  bool alphaTest = false;
  GLint alphaFunc = GL_ALWAYS;
  GLfloat alphaReference = 0.0f;
  bool pointSmooth = false;
  GLfloat pointSize = 1.0f;
  GLfloat lineWidth = 1.0f;
  GLint shadeModel = GL_SMOOTH;
  // Fog is per fragment, after feedback: its settings and the projection it needs to
  // tell each vertex's distance from the eye.
  bool fog = false;
  GLint fogMode = GL_EXP;
  GLfloat fogStart = 0.0f, fogEnd = 1.0f, fogDensity = 1.0f;
  GLfloat fogColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  GLdouble projection[16] = {};
};

enum class PrimitiveKind { Points, Lines, Triangles };

struct CapturedVertex {
  GLfloat x, y, z;     // window coordinates, z in the depth range
  GLfloat r, g, b, a;  // clamped, before fog
  GLfloat s, t, p, q;  // texture coordinates
};

struct CapturedPrimitive {
  PrimitiveKind kind;
  int state;        // index into CapturedFrame::states
  int firstVertex;  // 1, 2 or 3 vertices from here, by kind
};

struct CapturedFrame {
  std::vector<DrawState> states;
  std::vector<CapturedVertex> vertices;
  std::vector<CapturedPrimitive> primitives;
  GLfloat clearColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  GLbitfield clearMask = 0;   // the buffers the frame cleared
  int width = 0, height = 0;  // the viewport the frame drew in
  int skippedTokens = 0;      // bitmaps and pixel copies, which the replay cannot draw
};

// Runs drawFrame once in feedback mode and returns what it drew; nothing reaches the
// window. The buffer grows until the whole frame fits.
CapturedFrame CaptureFrame(const std::function<void()>& drawFrame);

// Draw calls and state changes the game made while the counters ran (between
// StartCountingCalls and StopCountingCalls), as this program's definitions saw them.
struct CallCounts {
  long draws = 0;       // glBegin, glDrawArrays, glDrawElements, glRect, glCallList
  long stateCalls = 0;  // glEnable, glDisable, glBindTexture, glBlendFunc, ...
};
void StartCountingCalls();
CallCounts StopCountingCalls();
