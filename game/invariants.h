#pragma once
// What must hold of the game between any two frames: the pool's bookkeeping, the
// links into it, the live counts and the use of the effect records. The script
// driver's `check` and the soaks test it.

#include <cstddef>

class Game;

constexpr size_t kInvariantReasonSize = 160;

// True when every invariant holds; otherwise false with the first broken one
// described in reason.
bool CheckInvariants(const Game& game, char (&reason)[kInvariantReasonSize]);
