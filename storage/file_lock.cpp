// Taking and releasing the kept files' lock.

#include "storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

// Polls for an exclusive flock, sleeping between tries, until it is granted, fails outright or the
// wait runs out. The open descriptor carries the lock: the caller gets it in FileLock on success,
// and a failed take closes it.
constexpr int kLockRetryMilliseconds = 5;
constexpr long kNanosecondsPerMillisecond = 1000000;
constexpr mode_t kLockFileMode = 0644;

void SleepMilliseconds(int milliseconds) {
  timespec pause{0, milliseconds * kNanosecondsPerMillisecond};
  // An interrupted nanosleep leaves the unslept time in pause, so the next pass sleeps only the
  // remainder.
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {}
}

}  // namespace

int TakeFileLock(const char* lockPath, bool create, FileLock& lock) {
  // Set before anything can fail, so a release after a failed take closes nothing.
  lock.fd = -1;
  // Not blocking, so that a pipe in its place does not hold the open.
  int flags = O_RDWR | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK | (create ? O_CREAT : 0);
  int fd = open(lockPath, flags, kLockFileMode);
  if (fd < 0) return errno;
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    return kLockNotAPlainFile;
  }
  // Counts intended sleeps, not clock time: 5 ms steps up to 2000 give at most 401 tries.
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

const char* LockFailureReason(int error) {
  switch (error) {
    case EWOULDBLOCK: return "another copy of the game holds it";
    case ELOOP: return "it is a symbolic link, which the game never follows";
    case kLockNotAPlainFile: return "it is not a plain file";
    default: return std::strerror(error);
  }
}

void ReleaseFileLock(FileLock& lock) {
  // Closing drops the flock; the -1 then makes a second release do nothing.
  if (lock.fd >= 0) close(lock.fd);
  lock.fd = -1;
}
