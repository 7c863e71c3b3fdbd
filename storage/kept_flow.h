#pragma once
// The load and the save every kind of kept file goes through, written once for all of
// them. A kind supplies its record type and four functions:
//
//   struct SomeKind {
//     using Record = ...;
//     static const KeptFile& File();
//     // Reads bytes of any content; `record` starts as the defaults.
//     static void Read(const char* bytes, size_t size, Record& record, int32_t& entries,
//                      Damage& damage);
//     static size_t Write(const Record& record, char* out, size_t capacity);  // 0: cannot
//     // Puts into `onDisk` what `current` changed since `kept`.
//     static void Merge(Record& onDisk, const Record& kept, const Record& current);
//   };
//
// Included only by the keepers' own files.

#include <cerrno>

#include "storage/keeper.h"
#include "storage/kept_file.h"

// Reads the file under the session into `reading`: the defaults where nothing could be
// read, and every problem noted.
template <typename Kind>
void ReadUnderSession(const KeptSession& session, const typename Kind::Record& defaults,
                      KeptReading<typename Kind::Record>& reading) {
  FileBytes bytes;
  reading.outcome = ReadBounded(session.paths.file.text, bytes);
  reading.record = defaults;
  reading.entries = 0;
  reading.damage = Damage{};
  NoteReadDamage(reading.outcome, bytes.error, reading.damage);
  if (reading.outcome == ReadOutcome::Whole || reading.outcome == ReadOutcome::TooLong) {
    Kind::Read(bytes.bytes, bytes.size, reading.record, reading.entries, reading.damage);
  }
  // A damaged file with nothing readable in it means the defaults, as a missing one does.
  if (reading.damage.problems > 0 && reading.entries == 0) reading.record = defaults;
}

// Writes `record` as the new file; on a failure the report says why.
template <typename Kind>
ReplaceFailure WriteRecord(KeptSession& session, const typename Kind::Record& record,
                           KeepReport& report) {
  char text[kKeptFileCapacity];
  size_t size = Kind::Write(record, text, sizeof text);
  if (size == 0) {
    AddToReport(report, "%s: it holds what its file cannot", session.file->couldNotSave);
    return ReplaceFailure{"writing", EINVAL, false};
  }
  return WriteKept(session, text, size, report);
}

// Start-up, after the defaults: `current` holds them on entry and the file's record on
// return. A place found otherwise than the rules intend is reported first. A missing
// file leaves the defaults without a word. A damaged one gives what
// could be read of it, is set aside, and what was read is written in its place, so the
// next start finds it too.
template <typename Kind>
KeepReport LoadKept(Keeper<typename Kind::Record>& keeper, const StoragePlace& place,
                    typename Kind::Record& current) {
  const KeptFile& file = Kind::File();
  KeepReport report{};
  report.outcome = KeepOutcome::Kept;
  keeper.place = place;
  keeper.defaults = current;
  keeper.kept = current;
  NotePlace(file, place, report);
  if (!place.known) {
    report.outcome = KeepOutcome::InMemoryOnly;
    return report;
  }
  KeptSession session;
  if (!OpenForLoad(file, keeper.place, session, report)) return report;
  KeptReading<typename Kind::Record> reading;
  ReadUnderSession<Kind>(session, keeper.defaults, reading);
  current = reading.record;
  keeper.kept = reading.record;
  if (reading.damage.problems > 0 &&
      SetAsideDamaged(session, reading.damage, reading.entries, report)) {
    // The place now holds no file; what was read of the old one counts as this copy's
    // own until it is written.
    keeper.kept = keeper.defaults;
    if (reading.entries > 0 && WriteRecord<Kind>(session, reading.record, report).replaced) {
      keeper.kept = reading.record;
    }
  }
  CloseSession(session);
  return report;
}

// The files a kind keeps beside its own, written in its save under its lock: nothing,
// for most kinds.
struct NoFilesBeside {
  // Before the record is written (its files go first, so the record never names one
  // that is not there yet).
  template <typename Record>
  void BeforeRecord(const Keeper<Record>&, KeepReport&) {}
  // Once it is written: `merged` as it stands on the disk now.
  template <typename Record>
  void AfterRecord(const Keeper<Record>&, Record&) {}
};

// Saves `current` merged with what the file holds now (another copy may have saved
// since); on success `current` becomes the merged record. On failure `current` and the
// file stay as they were, and the next save still carries every change. `beside` writes
// and tidies the kind's files beside its own, under the same lock.
template <typename Kind, typename Beside = NoFilesBeside>
KeepReport SaveKept(Keeper<typename Kind::Record>& keeper, typename Kind::Record& current,
                    Beside&& beside = Beside{}) {
  using Record = typename Kind::Record;
  const KeptFile& file = Kind::File();
  KeepReport report{};
  report.outcome = KeepOutcome::Kept;
  if (!keeper.place.known) {
    report.outcome = KeepOutcome::InMemoryOnly;
    return report;
  }
  KeptSession session;
  if (!OpenForSave(file, keeper.place, session, report)) {
    report.outcome = KeepOutcome::Failed;
    return report;
  }
  KeptReading<Record> reading;
  ReadUnderSession<Kind>(session, keeper.defaults, reading);
  if (reading.damage.problems == 0 ||
      SetAsideDamaged(session, reading.damage, reading.entries, report)) {
    Record merged = reading.record;
    Kind::Merge(merged, keeper.kept, current);
    beside.BeforeRecord(keeper, report);
    ReplaceFailure failure = WriteRecord<Kind>(session, merged, report);
    if (failure.replaced) {
      beside.AfterRecord(keeper, merged);
      current = merged;
      keeper.kept = merged;
    }
    // A new file whose folder could not be flushed is in place but not sure to last.
    if (failure.step != nullptr) report.outcome = KeepOutcome::Failed;
  } else {
    AddToReport(report, "%s: the damaged file is still in its place", file.couldNotSave);
    report.outcome = KeepOutcome::Failed;
  }
  CloseSession(session);
  return report;
}
