#pragma once
// A real OpenGL context for drawing tests: a hidden SDL window under the virtual X
// display, with the same pixel-format wishes as the game's window.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Whether this run promises a GL context: the test command always provides one and
// says so (VORPLEN_REQUIRE_GL=1), and then a test that cannot get one fails.
bool GlContextRequired();

// In a GL test's set-up: without a context the test fails where one is promised, and
// is skipped elsewhere (a run without a display).
#define SKIP_OR_FAIL_WITHOUT_GL(ok)                                                  \
  do {                                                                               \
    if (!(ok)) {                                                                     \
      if (GlContextRequired()) FAIL() << "no GL context, and this run requires one"; \
      GTEST_SKIP() << "no GL context (run under scripts/virtual-display.sh)";        \
    }                                                                                \
  } while (0)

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
