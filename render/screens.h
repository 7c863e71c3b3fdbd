#pragma once
// The screens, one per frame by mode: the attract pages, the play frame (also the
// game-over screen) and the name entry. The frame driver calls them through the
// imports.

class Game;

void DrawAttract(Game& game);
void DrawPlayFrame(Game& game);
void DrawNameEntry(Game& game);
// Attract page 0: the Hall of Gromble.
void DrawHighScores(const Game& game);
