// Taking and releasing the kept files' lock.

#include "storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace {

constexpr int kLockRetryMilliseconds = 5;
constexpr long kNanosecondsPerMillisecond = 1000000;
constexpr mode_t kLockFileMode = 0644;

void SleepMilliseconds(int milliseconds) {
  timespec pause{0, milliseconds * kNanosecondsPerMillisecond};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {}
}

}  // namespace

int TakeFileLock(const char* lockPath, bool create, FileLock& lock) {
  lock.fd = -1;
  int flags = O_RDWR | O_CLOEXEC | O_NOCTTY | (create ? O_CREAT : 0);
  int fd = open(lockPath, flags, kLockFileMode);
  if (fd < 0) return errno;
  for (int waited = 0;; waited += kLockRetryMilliseconds) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      lock.fd = fd;
      return 0;
    }
    int error = errno;
    bool busy = error == EWOULDBLOCK || error == EINTR;
    if (!busy || waited >= kLockWaitMilliseconds) {
      close(fd);
      return error;
    }
    SleepMilliseconds(kLockRetryMilliseconds);
  }
}

void ReleaseFileLock(FileLock& lock) {
  if (lock.fd >= 0) close(lock.fd);
  lock.fd = -1;
}
