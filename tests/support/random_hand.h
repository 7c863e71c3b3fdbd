#pragma once
// A seeded random hand on the keys, for the soaks: it starts games, turns, thrusts,
// fires and shields, presses Q, R, J and P now and then, types names, and every other
// game begins further on where toasters and mixers come. Each frame is one tick.

#include <cstdint>
#include <random>
#include <string>

#include "game/game.h"
#include "game/keys.h"

struct SoakSummary {
  int gamesStarted = 0;
  int32_t bestScore = 0;
  bool sawSpecials = false;  // a toaster or a mixer came
  int64_t mostSparks = 0;
  int64_t bells = 0;   // the odometer's bell: once each time the score's roll comes to rest
  std::string broken;  // the first broken invariant, with its frame; empty if none
};

class RandomHand {
 public:
  explicit RandomHand(uint32_t seed) : hand_(seed) {}
  // Plays frames frames 51 ms apart, checking every invariant after each; stops at the
  // first that breaks. It takes the sounds the game asks for as it goes.
  SoakSummary Soak(Game& game, int64_t frames);

 private:
  void Press(Game& game, int key);
  void PlayOneFrame(Game& game);

  std::mt19937 hand_;
  bool held_[kKeyCodeLimit] = {};
};

// The null imports with the real sheets, and a shatter that reads a round picture of
// the sprite's own colour, so the sparks are in play too.
const GameImports& SoakImports();
