// The Hall of Gromble: the ten best scores with their names, the check at the end of
// a game, the insertion of a qualifying score, the typing of its name, and keeping the
// table once the name is engraved.

#include "game/high_scores.h"

#include <cstring>

#include "game/game.h"
#include "game/keys.h"
#include "game/pad.h"
#include "game/sounds.h"

HighScoreEntry highScores[kHighScoreRows] = {};
int32_t highlightRow = -1;
char nameBuffer[kNameCapacity] = {};
int32_t nameLength = 0;
int32_t nameCandidate = kNoNameCandidate;

namespace {

constexpr int32_t kNoRow = -1;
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

// Copies a name into a row's slot, cut at the longest name a row holds.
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
  return a.score == b.score && std::strncmp(a.name, b.name, kNameCapacity) == 0;
}

// The first row holding this entry, or kNoRow.
int32_t RowOf(const HighScoreEntry& entry) {
  for (int32_t row = 0; row < kHighScoreRows; ++row) {
    if (SameEntry(highScores[row], entry)) return row;
  }
  return kNoRow;
}

void TypeCharacter(char character) {
  if (nameLength >= kNameMaxLength) return;
  nameBuffer[nameLength] = character;
  nameLength += 1;
  nameBuffer[nameLength] = '\0';
}

void DeleteCharacter() {
  if (nameLength == 0) return;
  nameLength -= 1;
  nameBuffer[nameLength] = '\0';
}

// The d-pad's up and down step through the characters from A; the first step picks A.
void StepCandidate(int32_t step) {
  if (nameCandidate == kNoNameCandidate) {
    nameCandidate = 0;
    return;
  }
  nameCandidate = (nameCandidate + step + kPadNameCharacterCount) % kPadNameCharacterCount;
}

// The row a new score goes to: below every strictly greater score, so above its
// equals. kHighScoreRows when every row beats it.
int32_t InsertionRow(int32_t score) {
  for (int32_t row = kHighScoreRows - 1; row >= 0; --row) {
    if (highScores[row].score > score) return row + 1;
  }
  return 0;
}

}  // namespace

void ResetHighScores() {
  for (int row = 0; row < kHighScoreRows; ++row) {
    HighScoreEntry& entry = highScores[row];
    entry = HighScoreEntry{};
    if (row < kDefaultNamedRows) {
      entry.score = kDefaultFirstScore - kDefaultScoreStep * row;
      StoreName(entry.name, kDefaultName);
    }
  }
  highScores[0].score = kDefaultTopScore;
  highlightRow = kNoRow;
  nameBuffer[0] = '\0';
  nameLength = 0;
  nameCandidate = kNoNameCandidate;
}

bool Game::QualifiesForHighScore() const {
  return score > highScores[kHighScoreRows - 1].score;
}

// Makes room for the game's score in the table and starts typing its name, from the
// name typed last time. The row's name is written when Enter confirms it.
void Game::BeginNameEntry() {
  mode = GameMode::NameEntry;
  PlaySfx(SND_HighScore1);
  nameBuffer[kNameCapacity - 1] = '\0';
  nameLength = static_cast<int32_t>(strnlen(nameBuffer, kNameMaxLength));
  nameBuffer[nameLength] = '\0';
  nameCandidate = kNoNameCandidate;
  int32_t row = InsertionRow(score);
  if (!ValidRow(row)) {
    // A score that beats no row gets none: the name typed goes nowhere.
    highlightRow = kNoRow;
    return;
  }
  for (int32_t below = kHighScoreRows - 1; below > row; --below) {
    highScores[below] = highScores[below - 1];
  }
  highlightRow = row;
  highScores[row].score = score;
}

// The table goes to the disk right after the name is engraved; the game plays on.
void Game::EngraveName() {
  if (ValidRow(highlightRow)) {
    StoreName(highScores[highlightRow].name, nameBuffer);
    imports->keepHighScores(highScores);
  }
  ResetToAttract(kAttractTablePage);
}

// A save of the table has finished: the table comes back merged with what another copy
// of the game may have kept meanwhile, and the highlight follows its row to wherever
// the merge put it. A table that could not be kept stays in memory as it is.
void Game::TakeKeptHighScores() {
  HighScoreEntry highlighted = ValidRow(highlightRow) ? highScores[highlightRow] : HighScoreEntry{};
  SaveNews news = imports->takeKeptHighScores(highScores);
  if (news == SaveNews::None) return;
  if (news == SaveNews::Failed) SetStatusMessage("%s", kHallOfGrombleNotSaved);
  if (ValidRow(highlightRow)) highlightRow = RowOf(highlighted);
}

// Letters, digits and spaces add to the name (up to 32) but are not taken, so the
// keys that act everywhere still see them; Backspace removes the last character;
// Enter engraves the name.
bool Game::NameEntryKey(int key, bool down) {
  if (!down) return true;
  if (key == kKeyBackspace) {
    DeleteCharacter();
    return true;
  }
  if (key == kKeyEnter) {
    EngraveName();
    return true;
  }
  if (IsNameCharacter(key)) TypeCharacter(static_cast<char>(key));
  return false;
}

// Up and down pick the character at the cursor, right or A types it, left or B
// deletes the last one, Start engraves.
void Game::NameEntryPad(int32_t input) {
  switch (input) {
    case kPadUp: StepCandidate(1); break;
    case kPadDown: StepCandidate(-1); break;
    case kPadRight:
    case kPadA:
      if (nameCandidate == kNoNameCandidate) nameCandidate = 0;
      TypeCharacter(kPadNameCharacters[nameCandidate]);
      break;
    case kPadLeft:
    case kPadB: DeleteCharacter(); break;
    case kPadStart: EngraveName(); break;
    default: break;
  }
}
