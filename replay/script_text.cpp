/*
 * Cuts a script line into words, turns words into checked values, and words the reason when either
 * fails. SplitLine fills a ScriptLine that TextAfterWords and the parsers then read. Each failure
 * goes through Fail, which formats the reason and returns false, and a parser stores its result
 * only after its checks have passed, so a failed parse leaves the caller's value alone.
 */
#include "replay/script_text.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr double kLongestSeconds = 1.0e6;
constexpr double kMillisecondsPerSecond = 1000.0;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

}  // namespace

void EscapeBytes(const char* text, size_t most, char* out, size_t outSize) {
  static constexpr char kHex[] = "0123456789abcdef";
  static constexpr char kMore[] = "...";
  if (outSize == 0) return;
  size_t used = 0;
  size_t taken = 0;
  for (; text[taken] != '\0' && taken < most; ++taken) {
    auto byte = static_cast<unsigned char>(text[taken]);
    bool printable = byte >= 0x20 && byte < 0x7f;
    size_t width = printable ? 1 : kEscapedByteWidth;
    // An escape is written whole or not at all, and `>=` keeps one byte back for the terminator.
    if (used + width >= outSize) break;
    if (printable) {
      out[used++] = static_cast<char>(byte);
    } else {
      out[used++] = '\\';
      out[used++] = 'x';
      out[used++] = kHex[byte >> 4];
      out[used++] = kHex[byte & 0xf];
    }
  }
  // The dots go in only if they fit with their terminator. Shown has 324 bytes: 80 escaped bytes
  // use 320, and the 4 of "..." just fit.
  if (text[taken] != '\0' && used + sizeof kMore <= outSize) {
    for (char c : kMore) {
      if (c != '\0') out[used++] = c;
    }
  }
  out[used] = '\0';
}

// The result is a temporary when used as Shown(text).text, good only until the end of that full
// expression. Fail copies it into the reason within the same call.
ShownText Shown(const char* text) {
  ShownText shown;
  EscapeBytes(text, kShownBytes, shown.text, sizeof shown.text);
  return shown;
}

bool Fail(ScriptError& error, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vsnprintf(error.reason, sizeof error.reason, format, args);
  va_end(args);
  return false;
}

// The words point into line.buffer, so a copied ScriptLine would still point at the original's
// words.
bool SplitLine(const char* text, ScriptLine& line, ScriptError& error) {
  line.wordCount = 0;
  line.afterFirstWord = "";
  size_t length = strnlen(text, sizeof line.text - 1);
  memcpy(line.text, text, length);
  line.text[length] = '\0';
  // A '#' inside a word starts a comment too: "type a#b" becomes "type a".
  if (char* comment = strchr(line.text, '#')) *comment = '\0';
  length = strlen(line.text);
  while (length > 0 && IsSpace(line.text[length - 1])) line.text[--length] = '\0';
  // Both copies have the same offsets, which lets a position in buffer be carried over to the
  // uncut text below.
  memcpy(line.buffer, line.text, length + 1);

  char* cursor = line.buffer;
  while (*cursor != '\0') {
    while (IsSpace(*cursor)) ++cursor;
    if (*cursor == '\0') break;
    // Checked before storing, so sixteen words pass and a seventeenth fails without writing past
    // the array.
    if (line.wordCount == kScriptMaxWords) {
      return Fail(error, "more than %d words", kScriptMaxWords);
    }
    line.words[line.wordCount++] = cursor;
    while (*cursor != '\0' && !IsSpace(*cursor)) ++cursor;
    // The last word already ends at the line's terminator, and stepping over that would run past
    // the text.
    if (*cursor == '\0') break;
    *cursor++ = '\0';
    if (line.wordCount == 1) {
      // The rest of the line as written, for commands that take text.
      const char* rest = line.text + (cursor - line.buffer);
      while (IsSpace(*rest)) ++rest;
      line.afterFirstWord = rest;
    }
  }
  return true;
}

// Steps over the words by their lengths, since text has no cuts: for "type a  b c", skipping 1
// goes from "a  b c" to "b c". Skipping all the words gives "".
const char* TextAfterWords(const ScriptLine& line, int skip) {
  const char* text = line.afterFirstWord;
  for (int i = 1; i <= skip && i < line.wordCount; ++i) {
    text += strlen(line.words[i]);
    while (IsSpace(*text)) ++text;
  }
  return text;
}

bool ParseInteger(const char* text, int64_t lowest, int64_t highest, int64_t* value,
                  ScriptError& error) {
  // strtoll sets errno only on an error, so an old value must be cleared. Without the ERANGE test,
  // an overflow clamped to the largest value would pass when `highest` is that value.
  errno = 0;
  char* end = nullptr;
  long long parsed = strtoll(text, &end, 10);
  // Catches both an empty word and leftovers: "12x" stops at the x.
  if (end == text || *end != '\0') {
    return Fail(error, "'%s' is not a whole number", Shown(text).text);
  }
  if (errno == ERANGE || parsed < lowest || parsed > highest) {
    return Fail(error, "%s is outside %lld..%lld", Shown(text).text, static_cast<long long>(lowest),
                static_cast<long long>(highest));
  }
  *value = parsed;
  return true;
}

bool ParseNumber(const char* text, double* value, ScriptError& error) {
  errno = 0;
  char* end = nullptr;
  double parsed = strtod(text, &end);
  if (end == text || *end != '\0') return Fail(error, "'%s' is not a number", Shown(text).text);
  // strtod also reads "inf" and "nan" as complete words, so the end test alone would let them
  // through.
  if (!std::isfinite(parsed) || errno == ERANGE) {
    return Fail(error, "'%s' is not a finite number", Shown(text).text);
  }
  *value = parsed;
  return true;
}

bool ParseFloat(const char* text, float* value, ScriptError& error) {
  double parsed = 0.0;
  if (!ParseNumber(text, &parsed, error)) return false;
  // Must come before the cast, which is undefined for a double beyond float's range, such as 1e39.
  if (parsed > std::numeric_limits<float>::max() || parsed < -std::numeric_limits<float>::max()) {
    return Fail(error, "%s is too large", Shown(text).text);
  }
  *value = static_cast<float>(parsed);
  return true;
}

bool ParseFlag(const char* text, bool* value, ScriptError& error) {
  struct FlagWord {
    const char* word;
    bool value;
  };
  static constexpr FlagWord kFlagWords[] = {{"true", true}, {"false", false}, {"yes", true},
                                            {"no", false},  {"1", true},      {"0", false}};
  for (const FlagWord& flag : kFlagWords) {
    if (strcmp(text, flag.word) == 0) {
      *value = flag.value;
      return true;
    }
  }
  return Fail(error, "'%s' is not true or false", Shown(text).text);
}

bool ParseMilliseconds(const char* text, int64_t* milliseconds, ScriptError& error) {
  double seconds = 0.0;
  if (!ParseNumber(text, &seconds, error)) return false;
  // A NaN would slip through both comparisons, but ParseNumber has already refused it. The upper
  // bound also keeps the rounded product well within int64_t: "1.2346" becomes 1235.
  if (seconds < 0.0 || seconds > kLongestSeconds) {
    return Fail(error, "%s seconds is outside 0..%.0f", Shown(text).text, kLongestSeconds);
  }
  *milliseconds = static_cast<int64_t>(std::llround(seconds * kMillisecondsPerSecond));
  return true;
}
