#pragma once
// The odometer as it is drawn: its six digits turned to the roll's reading.

class Game;

// Sets the digits' frames for this moment of the roll (game/odometer.h).
void UpdateScoreDisplay(Game& game);
