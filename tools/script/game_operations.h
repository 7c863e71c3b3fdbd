#pragma once
// The Game's operations that take only numbers or pool slots, by name, for `call`.

#include "game/game.h"
#include "tools/script/script_text.h"

struct GameOperation {
  const char* name;
  int argumentCount;
  // Runs the operation; prints its result on its own line when it has one (a flag
  // as true/false, a sprite as its slot or -1).
  bool (*run)(Game& game, const char* const* arguments, ScriptError& error);
};
extern const GameOperation kGameOperations[];
extern const int kGameOperationCount;
const GameOperation* FindGameOperation(const char* name);
