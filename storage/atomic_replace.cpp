// The crash-safe replacement of a kept file.

#include "storage/atomic_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

constexpr mode_t kKeptFileMode = 0644;

bool WriteFully(int fd, const char* bytes, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t wrote = write(fd, bytes + done, size - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      if (wrote == 0) errno = EIO;
      return false;
    }
    done += static_cast<size_t>(wrote);
  }
  return true;
}

ReplaceFailure Outcome(const char* step, int error, bool replaced = false) {
  return ReplaceFailure{step, error, replaced};
}

// Writes and flushes the new file; its own failure, or none.
ReplaceFailure WriteNewFile(const char* newPath, const char* bytes, size_t size) {
  int fd = open(newPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                kKeptFileMode);
  if (fd < 0) return Outcome("creating", errno);
  if (!WriteFully(fd, bytes, size)) {
    int error = errno;
    close(fd);
    return Outcome("writing", error);
  }
  if (fsync(fd) != 0) {
    int error = errno;
    close(fd);
    return Outcome("flushing", error);
  }
  if (close(fd) != 0) return Outcome("closing", errno);
  return Outcome(nullptr, 0);
}

// Flushes the folder's entries. A file system that cannot flush a folder says EINVAL;
// the rename is then as safe as it can be made there.
int FlushFolder(const char* folder) {
  int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  close(fd);
  return error;
}

}  // namespace

ReplaceFailure ReplaceFile(const char* folder, const char* path, const char* newPath,
                           const char* bytes, size_t size) {
  ReplaceFailure failure = WriteNewFile(newPath, bytes, size);
  if (failure.step == nullptr && rename(newPath, path) != 0) failure = Outcome("renaming", errno);
  if (failure.step != nullptr) {
    // The old file is untouched; the half-made one goes.
    unlink(newPath);
    return failure;
  }
  int error = FlushFolder(folder);
  if (error != 0) return Outcome("flushing the folder", error, true);
  return Outcome(nullptr, 0, true);
}
