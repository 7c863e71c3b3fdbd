#pragma once
// Reading script lines: words, numbers and the reason a line cannot be read. The lines
// of a script or a demo are outside bytes: a message quotes them escaped (Shown).

#include <cstddef>
#include <cstdint>

constexpr int kScriptLineCapacity = 1024;
constexpr int kScriptMaxWords = 16;
constexpr int kScriptReasonSize = 512;
// A message quotes at most this many bytes of a line.
constexpr size_t kShownBytes = 80;
constexpr size_t kEscapedByteWidth = 4;  // "\x1b"

// Writes `text` into out (of outSize bytes) as a message may show it: each byte that is
// not printable ASCII as \xNN (so no control byte reaches a terminal), at most `most`
// bytes of it, and "..." after them when there were more.
void EscapeBytes(const char* text, size_t most, char* out, size_t outSize);
// Outside bytes quoted in a message: escaped, and cut after kShownBytes.
struct ShownText {
  char text[kShownBytes * kEscapedByteWidth + 4];
};
ShownText Shown(const char* text);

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
