#pragma once
// vorplen-script --no-pixels: the game runs, and issues all of its drawing, as ever,
// but GL makes no pixels (its rasterizer discards every primitive, clears included),
// and the shatter reads no sprite's pixels, so no sparks are made. What the game does
// stays the same, since drawing's work on the game (the odometer's roll and bell, the
// starfield's draws on the random source) still runs; only the pictures and the
// sparks go. For replays whose pixels are not the point: they run several times faster.

#include "game/game.h"

// Before the video starts: Mesa's software renderer starts no threads to share out
// rasterizing to, there being nothing to rasterize (an LP_NUM_THREADS already set
// stands). The threads' hand-overs would take half the time of a run.
void StartNoRasterizerThreads();
// From now on the game's imports read no sprite's pixels.
void ReadNoPixels(Game& game);
// Makes the current GL context discard what it would rasterize; false (with the reason
// on stderr) when the context cannot (it needs GL 3.0).
bool DiscardPixels();
