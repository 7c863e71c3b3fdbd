// The locked steps shared by the loads and saves of every kept file.

#include "storage/kept_file.h"

#include <cerrno>
#include <cstring>

#include "storage/set_aside.h"

namespace {

constexpr const char* kDamagedSuffix = "damaged";
constexpr size_t kLineNoteCapacity = 32;  // "line N: "
const char* const kTooLong = "longer than any file this game writes";
const char* const kNotAPlainFile = "not a plain file";

bool MakePaths(const KeptFile& file, const StoragePlace& place, KeptPaths& paths) {
  const char* folder = place.folder.text;
  return JoinPath(paths.file, folder, file.name) &&
         JoinPath(paths.lock, folder, file.name, ".lock") &&
         JoinPath(paths.fresh, folder, file.name, ".new");
}

void StartSession(const KeptFile& file, const StoragePlace& place, KeptSession& session) {
  session.file = &file;
  session.place = &place;
  session.lock.fd = -1;
}

}  // namespace

bool OpenForLoad(const KeptFile& file, const StoragePlace& place, KeptSession& session,
                 KeepReport& report) {
  StartSession(file, place, session);
  if (!FolderExists(place.folder.text)) return false;
  if (!MakePaths(file, place, session.paths)) {
    AddToReport(report, "the path of %s in %s is too long", file.name, place.folder.text);
    return false;
  }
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
  int error = MakeFolders(place.folder.text);
  if (error != 0) {
    AddToReport(report, "%s: making %s: %s", file.couldNotSave, place.folder.text,
                std::strerror(error));
    return false;
  }
  error = TakeFileLock(session.paths.lock.text, true, session.lock);
  if (error != 0) {
    const char* why =
        error == EWOULDBLOCK ? "another copy of the game holds it" : std::strerror(error);
    AddToReport(report, "%s: locking %s: %s", file.couldNotSave, session.paths.lock.text, why);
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
  ReplaceFailure failure = ReplaceFile(session.place->folder.text, session.paths.file.text,
                                       session.paths.fresh.text, bytes, size);
  if (failure.step != nullptr) {
    AddToReport(report, "%s: %s %s: %s", session.file->couldNotSave, failure.step,
                failure.replaced ? session.place->folder.text : session.paths.fresh.text,
                std::strerror(failure.error));
  }
  return failure;
}
