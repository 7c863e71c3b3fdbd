#pragma once
// What a script can see of the running game: the state as one line of JSON, the
// sounds played, and the pool's invariants.

#include <cstdio>

#include "game/game.h"
#include "tools/script/script_text.h"

// fullscreen: the current window is a full-screen one.
void DumpState(FILE* out, const Game& game, bool fullscreen);
// The SoundIds played since the last call, oldest first, as a JSON list.
void DumpSounds(FILE* out, Game& game);
// False with the first broken invariant of the pool and the effect counts.
bool CheckInvariants(const Game& game, ScriptError& error);
