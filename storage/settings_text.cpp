// Reading and writing the settings file.

#include "storage/settings_text.h"

#include <cstring>

namespace {

constexpr int kLongestNumberDigits = 9;

const char* const kNoEquals = "not a key = value line";
const char* const kUnknownKey = "a setting this game does not have";
const char* const kTwice = "a setting given twice";
const char* const kNotAValue = "a value the setting cannot take";

TextSpan Trimmed(TextSpan span) {
  while (span.length > 0 && span.text[0] == ' ') {
    span.text += 1;
    span.length -= 1;
  }
  while (span.length > 0 && span.text[span.length - 1] == ' ') span.length -= 1;
  return span;
}

// A plain decimal number of a few digits, without sign or leading zero.
bool ReadNumber(TextSpan span, int32_t& value) {
  if (span.length == 0 || span.length > kLongestNumberDigits) return false;
  if (span.length > 1 && span.text[0] == '0') return false;
  int32_t number = 0;
  for (size_t i = 0; i < span.length; ++i) {
    char c = span.text[i];
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  value = number;
  return true;
}

bool ReadValue(const SettingRow& row, TextSpan span, int32_t& value) {
  if (row.words == nullptr) return ReadNumber(span, value) && SettingAllows(row, value);
  for (int32_t w = 0; w < row.wordCount; ++w) {
    if (SpanIs(span, row.words[w].word)) {
      value = row.words[w].value;
      return true;
    }
  }
  return false;
}

const char* WordOf(const SettingRow& row, int32_t value) {
  for (int32_t w = 0; w < row.wordCount; ++w) {
    if (row.words[w].value == value) return row.words[w].word;
  }
  return nullptr;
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
          int32_t read = 0;
          if (!ReadValue(row, value, read)) return kNotAValue;
          given[s] = true;
          reading.settings.*row.field = read;
          reading.settingsRead += 1;
          return nullptr;
        }
        return kUnknownKey;
      });
}

size_t WriteSettingsText(const Settings& settings, char* out, size_t capacity) {
  KeptTextWriter writer = StartKeptText(out, capacity, kSettingsText);
  for (const SettingRow& row : kSettingRows) {
    int32_t value = settings.*row.field;
    if (!SettingAllows(row, value)) return 0;
    if (row.words == nullptr) {
      AppendLine(writer, "%s = %d", row.key, static_cast<int>(value));
    } else {
      AppendLine(writer, "%s = %s", row.key, WordOf(row, value));
    }
  }
  return FinishKeptText(writer) ? writer.size : 0;
}
