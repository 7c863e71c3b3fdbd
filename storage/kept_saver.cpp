// The worker thread that saves the kept files, and the game's side of it.

#include "storage/kept_saver.h"

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstring>
#include <utility>

#include "storage/score_merge.h"

namespace {

// How each kind is saved, and how a record is brought up to date with a save: `saved`
// receives what `current` changed since `given` (the record the save was given).
struct ScoresSaving {
  using Record = ScoreTable;
  // ScoresSaving and SettingsSaving offer the same Load, Save and Merge, so that one set of
  // templates serves both; parameters a kind has no use for are left unnamed.
  static KeepReport Load(Keeper<ScoreTable>& keeper, const StoragePlace& place, ScoreTable& table,
                         FILE* complaints) {
    return LoadScores(keeper, place, table.rows, complaints);
  }
  static KeepReport Save(Keeper<ScoreTable>& keeper, ScoreTable& table, const ReplayBytes* replay) {
    return SaveScores(keeper, table.rows, replay);
  }
  static void Merge(ScoreTable& saved, const ScoreTable& given, const ScoreTable& current) {
    MergeEngravings(saved, given, current);
  }
};

struct SettingsSaving {
  using Record = Settings;
  static KeepReport Load(Keeper<Settings>& keeper, const StoragePlace& place, Settings& settings,
                         FILE*) {
    return LoadSettings(keeper, place, settings);
  }
  static KeepReport Save(Keeper<Settings>& keeper, Settings& settings, const ReplayBytes*) {
    return SaveSettings(keeper, settings);
  }
  static void Merge(Settings& saved, const Settings& given, const Settings& current) {
    MergeSettings(saved, given, current);
  }
};

// `record`, made from what the slot's last save was given (`taken`), brought up to date
// with what that save left (`result`).
template <typename Kind>
typename Kind::Record BroughtUpToDate(const SaveSlot<typename Kind::Record>& slot,
                                      const typename Kind::Record& record) {
  // Starts from what the save left and adds only what `record` changed since `taken`, so entries
  // the save merged in from another copy are not lost.
  typename Kind::Record brought = slot.result;
  Kind::Merge(brought, slot.taken, record);
  return brought;
}

}  // namespace

KeptSaver::KeptSaver(FILE* reports)
    : reports_(reports),
      handedReplay_(std::make_unique<ReplayBytes>()),
      savingReplay_(std::make_unique<ReplayBytes>()) {
  // A key of kNoReplay marks a buffer as empty; the worker tests it before it looks at the size or
  // the bytes.
  handedReplay_->key = kNoReplay;
  savingReplay_->key = kNoReplay;
}

// Nothing to join if no load started the worker or Finish has already ended it. Otherwise records
// still waiting are saved first, because the worker looks at stopping_ last, and the join has no
// time limit.
KeptSaver::~KeptSaver() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard<std::mutex> hold(mutex_);
    finishing_ = true;
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

// The worker takes no signal: they are the game's thread's to hear.
void KeptSaver::StartWorker() {
  if (worker_.joinable()) return;
  finishing_ = false;
  stopping_ = false;
  sigset_t every, before;
  sigfillset(&every);
  // A new thread inherits the signal mask of the one that creates it, so the signals are blocked
  // before the thread is made and the game's own mask is put back after.
  pthread_sigmask(SIG_BLOCK, &every, &before);
  worker_ = std::thread(&KeptSaver::Work, this);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

// Called with the mutex held. An outcome not yet taken holds the next save back, since that save
// would overwrite `taken` and `result`, which Take still needs. With wanted and finished both set
// this is false, until finishing_ makes it true.
template <typename Record>
bool KeptSaver::MaySave(const SaveSlot<Record>& slot) const {
  return slot.wanted && !slot.saving && (!slot.finished || finishing_);
}

// A record held back by an untaken outcome counts as settled: no save can start for it until the
// game calls Take.
template <typename Record>
bool KeptSaver::Settled(const SaveSlot<Record>& slot) const {
  return !slot.saving && !MaySave(slot);
}

// Holds the mutex except while waiting and during the disk's part of SaveIn. The conditions are
// tested afresh after every wake, so a wake without cause does no harm.
void KeptSaver::Work() {
  std::unique_lock<std::mutex> hold(mutex_);
  for (;;) {
    if (MaySave(scores_)) {
      SaveIn<ScoresSaving>(scores_, hold, true);
    } else if (MaySave(settings_)) {
      SaveIn<SettingsSaving>(settings_, hold, false);
    } else if (stopping_) {
      return;
    } else {
      wake_.wait(hold);
    }
  }
}

// One save, with the mutex let go for the disk's part. An outcome the game will not
// take any more (it is quitting) is folded into the record handed over since.
// A replay handed over goes with the table's save (the settings' carries none).
template <typename Kind>
void KeptSaver::SaveIn(SaveSlot<typename Kind::Record>& slot, std::unique_lock<std::mutex>& hold,
                       bool withReplay) {
  // `finished` can be set here only when finishing_ let the save through. This must come before
  // `taken` is replaced below, because the merge measures the changes against the old one.
  if (slot.finished) slot.handed = BroughtUpToDate<Kind>(slot, slot.handed);
  slot.finished = false;
  slot.wanted = false;
  slot.saving = true;
  // `taken` stays as it was given, while the save turns `record` into the merged one; later merges
  // need both.
  slot.taken = slot.handed;
  typename Kind::Record record = slot.taken;
  const ReplayBytes* replay = nullptr;
  if (withReplay && handedReplay_->key != kNoReplay) {
    // Swapping the pointers copies no bytes and leaves the game a buffer to fill while the worker
    // writes out the other.
    std::swap(handedReplay_, savingReplay_);
    handedReplay_->key = kNoReplay;
    replay = savingReplay_.get();
  }
  // From here to the next lock the worker uses slot.keeper, its own `record` and savingReplay_.
  // The game's side leaves the keeper alone while `saving` is set, as LoadInto waits for it to
  // clear.
  hold.unlock();
  KeepReport report = Kind::Save(slot.keeper, record, replay);
  PrintKeepReport(report, reports_);
  hold.lock();
  slot.result = record;
  slot.outcome = report.outcome;
  slot.saving = false;
  slot.finished = true;
  settled_.notify_all();
}

template <typename Kind>
bool KeptSaver::Take(SaveSlot<typename Kind::Record>& slot, typename Kind::Record& current,
                     KeepOutcome& outcome) {
  std::lock_guard<std::mutex> hold(mutex_);
  if (!slot.finished) return false;
  current = BroughtUpToDate<Kind>(slot, current);
  // A record still waiting was also made without this save's outcome. Left as it was, the next
  // save would see the entries merged in from the disk as changes the game had undone.
  if (slot.wanted) slot.handed = BroughtUpToDate<Kind>(slot, slot.handed);
  slot.finished = false;
  outcome = slot.outcome;
  // Clearing `finished` may allow a save that was held back, so the worker has to look again.
  wake_.notify_one();
  return true;
}

template <typename Kind>
KeepReport KeptSaver::LoadInto(SaveSlot<typename Kind::Record>& slot, const StoragePlace& place,
                               typename Kind::Record& record) {
  {
    std::unique_lock<std::mutex> hold(mutex_);
    settled_.wait(hold, [&slot] { return !slot.saving; });
    // Both are cleared under the mutex, so the worker cannot start on this slot while the load
    // below uses its keeper unlocked, and no old outcome is merged into the fresh record.
    slot.wanted = false;
    slot.finished = false;
  }
  KeepReport report = Kind::Load(slot.keeper, place, record, reports_);
  StartWorker();
  return report;
}

KeepReport KeptSaver::LoadScores(const StoragePlace& place, ScoreTable& table) {
  return LoadInto<ScoresSaving>(scores_, place, table);
}

KeepReport KeptSaver::LoadSettings(const StoragePlace& place, Settings& settings) {
  return LoadInto<SettingsSaving>(settings_, place, settings);
}

// Only the latest record is kept: one still waiting is overwritten. During a save this touches
// `handed` alone, so the save under way is not disturbed.
template <typename Record>
void KeptSaver::Hand(SaveSlot<Record>& slot, const Record& record) {
  std::lock_guard<std::mutex> hold(mutex_);
  slot.handed = record;
  slot.wanted = true;
  wake_.notify_one();
}

void KeptSaver::HandScores(const ScoreTable& table) {
  Hand(scores_, table);
}

// Neither asks for a save nor wakes the worker. It has to come before HandScores, or the table's
// save may start without the replay.
void KeptSaver::HandReplay(uint64_t key, const char* bytes, size_t size) {
  // Checked before the copy into the fixed buffer; a replay handed over earlier stays in place.
  if (size > kLongestReplayBytes) return;
  std::lock_guard<std::mutex> hold(mutex_);
  handedReplay_->key = key;
  handedReplay_->size = size;
  std::memcpy(handedReplay_->bytes, bytes, size);
}

void KeptSaver::HandSettings(const Settings& settings) {
  Hand(settings_, settings);
}

bool KeptSaver::TakeScores(ScoreTable& table, KeepOutcome& outcome) {
  return Take<ScoresSaving>(scores_, table, outcome);
}

bool KeptSaver::TakeSettings(Settings& settings, KeepOutcome& outcome) {
  return Take<SettingsSaving>(settings_, settings, outcome);
}

bool KeptSaver::Settle(int milliseconds) {
  std::unique_lock<std::mutex> hold(mutex_);
  return settled_.wait_for(hold, std::chrono::milliseconds(milliseconds),
                           [this] { return Settled(scores_) && Settled(settings_); });
}

bool KeptSaver::Finish(int milliseconds) {
  if (!worker_.joinable()) return true;
  {
    std::unique_lock<std::mutex> hold(mutex_);
    finishing_ = true;
    // finishing_ may have allowed a save that an untaken outcome held back, so the worker is woken
    // to look again.
    wake_.notify_one();
    bool settled = settled_.wait_for(hold, std::chrono::milliseconds(milliseconds),
                                     [this] { return Settled(scores_) && Settled(settings_); });
    if (!settled) {
      hold.unlock();
      worker_.detach();
      return false;
    }
    stopping_ = true;
    wake_.notify_one();
  }
  // Joined outside the block above: the worker needs the mutex to see stopping_, and would never
  // end if it were still held here.
  worker_.join();
  return true;
}

// Unlike Settled, this also counts a record that waits behind an untaken outcome. A save that
// finished in failure does not count.
bool KeptSaver::ScoresUnsaved() {
  std::lock_guard<std::mutex> hold(mutex_);
  return scores_.saving || scores_.wanted;
}

bool KeptSaver::SettingsUnsaved() {
  std::lock_guard<std::mutex> hold(mutex_);
  return settings_.saving || settings_.wanted;
}
