#pragma once
// The title logo of the attract and name-entry screens.

class Game;

// Rocking and twisting in perspective in the top-left corner, its colours cycling,
// over a dark shadow.
void DrawLogo(const Game& game);
