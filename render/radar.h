#pragma once
// Which sprites the radar shows.

class Game;
struct Sprite;

// A live sprite whose class has a radar colour, less than two view radii (1000 world
// units) from the camera across the wrap.
bool ShownOnRadar(const Game& game, const Sprite& sprite);
