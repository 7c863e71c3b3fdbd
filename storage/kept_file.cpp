// The locked steps shared by the loads and saves of every kept file.

#include "storage/kept_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "storage/set_aside.h"

namespace {

// The locked steps that loads and saves of a kept file share. A session is opened by OpenForLoad
// or OpenForSave, which work out the paths and take the lock; the caller then reads, may move a
// damaged file aside and may write a new one, and ends with CloseSession. The session carries the
// paths and the lock from step to step, and lock.fd below 0 means it holds no lock. Problems go
// into the caller's report as text, while the return values tell the caller whether to go on.
constexpr const char* kDamagedSuffix = "damaged";
constexpr size_t kLineNoteCapacity = 32;  // "line N: "
const char* const kTooLong = "longer than any file this game writes";
const char* const kNotAPlainFile = "not a plain file";
constexpr const char* kFreshSuffix = ".new";
// Negative, so it cannot be mistaken for an errno value, which is positive.
constexpr int kLinkToNoPlainFile = -1;  // a linkError: the link leads to a folder, a pipe...

static_assert(kPathCapacity >= PATH_MAX, "realpath writes up to PATH_MAX bytes");

// Where a symbolic link in the file's place leads, when it leads to a plain file; a
// plain file (or none) stays as it is. Returns 0, or why the link leads to no plain file.
int FollowLink(PathText& file) {
  struct stat status;
  // lstat looks at the link itself, where stat would already have followed it. A file that is
  // missing also returns 0 here, because a first save has nothing in its place yet.
  if (lstat(file.text, &status) != 0 || !S_ISLNK(status.st_mode)) return 0;
  PathText target;
  if (realpath(file.text, target.text) == nullptr) return errno;
  if (stat(target.text, &status) != 0) return errno;
  if (!S_ISREG(status.st_mode)) return kLinkToNoPlainFile;
  // Changed only once the target has proved to be a plain file; on every failure above, `file`
  // still names the link.
  file = target;
  return 0;
}

// The folder part of a path: everything before its last '/', or "/" itself.
bool FolderOf(PathText& folder, const PathText& path) {
  const char* slash = std::strrchr(path.text, '/');
  if (slash == nullptr) return false;
  // For "/scores" the slash is the first character, so the length is 1 and the folder "/"; for
  // "/a/scores" it is 2 and the folder "/a".
  size_t length = slash == path.text ? 1 : static_cast<size_t>(slash - path.text);
  std::memcpy(folder.text, path.text, length);
  folder.text[length] = '\0';
  return true;
}

// The lock's path is built from the place's folder, before the link is followed, so copies of the
// game meet at one lock wherever the link leads. With `scores` linked to /data/s, the folder
// becomes /data and the fresh file /data/s.new. False means a path did not fit; a bad link is left
// in linkError for the caller to judge.
bool MakePaths(const KeptFile& file, const StoragePlace& place, KeptPaths& paths) {
  const char* folder = place.folder.text;
  if (!JoinPath(paths.file, folder, file.name) ||
      !JoinPath(paths.lock, folder, file.name, ".lock")) {
    return false;
  }
  paths.linkError = FollowLink(paths.file);
  // FolderOf must come first: it fails when the path has no '/', and strrchr would then return
  // null.
  return FolderOf(paths.folder, paths.file) &&
         JoinPath(paths.fresh, paths.folder.text, std::strrchr(paths.file.text, '/') + 1,
                  kFreshSuffix);
}

const char* LinkProblem(int error) {
  switch (error) {
    case ENOENT: return "a symbolic link that leads to no file";
    case ELOOP: return "a symbolic link in a loop";
    case kLinkToNoPlainFile: return "a symbolic link to something that is not a plain file";
    default: return std::strerror(error);
  }
}

// Only pointers are kept, so `file` and `place` must outlive the session. The descriptor starts at
// -1 so that the session counts as unlocked until a lock is taken.
void StartSession(const KeptFile& file, const StoragePlace& place, KeptSession& session) {
  session.file = &file;
  session.place = &place;
  session.lock.fd = -1;
}

}  // namespace

void NotePlace(const KeptFile& file, const StoragePlace& place, KeepReport& report) {
  char note[kPlaceNoteCapacity];
  DescribePlace(place, note);
  if (note[0] == '\0') return;
  if (place.known) {
    AddToReport(report, "%s: %s in %s instead", note, file.keptWords, place.folder.text);
  } else {
    AddToReport(report, "%s: %s in memory only", note, file.keptWords);
  }
}

bool OpenForLoad(const KeptFile& file, const StoragePlace& place, KeptSession& session,
                 KeepReport& report) {
  StartSession(file, place, session);
  // Checked before anything else, so a load makes no folder and a first start passes without a
  // message.
  if (!FolderExists(place.folder.text)) return false;
  if (!MakePaths(file, place, session.paths)) {
    AddToReport(report, "the path of %s in %s is too long", file.name, place.folder.text);
    return false;
  }
  // The result is not checked, since a load may go on unlocked; SetAsideDamaged looks at lock.fd
  // later.
  TakeFileLock(session.paths.lock.text, true, session.lock);
  return true;
}

bool OpenForSave(const KeptFile& file, const StoragePlace& place, KeptSession& session,
                 KeepReport& report) {
  StartSession(file, place, session);
  if (!MakePaths(file, place, session.paths)) {
    AddToReport(report, "%s: the path of %s in %s is too long", file.couldNotSave, file.name,
                place.folder.text);
    return false;
  }
  // With a link error, paths.file still names the link, so a save that went on would be aimed at
  // the link and not at the player's file.
  if (session.paths.linkError != 0) {
    AddToReport(report, "%s: %s/%s is %s", file.couldNotSave, place.folder.text, file.name,
                LinkProblem(session.paths.linkError));
    return false;
  }
  // The folders come before the lock, because the lock file lies in them.
  int error = MakeFolders(place.folder.text);
  if (error != 0) {
    AddToReport(report, "%s: making %s: %s", file.couldNotSave, place.folder.text,
                std::strerror(error));
    return false;
  }
  error = TakeFileLock(session.paths.lock.text, true, session.lock);
  if (error != 0) {
    AddToReport(report, "%s: locking %s: %s", file.couldNotSave, session.paths.lock.text,
                LockFailureReason(error));
    return false;
  }
  return true;
}

void CloseSession(KeptSession& session) {
  ReleaseFileLock(session.lock);
}

void NoteReadDamage(ReadOutcome outcome, int error, Damage& damage) {
  switch (outcome) {
    case ReadOutcome::Missing:
    case ReadOutcome::Whole: break;
    case ReadOutcome::TooLong: NoteDamage(damage, 0, kTooLong); break;
    case ReadOutcome::NotAFile: NoteDamage(damage, 0, kNotAPlainFile); break;
    case ReadOutcome::Failed: NoteDamage(damage, 0, std::strerror(error)); break;
  }
}

bool SetAsideDamaged(KeptSession& session, const Damage& damage, int32_t entriesKept,
                     KeepReport& report) {
  const char* path = session.paths.file.text;
  char where[kLineNoteCapacity] = "";
  if (damage.firstLine > 0) {
    std::snprintf(where, sizeof where, "line %d: ", static_cast<int>(damage.firstLine));
  }
  AddToReport(report, "%s is damaged (%s%s; %d problem%s in all)", path, where, damage.firstReason,
              static_cast<int>(damage.problems), damage.problems == 1 ? "" : "s");
  if (entriesKept == 0) {
    AddToReport(report, "nothing in it could be read");
  } else {
    AddToReport(report, "kept %d %s", static_cast<int>(entriesKept),
                entriesKept == 1 ? session.file->entry : session.file->entries);
  }
  // Without the lock another copy may be at work on this file, so it is not moved. On false a save
  // must not write over the damaged file.
  if (session.lock.fd < 0) {
    AddToReport(report, "left it as it is (it could not be locked)");
    return false;
  }
  PathText aside{};
  int error = SetAside(path, kDamagedSuffix, aside);
  if (error != 0) {
    AddToReport(report, "could not move it aside: %s", std::strerror(error));
    return false;
  }
  AddToReport(report, "moved it to %s", aside.text);
  return true;
}

ReplaceFailure WriteKept(KeptSession& session, const char* bytes, size_t size, KeepReport& report) {
  ReplaceFailure failure = ReplaceFile(session.paths.folder.text, session.paths.file.text,
                                       session.paths.fresh.text, bytes, size);
  // A null step means that everything went well. When `replaced` is set despite a failed step, the
  // new file is already in place and the trouble lies with its folder, so the message names the
  // folder instead of the fresh file.
  if (failure.step != nullptr) {
    AddToReport(report, "%s: %s %s: %s", session.file->couldNotSave, failure.step,
                failure.replaced ? session.paths.folder.text : session.paths.fresh.text,
                std::strerror(failure.error));
  }
  return failure;
}
