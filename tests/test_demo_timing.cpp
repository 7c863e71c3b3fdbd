// The timedemo's figures from the frame and tick times it noted: the mean and the 1 %
// low frame rates, the worst frame and tick, and the one line that shows them.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "replay/demo_timing.h"

namespace {

struct FrameRun {
  int count;
  double microseconds;
};

struct Case {
  const char* what;
  std::vector<FrameRun> frames;  // in order
  std::vector<double> ticks;
  int64_t wantFrames;
  double wantSeconds;
  double wantMeanFps;
  double wantLowFps;
  double wantWorstFrameMs;
  int64_t wantTicks;
  double wantWorstTick;
};

const Case kCases[] = {
    {"steady frames", {{100, 10000.0}}, {120.0, 80.0}, 100, 1.0, 100.0, 100.0, 10.0, 2, 120.0},
    // One slow frame in a hundred is the whole 1 % low.
    {"one stall in a hundred",
     {{50, 10000.0}, {1, 50000.0}, {49, 10000.0}},
     {},
     100,
     1.04,
     100.0 / 1.04,
     20.0,
     50.0,
     0,
     0.0},
    // 250 frames: the slowest two are the 1 %, wherever they stand.
    {"the slowest hundredth",
     {{1, 20000.0}, {200, 4000.0}, {1, 30000.0}, {48, 4000.0}},
     {},
     250,
     1.042,
     250 / 1.042,
     40.0,
     30.0,
     0,
     0.0},
    // Fewer than a hundred frames: the slowest one stands for the 1 %.
    {"a short run",
     {{9, 5000.0}, {1, 25000.0}},
     {300.0},
     10,
     0.07,
     10 / 0.07,
     40.0,
     25.0,
     1,
     300.0},
    {"nothing timed", {}, {}, 0, 0.0, 0.0, 0.0, 0.0, 0, 0.0},
};

TEST(DemoTiming, FiguresComeFromTheFramesAndTicksNoted) {
  auto timing = std::make_unique<DemoTiming>();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ResetDemoTiming(*timing);
    for (const FrameRun& run : c.frames) {
      for (int i = 0; i < run.count; ++i) NoteFrameTime(*timing, run.microseconds);
    }
    for (double tick : c.ticks) NoteTickTime(*timing, tick);
    const DemoSummary summary = SummariseDemoTiming(*timing);
    EXPECT_EQ(summary.frames, c.wantFrames);
    EXPECT_NEAR(summary.seconds, c.wantSeconds, 1e-9);
    EXPECT_NEAR(summary.meanFps, c.wantMeanFps, 1e-6);
    EXPECT_NEAR(summary.lowFps, c.wantLowFps, 1e-6);
    EXPECT_NEAR(summary.worstFrameMs, c.wantWorstFrameMs, 1e-9);
    EXPECT_EQ(summary.ticks, c.wantTicks);
    EXPECT_NEAR(summary.worstTickMicroseconds, c.wantWorstTick, 1e-9);
  }
}

TEST(DemoTiming, TheLineShowsEveryFigureInItsUnit) {
  const DemoSummary summary = {1349, 7.1449, 188.81, 95.93, 38.224, 449, 295.4};
  char* text = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  WriteTimedemoLine(out, "busy", summary);
  fclose(out);
  const std::string line(text, size);
  free(text);
  EXPECT_EQ(line,
            "timedemo busy: 1349 frames, 7.14 s, 188.8 fps mean, 95.9 fps 1% low, "
            "38.22 ms worst frame, 449 ticks, 295 \u00b5s worst tick\n");
}

}  // namespace
