#pragma once
// The 3D starfield: three layers of point stars streaming toward the viewer.

#include "render/background.h"

struct Vec3 {
  float x, y, z;
  void Set(float nx, float ny, float nz) {
    x = nx;
    y = ny;
    z = nz;
  }
  void Zero() { x = y = z = 0.0f; }
};

// Colour then position: the interleaved GL_C3F_V3F layout.
struct Star {
  float red, green, blue;
  float x, y, z;
};
static_assert(sizeof(Star) == 24, "stars are drawn straight from this layout");

constexpr int kBrightStarCount = 64;
constexpr int kWarmStarCount = 32;
constexpr int kDimStarCount = 128;

class Starfield : public BackgroundEffect {
 public:
  explicit Starfield(Game& game);
  void Setup() override;
  void Draw(float shiftX, float shiftY) override;
  void Scroll(float dx, float dy) override;
  // Advances every star by one drawn frame, scaled by the measured frame rate.
  void Step();

  Star brightStars[kBrightStarCount];
  Star warmStars[kWarmStarCount];
  Star dimStars[kDimStarCount];
};
