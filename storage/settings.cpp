// The settings' defaults and allowed values, from their table.

#include "storage/settings.h"

Settings DefaultSettings() {
  Settings settings{};
  for (const SettingRow& row : kSettingRows) settings.*row.field = row.defaultValue;
  return settings;
}

bool SettingAllows(const SettingRow& row, int32_t value) {
  if (row.words == nullptr) return value >= row.lowest && value <= row.highest;
  for (int32_t w = 0; w < row.wordCount; ++w) {
    if (row.words[w].value == value) return true;
  }
  return false;
}
