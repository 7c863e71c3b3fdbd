#pragma once
// Small helpers for the tests of the kept files: places in a scratch folder, tables of
// rows written the way a reader can compare them, and the game's default table.

#include <cstring>
#include <string>
#include <vector>

#include "game/high_scores.h"
#include "storage/places.h"
#include "storage/scores_text.h"

namespace kept_world {

// A place for kept files in `folder` (which need not exist yet).
inline StoragePlace PlaceIn(const std::string& folder) {
  StoragePlace place{};
  place.known = folder.size() < sizeof place.folder.text;
  std::strncpy(place.folder.text, folder.c_str(), sizeof place.folder.text - 1);
  return place;
}

inline HighScoreEntry Row(int32_t score, const char* name) {
  HighScoreEntry row{};
  row.score = score;
  std::strncpy(row.name, name, kNameCapacity - 1);
  return row;
}

// The table every run starts with, as the game makes it.
inline ScoreTable DefaultTable() {
  HallOfGromble hall;
  ScoreTable table;
  for (int row = 0; row < kHighScoreRows; ++row) table.rows[row] = hall.rows[row];
  return table;
}

// The table's full rows as "score name" texts, best first.
inline std::vector<std::string> RowTexts(const HighScoreEntry (&rows)[kHighScoreRows]) {
  std::vector<std::string> texts;
  for (const HighScoreEntry& row : rows) {
    if (row.score != 0) texts.push_back(std::to_string(row.score) + " " + row.name);
  }
  return texts;
}

inline std::vector<std::string> RowTexts(const ScoreTable& table) {
  return RowTexts(table.rows);
}

// A table of the given rows, best first as given, the rest empty.
inline ScoreTable TableOf(const std::vector<HighScoreEntry>& rows) {
  ScoreTable table{};
  for (size_t row = 0; row < rows.size() && row < static_cast<size_t>(kHighScoreRows); ++row) {
    table.rows[row] = rows[row];
  }
  return table;
}

// The text the game writes for a table.
inline std::string ScoresText(const ScoreTable& table) {
  char text[kKeptFileCapacity];
  size_t size = WriteScoresText(table, text, sizeof text);
  return std::string(text, size);
}

}  // namespace kept_world
