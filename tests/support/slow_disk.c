// A slow disk for the whole-program checks, loaded into the game with LD_PRELOAD. An
// fsync or fdatasync of a file or folder under VORPLEN_SLOW_FOLDER first sleeps
// VORPLEN_FSYNC_DELAY_MS milliseconds, as a slow or network disk makes it wait. Each
// such flush and each buffer swap of the game's window (SDL_GL_SwapWindow) is logged
// with its wall-clock time in seconds to VORPLEN_SLOW_DISK_LOG, one line each:
//
//   swap 1700000000.123456
//   flush-begin 1700000000.200000 /tmp/x/vorplen-script-ab12/data/vorplen/scores.new
//   flush-end 1700000003.200000 /tmp/x/vorplen-script-ab12/data/vorplen/scores.new

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef int (*FlushFunction)(int fd);
typedef void (*SwapFunction)(void* window);

// The next definition of a function: the C library's, or SDL's. (ISO C has no cast from
// an object pointer to a function pointer; POSIX promises the bytes are the same.)
static void NextDefinition(const char* name, void* function, size_t size) {
  void* symbol = dlsym(RTLD_NEXT, name);
  memcpy(function, &symbol, size);
}

static double Now(void) {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

// One line, in one write, so that lines from two threads never mix.
static void Log(const char* what, const char* path) {
  static int log = -2;
  if (log == -2) {
    const char* name = getenv("VORPLEN_SLOW_DISK_LOG");
    log = name != NULL ? open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }
  if (log < 0) return;
  char line[PATH_MAX + 64];
  int length = snprintf(line, sizeof line, "%s %.6f%s%s\n", what, Now(), path[0] ? " " : "", path);
  if (length > 0 && (size_t)length < sizeof line) {
    ssize_t wrote = write(log, line, (size_t)length);
    (void)wrote;
  }
}

// The path of an open file into `path`, or "" when it is not under the slow folder.
static void SlowPath(int fd, char* path, size_t capacity) {
  path[0] = '\0';
  const char* folder = getenv("VORPLEN_SLOW_FOLDER");
  if (folder == NULL || folder[0] == '\0') return;
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t length = readlink(link, path, capacity - 1);
  if (length < 0) length = 0;
  path[length] = '\0';
  if (strncmp(path, folder, strlen(folder)) != 0) path[0] = '\0';
}

static int SlowFlush(int fd, const char* name) {
  FlushFunction next;
  NextDefinition(name, &next, sizeof next);
  char path[PATH_MAX];
  SlowPath(fd, path, sizeof path);
  if (path[0] == '\0') return next(fd);
  Log("flush-begin", path);
  const char* delay = getenv("VORPLEN_FSYNC_DELAY_MS");
  long milliseconds = delay != NULL ? strtol(delay, NULL, 10) : 0;
  struct timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {}
  int result = next(fd);
  Log("flush-end", path);
  return result;
}

int fsync(int fd) {
  return SlowFlush(fd, "fsync");
}

int fdatasync(int fd) {
  return SlowFlush(fd, "fdatasync");
}

void SDL_GL_SwapWindow(void* window) {
  static SwapFunction next = NULL;
  if (next == NULL) NextDefinition("SDL_GL_SwapWindow", &next, sizeof next);
  next(window);
  Log("swap", "");
}
