#pragma once
// The advisory lock two copies of the game take around reading and replacing a kept
// file. It is held on a file of its own beside the kept one ("scores.lock"), which the
// replacing rename never touches, so both copies always lock the same file.

struct FileLock {
  int fd;  // -1 when not held
};

constexpr int kLockWaitMilliseconds = 2000;  // another copy holds it for a save at most

// Takes the lock, creating its file when `create` is set. Gives up after
// kLockWaitMilliseconds. Returns 0 or the errno (EWOULDBLOCK when another copy kept it).
int TakeFileLock(const char* lockPath, bool create, FileLock& lock);
void ReleaseFileLock(FileLock& lock);
