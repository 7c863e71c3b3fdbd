/*
 * Holds one watcher function and forwards replay requests to it, returning the watcher's own
 * answer.
 */
#include "app/replay_watch.h"

namespace {

ReplayWatcher replayWatcher = nullptr;

}  // namespace

void SetReplayWatcher(ReplayWatcher watcher) {
  replayWatcher = watcher;
}

bool WatchReplay(const HighScoreEntry* row, ReplayWatch watch) {
  return replayWatcher != nullptr && replayWatcher(row, watch);
}
