#pragma once
// Reading script lines: words, numbers and the reason a line cannot be read.

#include <cstdint>

constexpr int kScriptLineCapacity = 1024;
constexpr int kScriptMaxWords = 16;
constexpr int kScriptReasonSize = 256;

struct ScriptError {
  char reason[kScriptReasonSize];
};

// Writes the reason and returns false, so a handler can `return Fail(error, ...)`.
bool Fail(ScriptError& error, const char* format, ...) __attribute__((format(printf, 2, 3)));

// One line cut into words. The text after the first word (for `type`) keeps its spaces.
struct ScriptLine {
  char text[kScriptLineCapacity];    // the line without its comment and trailing blanks
  char buffer[kScriptLineCapacity];  // the same, cut into words
  const char* words[kScriptMaxWords];
  int wordCount;
  const char* afterFirstWord;  // "" when the line has one word
};

// Splits text (a comment from '#' on is dropped); false when it has too many words.
bool SplitLine(const char* text, ScriptLine& line, ScriptError& error);
// The text after the first `skip` words following the command, spaces kept.
const char* TextAfterWords(const ScriptLine& line, int skip);

bool ParseInteger(const char* text, int64_t lowest, int64_t highest, int64_t* value,
                  ScriptError& error);
// A finite decimal number.
bool ParseNumber(const char* text, double* value, ScriptError& error);
// A finite decimal number within the range of a float.
bool ParseFloat(const char* text, float* value, ScriptError& error);
// true/false, yes/no or 1/0.
bool ParseFlag(const char* text, bool* value, ScriptError& error);
// Seconds as whole milliseconds, rounded to the nearest: 0 .. a million seconds.
bool ParseMilliseconds(const char* text, int64_t* milliseconds, ScriptError& error);
