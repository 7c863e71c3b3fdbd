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
  explicit Starfield(const Game& game);
  void Setup(RandomSource& random) override;
  // Advances every star by one drawn frame, scaled by the frame rate.
  void Move(RandomSource& random) override;
  void Draw(float shiftX, float shiftY) const override;
  void Scroll(float dx, float dy) override;
  // The frames a second the stars move by: the shell's measurement, or 20 before the
  // first one and from a seeding until the next one.
  float FrameRate() const;

  Star brightStars[kBrightStarCount];
  Star warmStars[kWarmStarCount];
  Star dimStars[kDimStarCount];

 private:
  bool assumingRate = false;  // seeded, and moving as at 20 frames a second since
  float fpsAtSetup = 0.0f;    // the shell's measurement when the field was seeded
  double sampleAtSetup = 0.0;
};
