// Options for sanitizer builds (the test command builds everything with AddressSanitizer
// and UndefinedBehaviorSanitizer): leak reports stop at the system's GL, X, D-Bus and
// SDL libraries, whose process-long allocations are none of the game's.

extern "C" const char* __asan_default_options() { return "detect_leaks=1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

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
