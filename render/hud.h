#pragma once
// The play HUD: the score digits, the level and spare-ship lines, the two message
// lines and the debug overlay, in the HUD view.

class Game;

// Places the odometer at the top right of the HUD as it is now and turns it to this
// moment of its roll, then draws the HUD.
void DrawHud(Game& game);
