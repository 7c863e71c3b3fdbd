#pragma once
// Drawing the sparks (effects/sparks.h).

class Game;

// Smoothed, blended points, one array draw per live burst at its point size.
void DrawSparks(const Game& game);
