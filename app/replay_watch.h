#pragma once
// The game's ask for a replay, as the shell hears it: the replay's watcher (which the
// program's entry sets) shows it in the game's window after the pump's turn; with no
// watcher (a scripted game, a test) nothing is shown.

#include "game/high_scores.h"
#include "game/imports.h"

using ReplayWatcher = bool (*)(const HighScoreEntry* row, ReplayWatch watch);
void SetReplayWatcher(ReplayWatcher watcher);

// The game's import: false when there is no watcher, or it cannot show this replay.
bool WatchReplay(const HighScoreEntry* row, ReplayWatch watch);
