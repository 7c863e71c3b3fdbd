// The settings as a kind of kept file.

#include "storage/settings_keeper.h"

#include "storage/kept_flow.h"
#include "storage/settings_text.h"

namespace {

// Fits the settings to the shared load and save templates: SettingsKind gives them the file's
// description, reader, writer and merge, and LoadSettings and SaveSettings pass straight through.
// MergeSettings compares three records row by row, then repairs clashes that the row-wise copying
// can create.
constexpr KeptFile kSettingsFile = {
    kSettingsFileName, kSettingsText,         "setting",
    "settings",        kCouldNotSaveSettings, "the settings are kept"};

struct SettingsKind {
  using Record = Settings;

  static const KeptFile& File() { return kSettingsFile; }

  static void Read(const char* bytes, size_t size, Settings& settings, int32_t& entries,
                   Damage& damage) {
    SettingsReading reading;
    ReadSettingsText(bytes, size, settings, reading);
    // Replaced only after the parse, which needs the starting bindings to undo shared keys.
    settings = reading.settings;
    entries = reading.settingsRead;
    AddDamage(damage, reading.damage);
  }

  static size_t Write(const Settings& settings, char* out, size_t capacity) {
    return WriteSettingsText(settings, out, capacity);
  }

  static void Merge(Settings& onDisk, const Settings& kept, const Settings& current) {
    MergeSettings(onDisk, kept, current);
  }
};

}  // namespace

void MergeSettings(Settings& onDisk, const Settings& kept, const Settings& current) {
  for (const SettingRow& row : kSettingRows) {
    // With volume 7 in both `kept` and `current`, a 3 on disk stays; had `current` moved to 5, 5
    // would replace it.
    if (!SameSetting(row, current, kept)) CopySetting(row, current, onDisk);
  }
  // Two changes, each fine alone, can clash once merged, and WriteSettingsText returns 0 for
  // shared keys.
  if (ControlsShareAKey(onDisk)) {
    for (int32_t action = 0; action < kControlActionCount; ++action) {
      onDisk.bindings[action] = current.bindings[action];
    }
  }
  if (ControlsShareAPadInput(onDisk)) {
    for (int32_t action = 0; action < kControlActionCount; ++action) {
      onDisk.padBindings[action] = current.padBindings[action];
    }
  }
}

StoragePlace SettingsPlace() {
  return PlaceFromEnvironment(kSettingsPlaceRule);
}

KeepReport LoadSettings(SettingsKeeper& keeper, const StoragePlace& place, Settings& settings) {
  return LoadKept<SettingsKind>(keeper, place, settings);
}

KeepReport SaveSettings(SettingsKeeper& keeper, Settings& settings) {
  return SaveKept<SettingsKind>(keeper, settings);
}
