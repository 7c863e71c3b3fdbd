#pragma once
// The player's kept files as the shell holds them for this copy of the game: where they
// are, the loads at start-up, and the saves the game asks for through its imports,
// which a worker thread makes while the game plays on. What a load or a save has to say
// goes to stderr as one line.

#include <cstddef>
#include <cstdint>

#include "game/high_scores.h"
#include "game/imports.h"
#include "game/settings.h"
#include "storage/places.h"

// How long quitting waits for a save still at the disk.
constexpr int kQuitSaveWaitMilliseconds = 2000;

// Where the files are kept: by default from the environment (the freedesktop base
// directories). The script driver chooses places of its own before start-up.
void ChooseKeptPlaces(const StoragePlace& scores, const StoragePlace& settings);
// Start-up, before the start-up question (the settings may answer it): the settings
// file over the defaults in `settings` (a damaged one is set aside and reported; a
// missing one keeps the defaults).
void LoadKeptSettings(Settings& settings);
// The path of a file of the player's own beside the settings (the gamepad layouts), into
// `out`; false, with `out` empty, when the settings are kept nowhere.
bool PathBesideSettings(const char* name, PathText& out);
// Start-up, after InitOnce's defaults: the Hall of Gromble's file replaces the table,
// as the settings do. With neither file kept anywhere, one line says so for both.
void LoadKeptScores(HighScoreEntry (&table)[kHighScoreRows]);

// Where the game just played was recorded (the replay's recorder, which the program's
// entry sets): gives the bytes of the finished recording of the last game, once, or
// false when it has none.
using GameRecordingSource = bool (*)(const char** bytes, size_t* size);
void SetGameRecordingSource(GameRecordingSource source);

// The game's imports: a copy handed to the worker, and once a frame what became of it.
void KeepHighScores(const HighScoreEntry (&table)[kHighScoreRows]);
SaveNews TakeKeptHighScores(HighScoreEntry (&table)[kHighScoreRows]);
// The recording of the game just played goes to the worker with a new key, which the
// row keeps; kNoReplay when there is none or the table is kept nowhere.
uint64_t KeepGameRecording(const HighScoreEntry& row);
void KeepSettings(const Settings& settings);
SaveNews TakeKeptSettings(Settings& settings);

// Waits at most `milliseconds` until every save handed over has finished, or waits for
// the game to take an outcome first; true when none is left at the disk. The script
// driver waits so between its frames, so that a script plays the same every time.
bool SettleKeptFiles(int milliseconds);
// Quitting: waits for the saves handed over, at most kQuitSaveWaitMilliseconds, and says
// on stderr which were still at the disk when it gave up.
void FinishKeptFiles();
