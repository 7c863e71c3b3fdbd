#pragma once
// The least GL work that draws a captured frame: its primitives from one client array,
// grouped into as few runs as the picture allows (consecutive primitives of the same
// state together; one moved back to an earlier run of its state, say a sprite to the
// run of its sheet, only past primitives it does not touch), each run drawn in pieces
// of a few hundred vertices (which llvmpipe draws fastest), and only the state that
// changes set between runs. Nothing is set twice to the same value, nothing is pushed
// and popped, and the projection is set once for a run of frames.

#include <GL/gl.h>

#include <vector>

#include "bench/side_by_side/frame_capture.h"

struct ReplayVertex {
  GLfloat s, t;
  GLubyte rgba[4];
  GLfloat x, y, z, w;  // homogeneous, so that textures keep their perspective
};

// The state a draw needs, with what does not matter for it left at one value.
struct ReplayState {
  bool texture = false;
  GLuint textureName = 0;
  GLint textureEnvMode = 0;
  GLint wrapS = 0, wrapT = 0, minFilter = 0, magFilter = 0;
  bool blend = false;
  GLint blendSource = 0, blendDestination = 0;
  bool depthTest = false;
  GLint depthFunc = 0;
  bool depthWrite = false;
  bool alphaTest = false;
  GLint alphaFunc = 0;
  GLfloat alphaReference = 0.0f;
  bool pointSmooth = false;
  GLfloat pointSize = 0.0f;
  GLfloat lineWidth = 0.0f;
  GLint shadeModel = GL_SMOOTH;
};

struct ReplayDraw {
  ReplayState state;
  GLenum mode;  // GL_POINTS, GL_LINES or GL_TRIANGLES
  GLint first;
  GLsizei count;
};

struct LeastWorkFrame {
  std::vector<ReplayVertex> vertices;
  std::vector<ReplayDraw> draws;
  GLfloat clearColor[4] = {};
  GLbitfield clearMask = 0;
  int width = 0, height = 0;
  int primitives = 0;
};

LeastWorkFrame BuildLeastWorkFrame(const CapturedFrame& frame);

// Draws frames of one LeastWorkFrame: Begin sets the projection, the arrays and every
// state once (and keeps the game's GL state and texture settings to give back), Draw
// clears and draws one frame, End gives the game its state back.
class LeastWorkPlayer {
 public:
  explicit LeastWorkPlayer(const LeastWorkFrame& frame) : frame_(frame) {}
  void Begin();
  void Draw();
  void End();

 private:
  struct TextureSettings {
    GLuint name;
    GLint wrapS, wrapT, minFilter, magFilter;
  };
  void SetTextures();
  void SetProjection();
  void SetArrays();
  void SetEveryState(GLuint boundTexture);
  void Apply(const ReplayState& want);
  void ApplyTextureSettings(const ReplayState& want);

  const LeastWorkFrame& frame_;
  ReplayState current_;
  std::vector<TextureSettings> textures_;      // as the replay last set them
  std::vector<TextureSettings> gameTextures_;  // as the game had them
};
