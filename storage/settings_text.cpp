// Reading and writing the settings file.

#include "storage/settings_text.h"

#include <cstring>

#include "game/key_names.h"
#include "game/pad_names.h"
#include "storage/scores_text.h"

namespace {

// Turns the settings file's lines into a Settings record and back, both driven by kSettingRows.
// Reading splits a line at its equals sign, finds the row for the key and lets ReadValue parse by
// the row's form and check the result with SettingAllows; shared keys are looked for once all
// lines are in. Writing makes the same checks first and gives up with 0 rather than write a value
// that reading would turn down.
constexpr int kLongestNumberDigits = 9;

const char* const kNoEquals = "not a key = value line";
const char* const kUnknownKey = "a setting this game does not have";
const char* const kTwice = "a setting given twice";
const char* const kNotAValue = "a value the setting cannot take";
const char* const kSharedKey = "two controls on one key";
const char* const kSharedPadInput = "two controls on one gamepad input";
constexpr char kQuote = '"';
constexpr const char kKeySeparator[] = " or ";
constexpr size_t kKeySeparatorLength = sizeof kKeySeparator - 1;

// The blanks a player may put around a key, its '=' and its value.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

TextSpan Trimmed(TextSpan span) {
  while (span.length > 0 && IsBlank(span.text[0])) {
    span.text += 1;
    span.length -= 1;
  }
  while (span.length > 0 && IsBlank(span.text[span.length - 1])) span.length -= 1;
  return span;
}

char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A word of a setting's values, however the player capitalised it ("Full Screen").
bool SpanIsWord(TextSpan span, const char* word) {
  size_t length = std::strlen(word);
  if (span.length != length) return false;
  for (size_t i = 0; i < length; ++i) {
    if (LowerCase(span.text[i]) != LowerCase(word[i])) return false;
  }
  return true;
}

// A plain decimal number of a few digits, without leading zero, and with a '-' before
// it when it is below 0 ("-0" is no number).
bool ReadNumber(TextSpan span, int32_t& value) {
  bool negative = span.length > 0 && span.text[0] == '-';
  if (negative) {
    span.text += 1;
    span.length -= 1;
  }
  if (span.length == 0 || span.length > kLongestNumberDigits) return false;
  if (span.length > 1 && span.text[0] == '0') return false;
  if (negative && span.text[0] == '0') return false;
  int32_t number = 0;
  for (size_t i = 0; i < span.length; ++i) {
    char c = span.text[i];
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  value = negative ? -number : number;
  return true;
}

// "Ctrl or Up", "B or right trigger": up to `count` names, each looked up by `named`
// (none: `none`), into `codes`; false when there are more names.
bool ReadNames(TextSpan span, int32_t* codes, int count, int32_t none,
               int32_t (*named)(const char*, size_t)) {
  for (int i = 0; i < count; ++i) codes[i] = none;
  for (int i = 0;; ++i) {
    if (i == count) return false;
    const void* found = memmem(span.text, span.length, kKeySeparator, kKeySeparatorLength);
    auto separator = static_cast<const char*>(found);
    size_t length = separator != nullptr ? static_cast<size_t>(separator - span.text) : span.length;
    codes[i] = named(span.text, length);
    if (separator == nullptr) return true;
    span.length -= length + kKeySeparatorLength;
    span.text = separator + kKeySeparatorLength;
  }
}

// A control's keys (gamepad inputs), each one a control may take.
bool ReadKeys(TextSpan span, KeyBinding& binding) {
  return ReadNames(span, binding.keys, kKeysPerAction, kNoKey, KeyNamed) &&
         IsWellFormedBinding(binding);
}
bool ReadPadInputs(TextSpan span, PadBinding& binding) {
  return ReadNames(span, binding.inputs, kPadInputsPerAction, kNoPadInput, PadInputNamed) &&
         IsWellFormedBinding(binding);
}

// "ACE": a name as name entry types it, in double quotes; "" for none.
bool ReadName(TextSpan span, char (&name)[kNameCapacity]) {
  if (span.length < 2 || span.text[0] != kQuote || span.text[span.length - 1] != kQuote) {
    return false;
  }
  size_t length = span.length - 2;
  if (!IsKeptName(span.text + 1, length)) return false;
  std::memcpy(name, span.text + 1, length);
  name[length] = '\0';
  return true;
}

// The same, written: the names joined by the separator.
static_assert(kKeysPerAction == 2 && kPadInputsPerAction == 2,
              "a control's keys and inputs are written as one or two names");
void AppendNames(KeptTextWriter& writer, const SettingRow& row, const char* first,
                 const char* second) {
  if (second == nullptr) {
    AppendLine(writer, "%s = %s", row.key, first);
  } else {
    AppendLine(writer, "%s = %s%s%s", row.key, first, kKeySeparator, second);
  }
}
void AppendKeys(KeptTextWriter& writer, const SettingRow& row, const KeyBinding& binding) {
  AppendNames(writer, row, KeyName(binding.keys[0]),
              binding.keys[1] != kNoKey ? KeyName(binding.keys[1]) : nullptr);
}
void AppendPadInputs(KeptTextWriter& writer, const SettingRow& row, const PadBinding& binding) {
  AppendNames(writer, row, PadInputName(binding.inputs[0]), PadInputName(binding.inputs[1]));
}

// Reads the row's value into `settings`; false (and `settings` as it was) when the text
// is no value the row allows.
bool ReadValue(const SettingRow& row, TextSpan span, Settings& settings) {
  Settings read = settings;
  switch (row.form) {
    case SettingForm::Number:
      if (!ReadNumber(span, read.*row.field)) return false;
      break;
    case SettingForm::Word: {
      bool known = false;
      for (int32_t w = 0; w < row.wordCount && !known; ++w) {
        if (SpanIsWord(span, row.words[w].word)) {
          read.*row.field = row.words[w].value;
          known = true;
        }
      }
      if (!known) return false;
      break;
    }
    case SettingForm::Keys:
      if (!ReadKeys(span, read.bindings[row.action])) return false;
      break;
    case SettingForm::PadInputs:
      if (!ReadPadInputs(span, read.padBindings[row.action])) return false;
      break;
    case SettingForm::Name:
      if (!ReadName(span, read.lastName)) return false;
      break;
  }
  if (!SettingAllows(row, read)) return false;
  settings = read;
  return true;
}

// Null when no word has the value. WriteSettingsText calls SettingAllows first, so the null never
// reaches its "%s".
const char* WordOf(const SettingRow& row, int32_t value) {
  for (int32_t w = 0; w < row.wordCount; ++w) {
    if (row.words[w].value == value) return row.words[w].word;
  }
  return nullptr;
}

// Controls that came to share a key keep the keys they started with, all of them, so
// that no key is left with two meanings; so with a gamepad input.
void SeparateSharedKeys(const Settings& start, SettingsReading& reading) {
  if (ControlsShareAKey(reading.settings)) {
    for (int32_t action = 0; action < kControlActionCount; ++action) {
      reading.settings.bindings[action] = start.bindings[action];
    }
    NoteDamage(reading.damage, 0, kSharedKey);
  }
  if (ControlsShareAPadInput(reading.settings)) {
    for (int32_t action = 0; action < kControlActionCount; ++action) {
      reading.settings.padBindings[action] = start.padBindings[action];
    }
    NoteDamage(reading.damage, 0, kSharedPadInput);
  }
}

// The settings the file gave that the reading kept: a control's keys (inputs) given back
// for a shared one are not among them.
int32_t SettingsKept(const bool (&given)[kSettingCount], const Settings& read,
                     const Settings& kept) {
  int32_t count = 0;
  for (int32_t s = 0; s < kSettingCount; ++s) {
    if (given[s] && SameSetting(kSettingRows[s], read, kept)) count += 1;
  }
  return count;
}

}  // namespace

void ReadSettingsText(const char* bytes, size_t size, const Settings& start,
                      SettingsReading& reading) {
  reading = SettingsReading{start, 0, Damage{}};
  bool given[kSettingCount] = {};
  ReadKeptText(
      bytes, size, kSettingsText, reading.damage,
      [&reading, &given](TextSpan line, int32_t) -> const char* {
        const void* equals = std::memchr(line.text, '=', line.length);
        if (equals == nullptr) return kNoEquals;
        size_t keyLength = static_cast<size_t>(static_cast<const char*>(equals) - line.text);
        TextSpan key = Trimmed(TextSpan{line.text, keyLength});
        TextSpan value = Trimmed(TextSpan{line.text + keyLength + 1, line.length - keyLength - 1});
        for (int32_t s = 0; s < kSettingCount; ++s) {
          const SettingRow& row = kSettingRows[s];
          if (!SpanIs(key, row.key)) continue;
          if (given[s]) return kTwice;
          if (!ReadValue(row, value, reading.settings)) return kNotAValue;
          given[s] = true;
          return nullptr;
        }
        return kUnknownKey;
      });
  Settings read = reading.settings;
  SeparateSharedKeys(start, reading);
  reading.settingsRead = SettingsKept(given, read, reading.settings);
}

size_t WriteSettingsText(const Settings& settings, char* out, size_t capacity) {
  if (ControlsShareAKey(settings) || ControlsShareAPadInput(settings)) return 0;
  KeptTextWriter writer = StartKeptText(out, capacity, kSettingsText);
  for (const SettingRow& row : kSettingRows) {
    if (!SettingAllows(row, settings)) return 0;
    switch (row.form) {
      case SettingForm::Number:
        AppendLine(writer, "%s = %d", row.key, static_cast<int>(settings.*row.field));
        break;
      case SettingForm::Word:
        AppendLine(writer, "%s = %s", row.key, WordOf(row, settings.*row.field));
        break;
      case SettingForm::Keys: AppendKeys(writer, row, settings.bindings[row.action]); break;
      case SettingForm::PadInputs:
        AppendPadInputs(writer, row, settings.padBindings[row.action]);
        break;
      case SettingForm::Name:
        AppendLine(writer, "%s = \"%.*s\"", row.key, kNameMaxLength, settings.lastName);
        break;
    }
  }
  return FinishKeptText(writer) ? writer.size : 0;
}
