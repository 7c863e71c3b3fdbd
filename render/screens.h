#pragma once
// The screens, one per frame by mode: the attract pages, the play frame (also the
// game-over screen) and the name entry. The frame driver calls them through the
// imports.

class Game;

void DrawAttract(const Game& game);
void DrawPlayFrame(const Game& game);
void DrawNameEntry(const Game& game);
// Attract page 0: the Hall of Gromble.
void DrawHighScores(const Game& game);
