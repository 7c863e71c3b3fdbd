// Settings every test process starts with, built into each test executable: the
// sanitizers' options and leak suppressions, and SDL's dummy sound driver.

#include <cstdlib>

extern "C" const char* __asan_default_options() { return "detect_leaks=1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Allocations that the system's GL, X, D-Bus and SDL libraries keep for the process's
// life; none of them is the game's.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libGLX_mesa\n"
         "leak:libGLdispatch\n"
         "leak:libGLX.so\n"
         "leak:libEGL\n"
         "leak:libgallium\n"
         "leak:swrast_dri\n"
         "leak:libX11\n"
         "leak:libxcb\n"
         "leak:libdbus\n"
         "leak:libSDL2\n"
         "leak:libLLVM\n"
         "leak:libglapi\n"
         "leak:libfontconfig\n";
}

namespace {
// Tests never need a sound card; a run that wants another driver sets it first.
const int kDummyAudio = setenv("SDL_AUDIODRIVER", "dummy", 0);
}  // namespace
