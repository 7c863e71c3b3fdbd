#pragma once
// Smooth motion: the world drawn between its last two ticks. The simulation moves
// everything once a tick; drawing places each thing between where the last tick found
// it and where it left it, by the part of the tick that has passed, so that at any
// frame rate above the ticks everything moves on every frame. Drawing only: nothing
// here changes the game.

#include "sprites/motion.h"

class Game;
struct Sprite;

// How far the frame stands between the last tick and the next: 0 at the last tick's
// place in the schedule, 1 a whole tick later (and after). 1 when smooth motion is
// off, so everything is drawn where the last tick left it.
float TickFraction(const Game& game);

// The point the view centres on: between the camera before and after the last tick,
// while nothing but the tick has moved it (a tween or a new game places it outright).
Vec2 DrawnCamera(const Game& game);

// Where a sprite is drawn in the world view: between its position before the last tick
// and its position now, the step taken across the world's seam the short way, then at
// the copy nearest the drawn camera.
Vec2 DrawnSpritePosition(const Game& game, const Sprite& sprite);

// One coordinate between its value before a tick and after it, by fraction, the step
// taken the short way round an axis of the given size. A step longer than any motion
// (a new ship's arrival, a jump of the camera) is not a motion: it is drawn where it
// lands.
float BlendedCoordinate(float before, float after, float fraction, float halfSize, float size);
