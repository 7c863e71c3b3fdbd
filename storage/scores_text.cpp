// Reading and writing the Hall of Gromble's file.

#include "storage/scores_text.h"

#include <cinttypes>
#include <cstring>
#include <limits>

namespace {

constexpr int32_t kHighestScore = std::numeric_limits<int32_t>::max();
constexpr int kLongestScoreDigits = 10;
constexpr char kQuote = '"';

const char* const kNotARow = "not a score and a quoted name";
const char* const kZeroScore = "a score of zero";
const char* const kLeadingZero = "a score with a leading zero";
const char* const kScoreTooHigh = "a score higher than any game can reach";
const char* const kNameTooLong = "a name longer than 32 characters";
const char* const kNameCharacters = "a name with characters name entry cannot type";
const char* const kOutOfOrder = "a row out of order";
const char* const kTooManyRows = "more rows than the Hall of Gromble holds";
const char* const kBadReplayKey = "a replay that is not 16 hexadecimal digits (not all zero)";

// After the name, a row with a replay names it: ` replay 0123456789abcdef`.
constexpr const char* kReplayWord = " replay ";
constexpr size_t kReplayWordLength = 8;
constexpr size_t kReplayKeyDigits = 16;
constexpr int kHexBase = 16;
constexpr int kHexLetterValue = 10;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + kHexLetterValue;
  return -1;
}

// Reads " replay KEY", the whole rest of the line; null or the reason it is not one.
const char* ReadReplayKey(const char* text, size_t length, uint64_t& key) {
  if (length != kReplayWordLength + kReplayKeyDigits ||
      std::memcmp(text, kReplayWord, kReplayWordLength) != 0) {
    return kNotARow;
  }
  uint64_t value = 0;
  for (size_t i = kReplayWordLength; i < length; ++i) {
    int digit = HexValue(text[i]);
    if (digit < 0) return kBadReplayKey;
    value = value * kHexBase + static_cast<uint64_t>(digit);
  }
  if (value == kNoReplay) return kBadReplayKey;
  key = value;
  return nullptr;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == ' ';
}

// Reads "SCORE" up to the space after it; null or the reason it is not a score.
const char* ReadScore(TextSpan line, size_t& at, int32_t& score) {
  int64_t value = 0;
  size_t start = at;
  while (at < line.length && IsDigit(line.text[at])) {
    if (at - start == kLongestScoreDigits) return kScoreTooHigh;
    value = value * 10 + (line.text[at] - '0');
    at += 1;
  }
  if (at == start) return kNotARow;
  if (line.text[start] == '0') return at - start == 1 ? kZeroScore : kLeadingZero;
  if (value > kHighestScore) return kScoreTooHigh;
  score = static_cast<int32_t>(value);
  return nullptr;
}

// Reads one row line into `row`; null or the reason it is not a row. A name holds no
// quote, so the first quote after it ends it.
const char* ReadRow(TextSpan line, HighScoreEntry& row) {
  size_t at = 0;
  const char* reason = ReadScore(line, at, row.score);
  if (reason != nullptr) return reason;
  if (line.length - at < 3 || line.text[at] != ' ' || line.text[at + 1] != kQuote) return kNotARow;
  const char* name = line.text + at + 2;
  const void* close = std::memchr(name, kQuote, line.length - at - 2);
  if (close == nullptr) return kNotARow;
  size_t length = static_cast<size_t>(static_cast<const char*>(close) - name);
  size_t after = at + 2 + length + 1;
  if (after < line.length) {
    reason = ReadReplayKey(line.text + after, line.length - after, row.replay);
    if (reason != nullptr) return reason;
  }
  if (length > static_cast<size_t>(kNameMaxLength)) return kNameTooLong;
  if (!IsKeptName(name, length)) return kNameCharacters;
  std::memcpy(row.name, name, length);
  row.name[length] = '\0';
  return nullptr;
}

// Puts a row read into the rows read so far, in table order (a row equal to one above
// it stays below it, as it stood in the file). Returns false when the table was full
// and this row or its lowest one had to go.
bool PlaceRow(ScoresReading& reading, const HighScoreEntry& row) {
  int32_t at = reading.rows;
  while (at > 0 && reading.table.rows[at - 1].score < row.score) at -= 1;
  bool full = reading.rows == kHighScoreRows;
  if (at == kHighScoreRows) return false;
  int32_t last = full ? kHighScoreRows - 1 : reading.rows;
  for (int32_t below = last; below > at; --below) {
    reading.table.rows[below] = reading.table.rows[below - 1];
  }
  reading.table.rows[at] = row;
  if (!full) reading.rows += 1;
  return !full;
}

}  // namespace

bool IsKeptName(const char* text, size_t length) {
  if (length > static_cast<size_t>(kNameMaxLength)) return false;
  for (size_t i = 0; i < length; ++i) {
    if (!IsNameCharacter(text[i])) return false;
  }
  return true;
}

void ReadScoresText(const char* bytes, size_t size, ScoresReading& reading) {
  reading = ScoresReading{};
  ReadKeptText(
      bytes, size, kScoresText, reading.damage, [&reading](TextSpan line, int32_t) -> const char* {
        HighScoreEntry row{};
        const char* reason = ReadRow(line, row);
        if (reason != nullptr) return reason;
        bool inOrder = reading.rows == 0 || reading.table.rows[reading.rows - 1].score >= row.score;
        if (!PlaceRow(reading, row)) return kTooManyRows;
        return inOrder ? nullptr : kOutOfOrder;
      });
}

size_t WriteScoresText(const ScoreTable& table, char* out, size_t capacity) {
  KeptTextWriter writer = StartKeptText(out, capacity, kScoresText);
  bool ended = false;
  for (int32_t row = 0; row < kHighScoreRows; ++row) {
    const HighScoreEntry& entry = table.rows[row];
    if (entry.score == 0) {
      ended = true;
      continue;
    }
    size_t length = strnlen(entry.name, kNameCapacity);
    bool inOrder = row == 0 || table.rows[row - 1].score >= entry.score;
    if (ended || entry.score < 0 || !inOrder || !IsKeptName(entry.name, length)) return 0;
    if (entry.replay == kNoReplay) {
      AppendLine(writer, "%d \"%.*s\"", static_cast<int>(entry.score), static_cast<int>(length),
                 entry.name);
    } else {
      AppendLine(writer, "%d \"%.*s\"%s%016" PRIx64, static_cast<int>(entry.score),
                 static_cast<int>(length), entry.name, kReplayWord, entry.replay);
    }
  }
  return FinishKeptText(writer) ? writer.size : 0;
}
