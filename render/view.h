#pragma once
// The projections the screens draw in: the world view (viewWidth by viewHeight world units around
// the window centre) and the HUD view (800 HUD units across, no roll, no camera).
// Each Begin pushes both matrices; EndView pops them back to the window's perspective.

class Game;

void BeginWorldView(const Game& game);
// Moves the world so that the camera point, as smooth motion draws it, lies at the
// centre of the view.
void ApplyCamera(const Game& game);
void BeginHudView(const Game& game);
void EndView();
