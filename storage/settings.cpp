// The settings' values, row by row of their table.

#include "storage/settings.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "storage/scores_text.h"

// Handles one setting at a time, with the row's form choosing what is touched: the number behind
// row.field, the binding at row.action, or lastName. ReadValue and WriteSettingsText use
// SettingAllows to turn away a value, while MergeSettings pairs SameSetting with CopySetting to
// carry over changes. Only Number and Word rows may follow row.field, since the table's other
// forms hold a null member pointer there.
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
    case SettingForm::PadInputs: return IsWellFormedBinding(settings.padBindings[row.action]);
    case SettingForm::Name: {
      size_t length = strnlen(settings.lastName, kNameCapacity);
      // A name with no terminator in its kNameCapacity bytes measures exactly kNameCapacity and is
      // refused here.
      return length < static_cast<size_t>(kNameCapacity) && IsKeptName(settings.lastName, length);
    }
  }
  return false;
}

bool SameSetting(const SettingRow& row, const Settings& a, const Settings& b) {
  switch (row.form) {
    case SettingForm::Number:
    case SettingForm::Word: return a.*row.field == b.*row.field;
    case SettingForm::Keys: {
      const KeyBinding& x = a.bindings[row.action];
      const KeyBinding& y = b.bindings[row.action];
      // Compared slot by slot, so the same two keys in swapped order count as a change.
      return std::equal(std::begin(x.keys), std::end(x.keys), std::begin(y.keys));
    }
    case SettingForm::PadInputs: {
      const PadBinding& x = a.padBindings[row.action];
      const PadBinding& y = b.padBindings[row.action];
      return std::equal(std::begin(x.inputs), std::end(x.inputs), std::begin(y.inputs));
    }
    // Bytes after the terminator don't count, so leftovers of a longer name make no difference.
    case SettingForm::Name: return std::strncmp(a.lastName, b.lastName, kNameCapacity) == 0;
  }
  return false;
}

void CopySetting(const SettingRow& row, const Settings& from, Settings& to) {
  switch (row.form) {
    case SettingForm::Number:
    case SettingForm::Word: to.*row.field = from.*row.field; break;
    case SettingForm::Keys: to.bindings[row.action] = from.bindings[row.action]; break;
    case SettingForm::PadInputs: to.padBindings[row.action] = from.padBindings[row.action]; break;
    case SettingForm::Name: std::memcpy(to.lastName, from.lastName, sizeof to.lastName); break;
  }
}
