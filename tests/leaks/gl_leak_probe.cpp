// The leak checker's rules for the GL driver, put to the proof (tests/gl_leak_check.sh):
// this program makes a GL context as the GL tests do and draws a frame with it, so the
// driver makes all that a test's first context makes; given --leak-ours it also loses
// a buffer of its own, which the checker must still report, alone.

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/support/gl_context.h"

namespace {

constexpr int kSide = 64;
constexpr size_t kLostBytes = 4242;  // the size the check looks for in the report

void* volatile lastBuffer = nullptr;

// A buffer of ours, lost in the middle of GL work: its only pointer is overwritten.
__attribute__((noinline)) void LoseABufferOfOurs() {
  lastBuffer = std::malloc(kLostBytes);
  std::memset(lastBuffer, 1, kLostBytes);
  lastBuffer = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const bool leakOurs = argc > 1 && std::strcmp(argv[1], "--leak-ours") == 0;
  TestGlContext* gl = SharedTestGlContext(kSide, kSide);
  if (!gl->ok()) {
    std::fprintf(stderr, "gl_leak_probe: no GL context\n");
    return 3;
  }
  glClearColor(0.0f, 0.0f, 0.5f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (leakOurs) LoseABufferOfOurs();
  glBegin(GL_TRIANGLES);
  glColor3f(1.0f, 0.5f, 0.0f);
  glVertex2f(-1.0f, -1.0f);
  glVertex2f(1.0f, -1.0f);
  glVertex2f(0.0f, 1.0f);
  glEnd();
  const auto pixels = gl->ReadPixels();
  gl->Swap();
  std::printf("gl_leak_probe: drew %zu bytes of pixels%s\n", pixels.size(),
              leakOurs ? ", and lost a buffer of ours" : "");
  return 0;
}
