#pragma once
// A Game drawing into a real GL context (Mesa under the virtual X display) with its
// real textures, text printer and starfield, for the drawing and screen tests.

#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "app/real_imports.h"
#include "app/shell.h"
#include "assets/textures.h"
#include "game/game.h"
#include "render/background.h"
#include "render/graphics.h"
#include "tests/support/gl_context.h"
#include "tests/support/logic_fixture.h"

constexpr int kGlWindowWidth = 640;
constexpr int kGlWindowHeight = 480;

inline TestGlContext* SharedGlContext() {
  return SharedTestGlContext(kGlWindowWidth, kGlWindowHeight);
}

struct Rgba {
  int r, g, b, a;
  int Brightest() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }
};

// A read-back frame, bottom row first.
class Frame {
 public:
  explicit Frame(std::vector<uint8_t> pixels) : pixels_(std::move(pixels)) {}
  Rgba At(int x, int y) const {
    if (x < 0 || y < 0 || x >= kGlWindowWidth || y >= kGlWindowHeight) return {0, 0, 0, 0};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * kGlWindowWidth + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  // How many pixels of the window rectangle [x0, x1) x [y0, y1) pass the test.
  template <typename Test>
  int Count(int x0, int y0, int x1, int y1, Test test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
    }
    return n;
  }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

 private:
  std::vector<uint8_t> pixels_;
};

class RenderGlTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    context = SharedGlContext();
    SKIP_OR_FAIL_WITHOUT_GL(context->ok());
    game->imports = &RealImports();
    graphics.textures = nullptr;  // the real ones, decoded into this context
    OpenGraphics(*game);
    ReshapeGame(*game, kGlWindowWidth, kGlWindowHeight);
    ASSERT_NE(graphics.textures, nullptr);
    for (int i = 0; i < kTextureCount; ++i) ASSERT_NE(graphics.textures[i].glName, 0u) << i;
  }
  void TearDown() override {
    if (game && context != nullptr && context->ok()) ReleaseGraphics();
    LogicTest::TearDown();
  }
  Frame Read() const { return Frame(context->ReadPixels()); }
  // No background effect: frames free of stars.
  void DropStarfield() {
    delete graphics.backgroundEffect;
    graphics.backgroundEffect = nullptr;
  }
  // Window pixel of a point in the HUD (or the default world view at the origin).
  int PixelX(float x) const {
    return static_cast<int>((x / (2.0f * game->view.hudHalfWidth) + 0.5f) * kGlWindowWidth);
  }
  int PixelY(float y) const {
    return static_cast<int>((y / (2.0f * game->view.hudHalfHeight) + 0.5f) * kGlWindowHeight);
  }
  static int StackDepth(GLenum which) {
    GLint depth = -1;
    glGetIntegerv(which, &depth);
    return depth;
  }

  TestGlContext* context = nullptr;
};
