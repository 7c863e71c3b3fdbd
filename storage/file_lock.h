#pragma once
// The advisory lock two copies of the game take around reading and replacing a kept
// file. It is held on a file of its own beside the kept one ("scores.lock"), which the
// replacing rename never touches, so both copies always lock the same file.

struct FileLock {
  int fd;  // -1 when not held
};

constexpr int kLockWaitMilliseconds = 2000;  // another copy holds it for a save at most

// A lock file that is not a plain file (a pipe, a device): never locked.
constexpr int kLockNotAPlainFile = -1;

// Takes the lock, creating its file when `create` is set. A symbolic link in its place is
// never followed (so nothing is ever created where one leads). Gives up after
// kLockWaitMilliseconds. Returns 0, the errno (EWOULDBLOCK when another copy kept it,
// ELOOP for a link) or kLockNotAPlainFile.
int TakeFileLock(const char* lockPath, bool create, FileLock& lock);
// Why the lock could not be taken, in the player's words.
const char* LockFailureReason(int error);
void ReleaseFileLock(FileLock& lock);
