// Smooth motion on real pixels: at 60 frames a second a sprite flying at a constant
// speed moves on every frame by a third of its step a tick; with smooth motion off it
// moves a whole step on every third frame.

#include <GL/gl.h>

#include <climits>
#include <vector>

#include "render/graphics.h"
#include "tests/render_gl_fixture.h"

namespace {

constexpr float kStepUnits = 9.0f;   // the cup's step a tick
constexpr int kFrames = 13;          // frames 1/60 s apart
constexpr int64_t kStartMs = 20000;  // long after the last tick: the first frame ticks

class SmoothMotionGlTest : public RenderGlTest {
 protected:
  void SetUp() override {
    RenderGlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    DropStarfield();
    game->screen.introPending = false;
    ClearSprites(*game);
    game->screen.mode = GameMode::Play;
    // No newcomers: nothing but the cup moves in the view.
    game->director.drifterCap = 0;
    game->director.swarmChance = game->director.pickupChance = game->director.specialChance =
        INT32_MAX;
    Sprite* cup = SpawnSprite(*game, Cup, -200.0f, 0.0f, kStepUnits, 0.0f, 0);
    ASSERT_NE(cup, nullptr);
    cup->ticksPerFrame = INT32_MAX;  // one picture throughout
  }

  // The horizontal centre of the lit pixels in the band of the cup's row, in pixels.
  float CupCentreX() {
    Frame frame = Read();
    double sum = 0.0;
    double weight = 0.0;
    for (int y = PixelY(-30); y < PixelY(30); ++y) {
      for (int x = 0; x < kGlWindowWidth; ++x) {
        int lit = frame.At(x, y).Brightest();
        if (lit <= 60) continue;
        sum += static_cast<double>(x) * lit;
        weight += lit;
      }
    }
    return weight > 0.0 ? static_cast<float>(sum / weight) : -1.0f;
  }

  // How far the cup is drawn to move from each frame to the next, in pixels.
  std::vector<float> FrameSteps(bool smoothMotion) {
    game->settings.smoothMotion = smoothMotion ? kSmoothMotionOn : kSmoothMotionOff;
    std::vector<float> steps;
    float last = 0.0f;
    for (int k = 0; k < kFrames; ++k) {
      game->clock.now = static_cast<double>(kStartMs + k * 1000 / 60) / 1000.0;
      UpdateFrame(*game);
      float centre = CupCentreX();
      if (k > 0) steps.push_back(centre - last);
      last = centre;
    }
    return steps;
  }

  float PixelsPerUnit() const { return kGlWindowWidth / game->view.viewWidth; }
};

TEST_F(SmoothMotionGlTest, AtSixtyFramesASecondASpriteMovesAThirdOfItsStepEveryFrame) {
  float step = kStepUnits * PixelsPerUnit();
  std::vector<float> steps = FrameSteps(true);
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_NEAR(steps[i], step / 3.0f, 1.0f) << "frame " << i + 1;
  }
}

TEST_F(SmoothMotionGlTest, WithSmoothMotionOffASpriteMovesAWholeStepEveryThirdFrame) {
  float step = kStepUnits * PixelsPerUnit();
  std::vector<float> steps = FrameSteps(false);
  int moves = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "frame " << i + 1);
    if (steps[i] > step / 2.0f) {
      EXPECT_NEAR(steps[i], step, 1.0f);
      ++moves;
    } else {
      EXPECT_NEAR(steps[i], 0.0f, 0.5f);
    }
  }
  EXPECT_EQ(moves, 3);  // the ticks of frames 67, 117 and 167 ms after the first
}

}  // namespace
