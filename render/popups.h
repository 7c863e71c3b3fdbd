#pragma once
// Drawing the floating texts (effects/floating_texts.h).

class Game;

void DrawPopups(const Game& game);
