// The bounded read of a kept file.

#include "storage/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Reads until the buffer is full or the file ends; -1 on an error.
ssize_t ReadFully(int fd, char* out, size_t capacity) {
  size_t size = 0;
  while (size < capacity) {
    ssize_t got = read(fd, out + size, capacity - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    size += static_cast<size_t>(got);
  }
  return static_cast<ssize_t>(size);
}

}  // namespace

ReadOutcome ReadBounded(const char* path, FileBytes& file) {
  file.size = 0;
  file.error = 0;
  // Non-blocking, so a pipe with no writer does not hold the game at start-up.
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    file.error = errno;
    return file.error == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
  }
  struct stat status;
  if (fstat(fd, &status) != 0) {
    file.error = errno;
    close(fd);
    return ReadOutcome::Failed;
  }
  if (!S_ISREG(status.st_mode)) {
    close(fd);
    return ReadOutcome::NotAFile;
  }
  ReadOutcome outcome = ReadOutcome::Whole;
  ssize_t got = ReadFully(fd, file.bytes, sizeof file.bytes);
  if (got < 0) {
    file.error = errno;
    outcome = ReadOutcome::Failed;
  } else {
    file.size = static_cast<size_t>(got);
    char beyond;
    if (file.size == sizeof file.bytes && ReadFully(fd, &beyond, 1) != 0) {
      outcome = ReadOutcome::TooLong;
    }
  }
  close(fd);
  return outcome;
}
