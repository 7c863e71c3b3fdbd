#pragma once
// The radar at the lower right of the HUD, and which sprites it shows.

class Game;
struct Sprite;

// A live sprite whose class has a radar colour, less than two view radii (1000 world
// units) from the camera across the wrap.
bool ShownOnRadar(const Game& game, const Sprite& sprite);
// One sprite's dot, in the radar's own coordinates.
void DrawRadarBlip(const Game& game, const Sprite& sprite);
// A dot for every sprite shown, under a faint bluish disc, in the HUD view.
void DrawRadar(const Game& game);
