#pragma once
// The player's kept files as the shell holds them for this copy of the game: where they
// are, the keepers that remember what this copy last read or wrote, the loads at
// start-up and the saves the game asks for through its imports. What a load or a save
// has to say goes to stderr as one line.

#include "game/high_scores.h"
#include "game/settings.h"
#include "storage/places.h"

// Where the files are kept: by default from the environment (the freedesktop base
// directories). The script driver chooses places of its own before start-up.
void ChooseKeptPlaces(const StoragePlace& scores, const StoragePlace& settings);
// Start-up, before the start-up question (the settings may answer it): the settings
// file over the defaults in `settings` (a damaged one is set aside and reported; a
// missing one keeps the defaults).
void LoadKeptSettings(Settings& settings);
// Start-up, after InitOnce's defaults: the Hall of Gromble's file replaces the table,
// as the settings do. With neither file kept anywhere, one line says so for both.
void LoadKeptScores(HighScoreEntry (&table)[kHighScoreRows]);
// The game's imports: true when the table, or the settings, are on the disk.
bool KeepHighScores(HighScoreEntry (&table)[kHighScoreRows]);
bool KeepSettings(Settings& settings);
