// Built into each test executable: tests never need a sound card, so SDL's dummy sound
// driver is the default (a run that wants another driver sets it first).

#include <cstdlib>

namespace {
const int kDummyAudio = setenv("SDL_AUDIODRIVER", "dummy", 0);
}  // namespace
