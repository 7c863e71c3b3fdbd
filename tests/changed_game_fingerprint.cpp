// The line a recording made by this build would start with. This build is the game's
// simulation with one tuning constant changed (tests/CMakeLists.txt), so a recording
// it names must be refused by the real game as made by another game.
#include <cinttypes>
#include <cstdio>

#include "replay/fingerprint.h"
#include "vorplen/version.h"

int main() {
  printf("recorded-by vorplen %s %016" PRIx64 "\n", kVorplenVersion, SimulationFingerprint());
  return 0;
}
