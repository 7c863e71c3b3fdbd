#pragma once
// The play HUD: the score digits, the level and spare-ship lines, the two message
// lines and the debug overlay, in the HUD view.

class Game;

// The odometer's digits where the play frame placed and turned them, the lines beneath
// them, the message lines and the debug overlay.
void DrawHud(const Game& game);
