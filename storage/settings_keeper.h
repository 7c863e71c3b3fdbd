#pragma once
// Keeping the settings between runs: loaded at start-up, saved at once after each
// change, with the same care as the Hall of Gromble. Two copies of the game that change
// different settings keep both changes.

#include "storage/keep_report.h"
#include "storage/keeper.h"
#include "storage/places.h"
#include "storage/settings.h"

constexpr const char* kCouldNotSaveSettings = kSettingsNotSaved;
constexpr const char* kSettingsFileName = "settings";

using SettingsKeeper = Keeper<Settings>;

// The place the settings are kept in, from the environment.
StoragePlace SettingsPlace();

// Start-up: `settings` holds the defaults on entry (DefaultSettings()) and the file's
// values on return. A missing file keeps them silently; a damaged one keeps what could
// be read, is moved aside as "settings.damaged" and the message says so.
KeepReport LoadSettings(SettingsKeeper& keeper, const StoragePlace& place, Settings& settings);

// Puts into `onDisk` the settings `current` changed since `kept`: a setting this copy
// changed wins, every other keeps what `onDisk` holds. When the two put two controls on
// one key, `current`'s keys win for every control.
void MergeSettings(Settings& onDisk, const Settings& kept, const Settings& current);

// After a change: re-reads the file under the lock, puts into it the settings this copy
// changed since it last loaded or saved, writes it, and gives the merged settings back.
KeepReport SaveSettings(SettingsKeeper& keeper, Settings& settings);
