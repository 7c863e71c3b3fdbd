// Loaded ahead of the GL driver (LD_PRELOAD) into a program that draws with GL, for
// bench/startup.sh: when the program clears for its second frame, its first has been
// presented; the clock then (CLOCK_REALTIME, nanoseconds) goes to the file that
// VORPLEN_FIRST_FRAME_FILE names, and the program ends there.

#include <GL/gl.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int kClearsToFirstFrame = 2;
constexpr long long kNanosecondsPerSecond = 1000000000LL;

void WriteClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const char* path = getenv("VORPLEN_FIRST_FRAME_FILE");
  if (path == nullptr) return;
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return;
  char line[32];
  int n = snprintf(line, sizeof line, "%lld\n",
                   static_cast<long long>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec);
  if (n > 0) (void)!write(fd, line, static_cast<size_t>(n));
  close(fd);
}

}  // namespace

extern "C" void glClear(GLbitfield mask) {
  static const auto real = reinterpret_cast<void (*)(GLbitfield)>(dlsym(RTLD_NEXT, "glClear"));
  static int clears = 0;
  if (++clears == kClearsToFirstFrame) {
    WriteClock();
    _exit(0);
  }
  if (real != nullptr) real(mask);
}
