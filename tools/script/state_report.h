#pragma once
// What a script can see of the running game: the state as one line of JSON, the
// sounds played, and the pool's invariants.

#include <cstdio>

#include "game/game.h"
#include "replay/script_text.h"

// What the dump says of the window beside the game: whether it is a full-screen one, and
// the pixels it has (which the game's view, of the shape viewportWidth x viewportHeight,
// is fitted into).
struct DumpedWindow {
  bool fullscreen;
  int32_t pixelWidth, pixelHeight;
};
void DumpState(FILE* out, const Game& game, const DumpedWindow& window);
// The SoundIds played since the last call, oldest first, as a JSON list.
void DumpSounds(FILE* out, Game& game);
// False with the first broken invariant of the pool and the effect counts.
bool CheckInvariants(const Game& game, ScriptError& error);
