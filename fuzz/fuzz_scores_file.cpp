// The Hall of Gromble's file read from any bytes: the rows that were read are a table
// the game can keep, and writing them and reading that back gives the same table whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "storage/scores_text.h"

namespace {

bool SameTable(const ScoreTable& a, const ScoreTable& b) {
  for (int i = 0; i < kHighScoreRows; ++i) {
    if (a.rows[i].score != b.rows[i].score) return false;
    if (strcmp(a.rows[i].name, b.rows[i].name) != 0) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The loader never reads more than a kept file's capacity; the reader takes any length.
  ScoresReading reading = {};
  ReadScoresText(reinterpret_cast<const char*>(data), size, reading);
  if (reading.rows < 0 || reading.rows > kHighScoreRows) std::abort();
  for (int i = 0; i < kHighScoreRows; ++i) {
    const HighScoreEntry& row = reading.table.rows[i];
    if ((row.score > 0) != (i < reading.rows)) std::abort();
    if (strnlen(row.name, kNameCapacity) == kNameCapacity) std::abort();
    if (i > 0 && row.score > reading.table.rows[i - 1].score) std::abort();
  }
  if (reading.damage.problems > 0 && reading.damage.firstReason == nullptr) std::abort();

  char text[kKeptFileCapacity];
  size_t length = WriteScoresText(reading.table, text, sizeof text);
  if (length == 0 || length > sizeof text) std::abort();
  ScoresReading again = {};
  ReadScoresText(text, length, again);
  if (again.damage.problems != 0 || again.rows != reading.rows) std::abort();
  if (!SameTable(again.table, reading.table)) std::abort();
  return 0;
}
