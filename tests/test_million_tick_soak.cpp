// A million ticks of the random hand, headless through the null imports (with a
// shatter that makes real sparks), every invariant checked after every tick, and the
// odometer's bells counted. Slow
// under the sanitizers: it carries the CTest label `soak`. Its time and the memory at
// its start and end are written to the test's output.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/logic_fixture.h"
#include "tests/support/random_hand.h"

namespace {

constexpr int64_t kSoakTicks = 1000000;

// The process's resident memory in kilobytes, from /proc.
long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

class MillionTickSoakTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    game->imports = &SoakImports();
  }
};

TEST_F(MillionTickSoakTest, AMillionTicksKeepEveryInvariant) {
  RandomHand hand(1000003);
  long startKb = ResidentKilobytes();
  auto start = std::chrono::steady_clock::now();
  SoakSummary summary = hand.Soak(*game, kSoakTicks);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  long endKb = ResidentKilobytes();
  printf(
      "%lld ticks in %.1f s (%.0f ticks/s); resident %ld kB at start, %ld kB at end; "
      "%d games, best score %d, most sparks %lld, %lld odometer bells\n",
      static_cast<long long>(kSoakTicks), seconds, kSoakTicks / seconds, startKb, endKb,
      summary.gamesStarted, summary.bestScore, static_cast<long long>(summary.mostSparks),
      static_cast<long long>(summary.bells));
  ASSERT_TRUE(summary.broken.empty()) << summary.broken;
  EXPECT_GT(summary.gamesStarted, 20);
  EXPECT_TRUE(summary.sawSpecials);
  EXPECT_GT(summary.mostSparks, 1000);
  // The odometer rolls and rings in the simulation: a run with nothing drawn hears it
  // (test_drawn_soak_gl shows a drawn run of this hand ringing as often).
  EXPECT_GT(summary.bells, 0);
}

}  // namespace
