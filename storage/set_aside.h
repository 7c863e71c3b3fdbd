#pragma once
// Moving a kept file out of the way under a name of its own ("scores.damaged",
// "scores.old"), so that nothing the player had is lost. A name already taken is never
// replaced: the next free one is used ("scores.damaged.1", ".2", ...).

#include "storage/places.h"

constexpr int kMostSetAsideNames = 1000;  // "NAME.SUFFIX" and "NAME.SUFFIX.1" to ".999"

// Moves `path` to the first free "path.suffix[.N]"; `aside` receives the new name.
// Returns 0 or the errno (EEXIST when every name is taken).
int SetAside(const char* path, const char* suffix, PathText& aside);
