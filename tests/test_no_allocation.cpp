// The frame and tick paths allocate nothing: every operator new during a few hundred
// frames of attract and play is counted, and the count must stay at zero. The frames
// run without a GL context (drawing calls are no-ops), so only the game's own code is
// measured, not the driver's shader compiler.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "assets/sound_bank.h"
#include "game/game.h"
#include "game/keys.h"
#include "game/random.h"
#include "render/graphics.h"

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Runs frames 17 ms apart, counting allocations only inside the frames.
void RunFrames(Game& game, int frames, int& clockMs) {
  for (int i = 0; i < frames; ++i) {
    clockMs += 17;
    game.now = static_cast<float>(clockMs) * 0.001f;
    counting = true;
    game.UpdateFrame();
    counting = false;
  }
}

TEST(NoAllocation, AttractAndPlayFramesAllocateNothing) {
  auto* game = new Game();
  game->InitOnce();
  InitGraphics(*game);
  SeedRandom(99);
  int clockMs = 0;
  RunFrames(*game, 400, clockMs);  // intro and attract pages
  game->OnKey('P', true);
  game->OnKey('P', false);
  // Play with the fire and thrust keys held and the ship turning.
  game->OnKey(kKeySpace, true);
  game->OnKey(kKeyShift, true);
  game->OnKey(kKeyLeft, true);
  RunFrames(*game, 600, clockMs);
  game->OnKey('Q', true);  // game over, and on to the attract screen
  RunFrames(*game, 400, clockMs);
  EXPECT_EQ(allocations, 0);
  ReleaseGraphics();
  CloseSounds();
  delete game;
}

}  // namespace
