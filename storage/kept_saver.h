#pragma once
// Saving the kept files off the game's thread. The game hands over a copy of what it
// keeps (the Hall of Gromble's table, the settings) and goes on at once; one worker
// thread does the save: the file's lock, the read of what another copy of the game
// wrote, the merge, the atomic write with its flushes, and the line on stderr when there
// is something to say. The merged record waits for the game, which takes it on a later
// frame.
//
// The game and the worker share one mutex, held only while records are copied and
// merged in memory, never over the disk's work: the game never waits on a disk. One
// save of each kind is made at a time; a record handed over meanwhile waits, and is
// brought up to date with that save's outcome when the game takes it, so that nothing is
// merged twice. A game's replay goes with the table's save that follows it. Nothing here
// allocates once the worker has started.

#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "storage/keep_report.h"
#include "storage/score_keeper.h"
#include "storage/settings_keeper.h"

// One kind of kept file as the saver holds it.
template <typename Record>
struct SaveSlot {
  Keeper<Record> keeper;  // the worker's alone while it saves
  bool wanted;            // `handed` waits for a save
  bool saving;            // the worker is saving `taken`
  bool finished;          // that save's outcome waits for the game
  Record handed;          // the latest record the game handed over
  Record taken;           // what the last save was given
  Record result;          // what it left: merged with the file, or as given when it failed
  KeepOutcome outcome;    // how it went
};

class KeptSaver {
 public:
  // The saves' reports go to `reports` (stderr in the game) as one line each.
  explicit KeptSaver(FILE* reports);
  KeptSaver(const KeptSaver&) = delete;
  KeptSaver& operator=(const KeptSaver&) = delete;
  ~KeptSaver();

  // Start-up, on the game's thread before its frames: the file over `table` or
  // `settings` (see LoadScores and LoadSettings). The first load starts the worker. A
  // load waits for a save still at the disk, and what the game handed over before it
  // counts for nothing after it.
  KeepReport LoadScores(const StoragePlace& place, ScoreTable& table);
  KeepReport LoadSettings(const StoragePlace& place, Settings& settings);

  // The game's side: hands a copy over to be saved, and returns at once.
  void HandScores(const ScoreTable& table);
  // The replay of a row of the table handed over next: it is written beside the table,
  // in that save. A replay handed over before the last one was saved takes its place; one
  // larger than kLongestReplayBytes is not kept.
  void HandReplay(uint64_t key, const char* bytes, size_t size);
  void HandSettings(const Settings& settings);
  // Once a frame: false when no save has finished since the last call. Otherwise the
  // record is brought up to date, the save's merged record with what the game changed
  // since it handed its record over, and `outcome` says how the save went.
  bool TakeScores(ScoreTable& table, KeepOutcome& outcome);
  bool TakeSettings(Settings& settings, KeepOutcome& outcome);

  // Waits at most `milliseconds` until no save is at the disk and none can start before
  // the game takes an outcome; true when none is left.
  bool Settle(int milliseconds);
  // Quitting: every record handed over is saved, whether or not the game took the last
  // outcome. Waits at most `milliseconds`; true when everything was saved (or failed)
  // and the worker has ended. False when a save is still at the disk: the worker is
  // left to it and may be cut off when the process ends.
  bool Finish(int milliseconds);
  // After a Finish that gave up: whether each kind was still being saved.
  bool ScoresUnsaved();
  bool SettingsUnsaved();

 private:
  template <typename Kind>
  KeepReport LoadInto(SaveSlot<typename Kind::Record>& slot, const StoragePlace& place,
                      typename Kind::Record& record);
  void StartWorker();
  void Work();
  template <typename Kind>
  void SaveIn(SaveSlot<typename Kind::Record>& slot, std::unique_lock<std::mutex>& hold,
              bool withReplay);
  template <typename Record>
  void Hand(SaveSlot<Record>& slot, const Record& record);
  template <typename Kind>
  bool Take(SaveSlot<typename Kind::Record>& slot, typename Kind::Record& current,
            KeepOutcome& outcome);
  template <typename Record>
  bool MaySave(const SaveSlot<Record>& slot) const;
  template <typename Record>
  bool Settled(const SaveSlot<Record>& slot) const;
  void WaitUntilIdle(std::unique_lock<std::mutex>& hold);

  FILE* reports_;
  std::mutex mutex_;
  std::condition_variable wake_;     // the worker: something to save, or the end
  std::condition_variable settled_;  // a save finished
  std::thread worker_;
  bool started_ = false;
  bool finishing_ = false;  // quitting: save what was handed over without the game
  bool stopping_ = false;   // the worker ends once nothing is left
  SaveSlot<ScoreTable> scores_{};
  SaveSlot<Settings> settings_{};
  // The replay handed over, and the one being written: made with the saver, swapped
  // when a save begins.
  std::unique_ptr<ReplayBytes> handedReplay_;
  std::unique_ptr<ReplayBytes> savingReplay_;
};
