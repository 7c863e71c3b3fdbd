#pragma once
// The Game's operations that take only numbers or pool slots, by name, for `call`.

#include "game/game.h"
#include "replay/script_text.h"
#include "tools/script/value_kinds.h"

constexpr int kMostOperationArguments = 8;

struct GameOperation {
  const char* name;
  int argumentCount;
  // What each number argument stands for (tools/script/value_kinds.h): a count unless
  // the row says otherwise, a place, a speed, a window's edge.
  ValueKind kinds[kMostOperationArguments];
  // Runs the operation; prints its result on its own line when it has one (a flag
  // as true/false, a sprite as its slot or -1).
  bool (*run)(Game& game, const char* const* arguments, const ValueKind* kinds, ScriptError& error);
};
extern const GameOperation kGameOperations[];
extern const int kGameOperationCount;
const GameOperation* FindGameOperation(const char* name);
