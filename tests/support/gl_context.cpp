/*
 * Opens a hidden SDL window with a GL context and reads back what was drawn there. The constructor
 * reports no error itself: window_ and context_ are set together, once both exist, so a null
 * context_ tells callers that a step failed. SharedTestGlContext keeps one such object for the
 * whole process.
 */
#include "tests/support/gl_context.h"

#include <GL/gl.h>
#include <SDL.h>

#include <cstdlib>
#include <cstring>

bool GlContextRequired() {
  const char* required = std::getenv("VORPLEN_REQUIRE_GL");
  return required != nullptr && std::strcmp(required, "1") == 0;
}

TestGlContext::TestGlContext(int width, int height) : width_(width), height_(height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  // SDL uses these attributes while it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_Window* window =
      SDL_CreateWindow("Vorplen test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window == nullptr) return;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    SDL_DestroyWindow(window);
    return;
  }
  SDL_GL_MakeCurrent(window, context);
  window_ = window;
  context_ = context;
}

TestGlContext::~TestGlContext() {
  if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_ != nullptr) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  // Video stays up: shutting it down would unload the GL driver, and the leak checker
  // could no longer name the driver's process-long allocations.
}

void TestGlContext::Swap() {
  if (window_ != nullptr) SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

std::vector<uint8_t> TestGlContext::ReadPixels() const {
  std::vector<uint8_t> pixels(static_cast<size_t>(width_) * height_ * 4, 0);
  glReadBuffer(GL_BACK);
  // Packing to 1 byte leaves rows unpadded, so they fill the buffer exactly: 640 x 480 x 4 is
  // 1,228,800 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

TestGlContext* SharedTestGlContext(int width, int height) {
  // The first call fixes the size; later calls get the same context whatever size they pass.
  static TestGlContext* context = new TestGlContext(width, height);
  return context;
}
