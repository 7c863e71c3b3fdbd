#pragma once
// The attract screen's pages, in the order they cycle: five of the game's own, then the
// best game of the Hall of Gromble played again (or the game's calm demo), which the
// shell shows over the attract screen for up to a minute, or skips where it shows none.

#include <cstdint>
#include <iterator>

enum AttractPage : int32_t {
  kHighScorePage = 0,
  kKeyHelpPage = 1,
  kEnemyTablePage = 2,
  kCreditsPage = 3,
  kTaglinePage = 4,
  kReplayPage = 5,
};

// How many ticks each page stays (it shows for one tick more).
constexpr uint32_t kAttractPageTicks[] = {100, 100, 300, 100, 100, 1200};
constexpr int32_t kAttractPageCount = static_cast<int32_t>(std::size(kAttractPageTicks));
