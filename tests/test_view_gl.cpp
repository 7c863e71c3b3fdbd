// The world and HUD projections on real pixels: a square drawn at a point lands
// where the world-to-window mapping puts it, and the matrix stacks come back as
// they were.

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "app/shell.h"
#include "render/graphics.h"
#include "render/view.h"
#include "tests/support/gl_context.h"
#include "tests/support/logic_fixture.h"

namespace {

// At 4:3 a view 800 units wide is 600 high, and 2.5 units make one pixel both ways.
constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 240;

TestGlContext* SharedContext() {
  return SharedTestGlContext(kWindowWidth, kWindowHeight);
}

class ViewGlTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    context = SharedContext();
    SKIP_OR_FAIL_WITHOUT_GL(context->ok());
    ReshapeGame(*game, kWindowWidth, kWindowHeight);
    // Depth testing, texturing or blending could hide or tint the flat white square, so they are
    // off before the buffer is cleared to black.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // A white square of the given edge centred on (x, y) in the current view.
  static void DrawSquare(float x, float y, float edge) {
    float h = edge * 0.5f;
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glVertex2f(x - h, y - h);
    glVertex2f(x + h, y - h);
    glVertex2f(x + h, y + h);
    glVertex2f(x - h, y + h);
    glEnd();
  }

  // Reads only the red byte of each four-byte pixel, enough to tell white from black. Row 0 is the
  // bottom one, so py grows with y. A point outside the window counts as unlit, which keeps the
  // index inside the buffer.
  bool Lit(const std::vector<uint8_t>& pixels, int px, int py) const {
    if (px < 0 || py < 0 || px >= kWindowWidth || py >= kWindowHeight) return false;
    return pixels[(static_cast<size_t>(py) * kWindowWidth + px) * 4] > 128;
  }

  static int StackDepth(GLenum which) {
    // GL leaves the value alone when a query fails, so -1 cannot pass for the depth of 1 the tests
    // expect.
    GLint depth = -1;
    glGetIntegerv(which, &depth);
    return depth;
  }

  TestGlContext* context = nullptr;
};

TEST_F(ViewGlTest, WorldPointsLandWhereTheMappingSays) {
  struct Case {
    float cameraX, cameraY, roll, vw;
    float x, y;
  };
  const Case cases[] = {
      {0, 0, 0, 800, 100, 50},
      {1000, -200, 90, 800, 1100, -200},  // 100 right of the camera, rolled to above it
      {-300, 400, 0, 1600, -700, 100},
      {50, 50, -45, 800, 150, 50},
  };
  for (const Case& c : cases) {
    game->view.cameraX = c.cameraX;
    game->view.cameraY = c.cameraY;
    game->view.roll = c.roll;
    game->view.viewWidth = c.vw;
    UpdateViewExtents(*game);
    glClear(GL_COLOR_BUFFER_BIT);
    BeginWorldView(*game);
    // GL applies the last transform to a vertex first, so the camera offset comes before the roll
    // and the view turns about the camera, not the world's origin.
    glRotatef(game->view.roll, 0, 0, 1);
    ApplyCamera(*game);
    // The edge grows with the view width, so the square stays 4 pixels wide at either zoom: 10 of
    // 800 units, or 20 of 1600, across 320 pixels.
    DrawSquare(c.x, c.y, 10.0f * c.vw / 800.0f);
    EndView();
    std::vector<uint8_t> pixels = context->ReadPixels();

    // The expected pixel is worked out without GL's matrices. In the second case the offset (100,
    // 0) turned by 90 degrees becomes (0, 100), which in a view 600 high is pixel (160, 160).
    double radians = c.roll * M_PI / 180.0;
    double dx = c.x - c.cameraX, dy = c.y - c.cameraY;
    double rx = dx * std::cos(radians) - dy * std::sin(radians);
    double ry = dx * std::sin(radians) + dy * std::cos(radians);
    int px = static_cast<int>(std::lround((rx / game->view.viewWidth + 0.5) * kWindowWidth));
    int py = static_cast<int>(std::lround((ry / game->view.viewHeight + 0.5) * kWindowHeight));
    SCOPED_TRACE(testing::Message() << "point (" << c.x << ", " << c.y << ") roll " << c.roll
                                    << " at pixel (" << px << ", " << py << ")");
    EXPECT_TRUE(Lit(pixels, px, py));
    // The square reaches about 2 pixels from its centre, so 8 pixels away must still be black.
    EXPECT_FALSE(Lit(pixels, px + 8, py));
    EXPECT_FALSE(Lit(pixels, px, py - 8));
    EXPECT_EQ(StackDepth(GL_PROJECTION_STACK_DEPTH), 1);
    EXPECT_EQ(StackDepth(GL_MODELVIEW_STACK_DEPTH), 1);
  }
}

TEST_F(ViewGlTest, HudPointsIgnoreRollAndCamera) {
  game->view.cameraX = 700;
  game->view.roll = 30;
  UpdateViewExtents(*game);
  BeginHudView(*game);
  DrawSquare(200, -100, 10);
  EndView();
  std::vector<uint8_t> pixels = context->ReadPixels();
  // 800 HUD units across 320 pixels, 600 up 240.
  EXPECT_TRUE(Lit(pixels, 240, 80));
  // The square spans about 238 to 242 across, so 250 is clear of it.
  EXPECT_FALSE(Lit(pixels, 250, 80));
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  EXPECT_EQ(StackDepth(GL_PROJECTION_STACK_DEPTH), 1);
}

}  // namespace
