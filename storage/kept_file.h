#pragma once
// One kind of kept file (the Hall of Gromble, the settings): its name, its first line,
// its place and the game's words about it; and the locked steps that every load and
// save of it takes.

#include <cstdint>

#include "storage/atomic_replace.h"
#include "storage/bounded_read.h"
#include "storage/file_lock.h"
#include "storage/keep_report.h"
#include "storage/kept_text.h"
#include "storage/places.h"

struct KeptFile {
  const char* name;          // in its folder, e.g. "scores"
  KeptTextKind text;         // its first line
  const char* entry;         // what one entry is called in a message, e.g. "row"
  const char* entries;       // and more than one, e.g. "rows"
  const char* couldNotSave;  // what the game shows when a save fails
  const char* keptWords;     // e.g. "the Hall of Gromble is kept", before where
};

// Where one kept file and its companions are. A kept file that is a symbolic link is
// the player's choice of where it lives: the file it leads to is read, set aside and
// replaced (through a new file beside it), and the link stays as it is. The lock is
// always the one in the game's own folder.
struct KeptPaths {
  PathText file;    // e.g. .../vorplen/scores, or the file its link leads to
  PathText folder;  // the folder `file` is in, flushed after a replacement
  PathText lock;    // .../vorplen/scores.lock
  PathText fresh;   // `file`.new, the text being written
  int linkError;    // 0, or why a link in the file's place leads to no plain file
};

// A kept file opened for one load or save: its paths and, while held, its lock.
struct KeptSession {
  const KeptFile* file;
  const StoragePlace* place;
  KeptPaths paths;
  FileLock lock;
};

// What was read from the disk, as a record of the kind's own type.
template <typename Record>
struct KeptReading {
  ReadOutcome outcome;
  Record record;    // what was read, or the defaults where nothing could be
  int32_t entries;  // how many entries were read
  Damage damage;    // problems == 0: the file is whole (or missing)
};

// Says in the report how the place was found when the base-directory rules did not go
// as they should (a variable passed over, or no place at all).
void NotePlace(const KeptFile& file, const StoragePlace& place, KeepReport& report);

// Opens a session for a load: false when the folder does not exist (nothing was ever
// saved) or its paths do not fit. The lock is taken when it can be; a load without it
// reads but sets nothing aside.
bool OpenForLoad(const KeptFile& file, const StoragePlace& place, KeptSession& session,
                 KeepReport& report);
// Opens a session for a save: makes the folders and takes the lock, or reports why not
// (a link in the file's place that leads to no plain file is refused too).
bool OpenForSave(const KeptFile& file, const StoragePlace& place, KeptSession& session,
                 KeepReport& report);
void CloseSession(KeptSession& session);

// The damage a read itself found (too long, not a plain file, unreadable); none for a
// whole or missing file.
void NoteReadDamage(ReadOutcome outcome, int error, Damage& damage);

// Moves a damaged file aside as "NAME.damaged" and says so in the report: what was
// wrong, how many entries were kept and where the file went. False when it could not
// be moved (the report says so too).
bool SetAsideDamaged(KeptSession& session, const Damage& damage, int32_t entriesKept,
                     KeepReport& report);

// Replaces the file with `bytes`. On failure the report says so with the game's words.
// The new file may be in place even when a step failed (flushing the folder).
ReplaceFailure WriteKept(KeptSession& session, const char* bytes, size_t size, KeepReport& report);
