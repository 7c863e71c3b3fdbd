// The Hall of Gromble: the ten best scores with their names, the check at the end of
// a game, the insertion of a qualifying score, the typing of its name, and keeping the
// table once the name is engraved.

#include "game/high_scores.h"

#include <cstring>

#include "game/game.h"
#include "game/keys.h"
#include "game/pad.h"
#include "game/sounds.h"

namespace {

constexpr int32_t kAttractTablePage = 0;

// The table every run starts with.
constexpr const char* kDefaultName = "wexo";
constexpr int32_t kDefaultTopScore = 777770;
constexpr int32_t kDefaultFirstScore = 5000;
constexpr int32_t kDefaultScoreStep = 200;
constexpr int kDefaultNamedRows = 8;

constexpr int kKeyDigit0 = '0';
constexpr int kKeyDigit9 = '9';
constexpr int kKeyLetterA = 'A';
constexpr int kKeyLetterZ = 'Z';

bool ValidRow(int32_t row) {
  return row >= 0 && row < kHighScoreRows;
}

// Copies a name into a slot, cut at the longest name a row holds.
void StoreName(char (&slot)[kNameCapacity], const char* name) {
  size_t length = strnlen(name, kNameMaxLength);
  std::memcpy(slot, name, length);
  slot[length] = '\0';
}

bool IsNameCharacter(int key) {
  return (key >= kKeyLetterA && key <= kKeyLetterZ) || (key >= kKeyDigit0 && key <= kKeyDigit9) ||
         key == kKeySpace;
}

bool SameEntry(const HighScoreEntry& a, const HighScoreEntry& b) {
  return a.score == b.score && a.replay == b.replay &&
         std::strncmp(a.name, b.name, kNameCapacity) == 0;
}

// The first row holding this entry, or kNoHighlightRow.
int32_t RowOf(const HallOfGromble& hall, const HighScoreEntry& entry) {
  for (int32_t row = 0; row < kHighScoreRows; ++row) {
    if (SameEntry(hall.rows[row], entry)) return row;
  }
  return kNoHighlightRow;
}

// The row a new score goes to: below every strictly greater score, so above its
// equals. kHighScoreRows when every row beats it.
int32_t InsertionRow(const HallOfGromble& hall, int32_t score) {
  for (int32_t row = kHighScoreRows - 1; row >= 0; --row) {
    if (hall.rows[row].score > score) return row + 1;
  }
  return 0;
}

}  // namespace

HallOfGromble::HallOfGromble() {
  for (int row = 0; row < kHighScoreRows; ++row) {
    HighScoreEntry& entry = rows[row];
    entry = HighScoreEntry{};
    if (row < kDefaultNamedRows) {
      entry.score = kDefaultFirstScore - kDefaultScoreStep * row;
      StoreName(entry.name, kDefaultName);
    }
  }
  rows[0].score = kDefaultTopScore;
}

void NameEntry::Begin() {
  buffer[kNameCapacity - 1] = '\0';
  length = static_cast<int32_t>(strnlen(buffer, kNameMaxLength));
  buffer[length] = '\0';
  candidate = kNoNameCandidate;
}

void NameEntry::Type(char character) {
  if (length >= kNameMaxLength) return;
  buffer[length] = character;
  length += 1;
  buffer[length] = '\0';
}

void NameEntry::Delete() {
  if (length == 0) return;
  length -= 1;
  buffer[length] = '\0';
}

void NameEntry::StepCandidate(int32_t step) {
  if (candidate == kNoNameCandidate) {
    candidate = 0;
    return;
  }
  candidate = (candidate + step + kPadNameCharacterCount) % kPadNameCharacterCount;
}

void NameEntry::TypeCandidate() {
  if (candidate == kNoNameCandidate) candidate = 0;
  Type(kPadNameCharacters[candidate]);
}

void NameEntry::Set(const char* name) {
  StoreName(buffer, name);
  length = static_cast<int32_t>(strnlen(buffer, kNameMaxLength));
}

bool QualifiesForHighScore(const Game& game) {
  return game.player.score > game.hall.rows[kHighScoreRows - 1].score;
}

// Makes room for the game's score in the table and starts typing its name, from the
// name typed last time. The row's name is written when Enter confirms it.
void BeginNameEntry(Game& game) {
  game.screen.mode = GameMode::NameEntry;
  PlaySfx(game, SND_HighScore1);
  game.nameEntry.Begin();
  HallOfGromble& hall = game.hall;
  int32_t row = InsertionRow(hall, game.player.score);
  if (!ValidRow(row)) {
    // A score that beats no row gets none: the name typed goes nowhere.
    hall.highlightRow = kNoHighlightRow;
    return;
  }
  for (int32_t below = kHighScoreRows - 1; below > row; --below) {
    hall.rows[below] = hall.rows[below - 1];
  }
  hall.highlightRow = row;
  hall.rows[row].score = game.player.score;
  hall.rows[row].replay = kNoReplay;
  hall.rows[row].replayKept = false;
}

// The table goes to the disk right after the name is engraved, and a name (not an
// empty one) is kept as the last one engraved on this machine, unless a demo engraved
// it, whose player is not this machine's; the game plays on, or, when the name entry
// came of quitting, the program ends.
void EngraveName(Game& game) {
  if (ValidRow(game.hall.highlightRow)) {
    HighScoreEntry& row = game.hall.rows[game.hall.highlightRow];
    StoreName(row.name, game.nameEntry.Name());
    row.replay = game.imports->keepGameRecording(row);
    row.replayKept = row.replay != kNoReplay;
    game.imports->keepHighScores(game.hall.rows);
    const char* name = game.nameEntry.Name();
    if (name[0] != '\0' && !game.screen.demo &&
        std::strncmp(game.settings.lastName, name, kNameCapacity) != 0) {
      StoreName(game.settings.lastName, name);
      KeepSettings(game);
    }
  }
  bool quitting = game.screen.quitAfterNameEntry;
  ResetToAttract(game, kAttractTablePage);
  if (quitting) game.screen.quitRequested = true;
}

// A save of the table has finished: the table comes back merged with what another copy
// of the game may have kept meanwhile, and the highlight follows its row to wherever
// the merge put it. A table that could not be kept stays in memory as it is.
void TakeKeptHighScores(Game& game) {
  HallOfGromble& hall = game.hall;
  HighScoreEntry highlighted =
      ValidRow(hall.highlightRow) ? hall.rows[hall.highlightRow] : HighScoreEntry{};
  SaveNews news = game.imports->takeKeptHighScores(hall.rows);
  if (news == SaveNews::None) return;
  if (news == SaveNews::Failed) game.messages.SetStatus("%s", kHallOfGrombleNotSaved);
  if (ValidRow(hall.highlightRow)) hall.highlightRow = RowOf(hall, highlighted);
}

// Letters, digits and spaces add to the name (up to 32) but are not taken, so the
// keys that act everywhere still see them; Backspace removes the last character;
// Enter engraves the name.
bool NameEntryKey(Game& game, int key, bool down) {
  if (!down) return true;
  if (key == kKeyBackspace) {
    game.nameEntry.Delete();
    return true;
  }
  if (key == kKeyEnter) {
    EngraveName(game);
    return true;
  }
  if (IsNameCharacter(key)) game.nameEntry.Type(static_cast<char>(key));
  return false;
}

namespace {

bool Watchable(const HighScoreEntry& row) {
  return row.score > 0 && row.replayKept;
}

}  // namespace

// The choice stays on the page while it is made: the page's time starts again. At
// either end of the rows with a replay the choice stays where it is.
bool ChooseHallRow(Game& game, int32_t step) {
  HallOfGromble& hall = game.hall;
  bool chosen = ValidRow(hall.chosenRow) && Watchable(hall.rows[hall.chosenRow]);
  int32_t direction = chosen ? step : 1;
  for (int32_t next = chosen ? hall.chosenRow + step : 0; ValidRow(next); next += direction) {
    if (Watchable(hall.rows[next])) {
      hall.chosenRow = next;
      chosen = true;
      break;
    }
  }
  if (chosen) game.clock.ticks = 0;
  return chosen;
}

bool WatchChosenRow(Game& game) {
  HallOfGromble& hall = game.hall;
  if (!ChooseHallRow(game, 0)) return false;
  game.imports->watchReplay(&hall.rows[hall.chosenRow], ReplayWatch::Chosen);
  return true;
}

// The d-pad's up and down choose a row, A watches it.
void HallPagePad(Game& game, int32_t input) {
  switch (input) {
    case kPadUp: ChooseHallRow(game, -1); break;
    case kPadDown: ChooseHallRow(game, 1); break;
    case kPadA: WatchChosenRow(game); break;
    default: break;
  }
}

// Up and down pick the character at the cursor, right or A types it, left or B
// deletes the last one, Start engraves.
void NameEntryPad(Game& game, int32_t input) {
  switch (input) {
    case kPadUp: game.nameEntry.StepCandidate(1); break;
    case kPadDown: game.nameEntry.StepCandidate(-1); break;
    case kPadRight:
    case kPadA: game.nameEntry.TypeCandidate(); break;
    case kPadLeft:
    case kPadB: game.nameEntry.Delete(); break;
    case kPadStart: EngraveName(game); break;
    default: break;
  }
}
