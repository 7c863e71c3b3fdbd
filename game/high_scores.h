#pragma once
// The Hall of Gromble: the ten best scores, kept between runs by the shell (through
// the imports) and in the Game while it runs, and the name being typed for a new row.

#include <cstdint>

constexpr int kHighScoreRows = 10;
constexpr int kNameCapacity = 36;
constexpr int kNameMaxLength = 32;

// The status message when the table could not be kept on the disk.
constexpr const char* kHallOfGrombleNotSaved = "Could not save the Hall of Gromble";

// A row's replay: the recording of the game that earned it, kept in a file of its own
// beside the table and named by the row's key.
constexpr uint64_t kNoReplay = 0;

struct HighScoreEntry {
  int32_t score;  // 0 marks an empty row
  char name[kNameCapacity];
  uint64_t replay = kNoReplay;  // the key of the row's recording, kNoReplay for a row without one
  bool replayKept = false;  // its file was found whole (or is this copy's own, being saved): the
                            // row can be watched; not part of what the row is
};

constexpr int32_t kNoHighlightRow = -1;

// The table every run starts with, best row first.
struct HallOfGromble {
  HallOfGromble();
  HighScoreEntry rows[kHighScoreRows];
  int32_t highlightRow = kNoHighlightRow;  // the row just entered, or kNoHighlightRow
  int32_t chosenRow = kNoHighlightRow;     // the row Up and Down chose to watch, or none
};

// The character the gamepad's d-pad has picked at the cursor, as an index into
// kPadNameCharacters; kNoNameCandidate until the d-pad is used in this name entry.
constexpr int32_t kNoNameCandidate = -1;

// What the d-pad steps through, in order, wrapping at both ends.
constexpr const char kPadNameCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
constexpr int32_t kPadNameCharacterCount = sizeof kPadNameCharacters - 1;

// The name as it is typed: letters, digits and spaces up to 32, kept from one name
// entry to the next, and the gamepad's pick.
class NameEntry {
 public:
  const char* Name() const { return buffer; }
  int32_t Length() const { return length; }
  int32_t Candidate() const { return candidate; }

  // A new entry goes on from the name typed last time, with nothing picked.
  void Begin();
  void Type(char character);
  void Delete();
  // The d-pad's up and down step through the characters from A; the first step picks A.
  void StepCandidate(int32_t step);
  // The d-pad's pick is typed (A when nothing was picked yet).
  void TypeCandidate();
  // The name as if it had been typed (cut at the longest name a row holds).
  void Set(const char* name);

 private:
  char buffer[kNameCapacity] = {};
  int32_t length = 0;
  int32_t candidate = kNoNameCandidate;
};
