#pragma once
// Replacing a kept file so that a crash or a power cut at any instant leaves either the
// old file or the new one, never a mix: the new text goes to "NAME.new" in the same
// folder, is flushed to the disk, renamed over the old file, and the folder is flushed
// so the rename itself survives. Callers hold the file's lock, so one "NAME.new" at a
// time is enough; one left by a crash is simply written over.

#include <cstddef>

// The step of a replacement that failed, for the player's message.
struct ReplaceFailure {
  const char* step;  // null when it worked, else e.g. "writing"
  int error;         // its errno
  bool replaced;     // the new file is in place (only flushing the folder may have failed)
};

ReplaceFailure ReplaceFile(const char* folder, const char* path, const char* newPath,
                           const char* bytes, size_t size);
