// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "game/high_scores.h"

HighScoreEntry highScores[kHighScoreRows] = {};
int32_t highlightRow = -1;
char nameBuffer[kNameCapacity] = {};
int32_t nameLength = 0;
void ResetHighScores() {}
bool Game::QualifiesForHighScore() const { return false; }
void Game::BeginNameEntry() {}
bool Game::NameEntryKey(int key, bool down) { (void)key; (void)down; return true; }
