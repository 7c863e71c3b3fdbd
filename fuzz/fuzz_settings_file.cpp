// The settings file read from any bytes: every setting read is one its row allows, no
// two controls share a key, the count of settings kept is within the table, and writing
// what was read and reading that back gives the same settings whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "storage/settings_text.h"

namespace {

bool SameSettings(const Settings& a, const Settings& b) {
  for (const SettingRow& row : kSettingRows) {
    if (!SameSetting(row, a, b)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The loader never reads more than a kept file's capacity; the reader takes any length.
  SettingsReading reading;
  ReadSettingsText(reinterpret_cast<const char*>(data), size, DefaultSettings(), reading);
  if (reading.settingsRead < 0 || reading.settingsRead > kSettingCount) std::abort();
  for (const SettingRow& row : kSettingRows) {
    if (!SettingAllows(row, reading.settings)) std::abort();
  }
  if (ControlsShareAKey(reading.settings) || ControlsShareAPadInput(reading.settings)) std::abort();
  if (reading.damage.problems > 0 && reading.damage.firstReason == nullptr) std::abort();

  char text[kKeptFileCapacity];
  size_t length = WriteSettingsText(reading.settings, text, sizeof text);
  if (length == 0 || length > sizeof text) std::abort();
  SettingsReading again;
  ReadSettingsText(text, length, DefaultSettings(), again);
  if (again.damage.problems != 0 || again.settingsRead != kSettingCount) std::abort();
  if (!SameSettings(again.settings, reading.settings)) std::abort();
  return 0;
}
