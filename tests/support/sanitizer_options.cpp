// Options for sanitizer builds (the test command builds everything with AddressSanitizer
// and UndefinedBehaviorSanitizer). Leak reports pass over what a system library keeps
// from its own start-up, and nothing more; every suppression that fires is listed at
// exit, so a suppression that starts hiding more shows.

extern "C" const char* __asan_default_options() {
  return "detect_leaks=1";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=1";
}
extern "C" const char* __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1";
}

// D-Bus: starting SDL's video asks for the session bus; where none runs, libdbus tries
// to launch one and keeps the buffer it read the failure into, 1032 bytes, whether or
// not SDL is shut down. libdbus is built without frame pointers and ships no symbols
// for its internals, so the leak's stack stops at one unnamed frame inside it: there is
// no function to name, and the library's exact file name, which matches no other
// library, is the narrowest rule that holds. The GL drivers are kept loaded (see
// platform/window.cpp), so that their allocations are named by their library.
//
// Mesa 25 (Debian 13): the GLX client library and the gallium driver it links keep
// their context and screen bookkeeping where the leak checker does not find it (about
// 1 KB direct, 100 KB under it, with the first context; Mesa 22 of Debian 12 leaves
// none). They are built without frame pointers too, so each stack is one unnamed frame
// in the library, and the rule is again the library's own file name: a rule matches a
// leak only when a frame of its stack lies in that library, and our own allocations'
// stacks never do, so a leak of ours in a GL test is still reported (the test
// gl_leak_check shows it).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so.3\n"
         "leak:libGLX_mesa.so.0\n"
         "leak:/libgallium-*.so\n";
}
