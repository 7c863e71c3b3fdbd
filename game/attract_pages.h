#pragma once
// The attract screen's five pages, in the order they cycle.

#include <cstdint>
#include <iterator>

enum AttractPage : int32_t {
  kHighScorePage = 0,
  kKeyHelpPage = 1,
  kEnemyTablePage = 2,
  kCreditsPage = 3,
  kTaglinePage = 4,
};

// How many ticks each page stays (it shows for one tick more).
constexpr uint32_t kAttractPageTicks[] = {100, 100, 300, 100, 100};
constexpr int32_t kAttractPageCount = static_cast<int32_t>(std::size(kAttractPageTicks));
