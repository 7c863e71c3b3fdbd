// The settings' values, row by row of their table.

#include "storage/settings.h"

bool SettingAllows(const SettingRow& row, const Settings& settings) {
  switch (row.form) {
    case SettingForm::Number: {
      int32_t value = settings.*row.field;
      return value >= row.lowest && value <= row.highest;
    }
    case SettingForm::Word:
      for (int32_t w = 0; w < row.wordCount; ++w) {
        if (row.words[w].value == settings.*row.field) return true;
      }
      return false;
    case SettingForm::Keys: return IsWellFormedBinding(settings.bindings[row.action]);
  }
  return false;
}

bool SameSetting(const SettingRow& row, const Settings& a, const Settings& b) {
  if (row.form != SettingForm::Keys) return a.*row.field == b.*row.field;
  const KeyBinding& x = a.bindings[row.action];
  const KeyBinding& y = b.bindings[row.action];
  for (int k = 0; k < kKeysPerAction; ++k) {
    if (x.keys[k] != y.keys[k]) return false;
  }
  return true;
}

void CopySetting(const SettingRow& row, const Settings& from, Settings& to) {
  if (row.form == SettingForm::Keys) {
    to.bindings[row.action] = from.bindings[row.action];
  } else {
    to.*row.field = from.*row.field;
  }
}
