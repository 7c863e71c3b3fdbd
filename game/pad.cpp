// The gamepad by mode: Start starts a game on the attract screen and pauses in play and
// in game over; in play the left stick or the d-pad turns, A fires, B or the right
// trigger thrusts, X or the left trigger shields and the d-pad's down stops; name entry
// has the d-pad and its buttons (game/high_scores.cpp). Back does nothing on its own.
// A gamepad unplugged in play pauses the game.

#include <cstring>

#include "game/game.h"
#include "game/keys.h"

namespace {

struct PadControl {
  int32_t input;
  unsigned bit;
};

constexpr PadControl kPadControls[] = {
    {kPadLeft, kControlLeft},
    {kPadStickLeft, kControlLeft},
    {kPadRight, kControlRight},
    {kPadStickRight, kControlRight},
    {kPadA, kControlFire},
    {kPadB, kControlThrust},
    {kPadRightTrigger, kControlThrust},
    {kPadX, kControlShield},
    {kPadLeftTrigger, kControlShield},
    {kPadDown, kControlStop},
};

uint32_t InputBit(int32_t input) {
  return 1u << static_cast<uint32_t>(input);
}

// The control bits the held inputs hold.
unsigned PadControlBits(uint32_t held) {
  unsigned bits = 0;
  for (const PadControl& control : kPadControls) {
    if ((held & InputBit(control.input)) != 0) bits |= control.bit;
  }
  return bits;
}

// In play a control bit follows the pad: set when its first input goes down, cleared
// when its last one comes up (the stick and the d-pad both turn).
void FollowPad(Game& game, uint32_t before, uint32_t after) {
  if (game.screen.mode != GameMode::Play) return;
  unsigned was = PadControlBits(before);
  unsigned is = PadControlBits(after);
  game.player.controlBits |= is & ~was;
  game.player.controlBits &= ~(was & ~is);
}

}  // namespace

void OnPad(Game& game, int32_t input, bool down) {
  if (input < 0 || input >= kPadInputCount) return;
  uint32_t before = game.pad.Held();
  game.pad.Hold(down ? before | InputBit(input) : before & ~InputBit(input));
  FollowPad(game, before, game.pad.Held());
  bool pressed = down && (before & InputBit(input)) == 0;
  if (!pressed) return;
  switch (game.screen.mode) {
    case GameMode::Attract:
      if (input == kPadStart && !game.options.open) StartGame(game);
      break;
    case GameMode::Play:
    case GameMode::GameOver:
      if (input == kPadStart) SetPaused(game, !game.clock.paused);
      break;
    case GameMode::NameEntry: NameEntryPad(game, input); break;
  }
}

void Pad::Plug(const char* padName) {
  size_t length = padName != nullptr ? strnlen(padName, kPadNameCapacity - 1) : 0;
  std::memcpy(name, padName != nullptr ? padName : "", length);
  name[length] = '\0';
}

void Pad::Unplug() {
  name[0] = '\0';
  held = 0;
}

void OnPadPlugged(Game& game, const char* name) {
  game.pad.Plug(name);
}

// Whatever the gamepad held is let go, and a game in play pauses.
void OnPadUnplugged(Game& game) {
  FollowPad(game, game.pad.Held(), 0);
  game.pad.Unplug();
  SetPaused(game, true);
}
