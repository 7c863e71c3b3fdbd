#pragma once
// A real OpenGL context for drawing tests: a hidden SDL window under the virtual X
// display, with the same pixel-format wishes as the game's window.

#include <cstdint>
#include <vector>

class TestGlContext {
 public:
  TestGlContext(int width, int height);
  ~TestGlContext();
  TestGlContext(const TestGlContext&) = delete;
  TestGlContext& operator=(const TestGlContext&) = delete;

  bool ok() const { return context_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  void Swap();
  // The back buffer's RGBA pixels, bottom row first.
  std::vector<uint8_t> ReadPixels() const;

 private:
  int width_, height_;
  void* window_ = nullptr;
  void* context_ = nullptr;
};

// One context for the whole test process, made on first use at the given size and
// never torn down: closing SDL's video would unload the GL driver, and the leak checker
// could then no longer tell the driver's process-long allocations from the game's.
TestGlContext* SharedTestGlContext(int width, int height);
