/*
 * Gathers the durations of frames and ticks into a DemoTiming, in microseconds, and turns them
 * into the rates and worst times of a printed line. ResetDemoTiming has to run before the first
 * note, because the notes add to what is there. Totals and maxima are kept as running values,
 * while the single frame times are stored for the low figure worked out at the end.
 */
#include "replay/demo_timing.h"

#include <algorithm>
#include <functional>

namespace {

constexpr double kMicrosecondsPerSecond = 1e6;
constexpr double kMicrosecondsPerMillisecond = 1e3;
constexpr int64_t kLowPercentDivisor = 100;  // the slowest 1 in 100 frames

}  // namespace

// The stored frame times stay as they are: entries at or past the frame count are not read.
void ResetDemoTiming(DemoTiming& timing) {
  timing.frames = 0;
  timing.totalMicroseconds = 0.0;
  timing.worstFrameMicroseconds = 0.0;
  timing.ticks = 0;
  timing.worstTickMicroseconds = 0.0;
}

void NoteFrameTime(DemoTiming& timing, double microseconds) {
  if (timing.frames < kTimedFramesKept) {
    timing.frameMicroseconds[timing.frames] = static_cast<float>(microseconds);
  }
  timing.frames += 1;
  timing.totalMicroseconds += microseconds;
  timing.worstFrameMicroseconds = std::max(timing.worstFrameMicroseconds, microseconds);
}

void NoteTickTime(DemoTiming& timing, double microseconds) {
  timing.ticks += 1;
  timing.worstTickMicroseconds = std::max(timing.worstTickMicroseconds, microseconds);
}

// The slowest hundredth of the kept frames (at least one) goes to the front; their
// mean time is the 1 % low's frame time.
DemoSummary SummariseDemoTiming(DemoTiming& timing) {
  DemoSummary summary = {};
  summary.frames = timing.frames;
  summary.seconds = timing.totalMicroseconds / kMicrosecondsPerSecond;
  summary.worstFrameMs = timing.worstFrameMicroseconds / kMicrosecondsPerMillisecond;
  summary.ticks = timing.ticks;
  summary.worstTickMicroseconds = timing.worstTickMicroseconds;
  // Both rates divide by time, so a run without frames or elapsed time returns with them at zero.
  if (timing.frames == 0 || timing.totalMicroseconds <= 0.0) return summary;
  summary.meanFps = static_cast<double>(timing.frames) / summary.seconds;
  int64_t kept = std::min(timing.frames, kTimedFramesKept);
  // 250 kept frames give 2 and 40 give 1, so the mean below has at least one time to work on.
  int64_t slowest = std::max<int64_t>(1, kept / kLowPercentDivisor);
  float* times = timing.frameMicroseconds;
  // A partial sort is enough: the slowest times land in front, in no set order.
  std::nth_element(times, times + (slowest - 1), times + kept, std::greater<float>());
  double slowTotal = 0.0;
  for (int64_t i = 0; i < slowest; ++i) slowTotal += times[i];
  if (slowTotal > 0.0) {
    // Two slowest frames of 40000 µs each give 2 * 1000000 / 80000 = 25 fps.
    summary.lowFps = static_cast<double>(slowest) * kMicrosecondsPerSecond / slowTotal;
  }
  return summary;
}

void WriteTimedemoLine(FILE* out, const char* name, const DemoSummary& summary) {
  fprintf(out,
          "timedemo %s: %lld frames, %.2f s, %.1f fps mean, %.1f fps 1%% low, "
          "%.2f ms worst frame, %lld ticks, %.0f \u00b5s worst tick\n",
          name, static_cast<long long>(summary.frames), summary.seconds, summary.meanFps,
          summary.lowFps, summary.worstFrameMs, static_cast<long long>(summary.ticks),
          summary.worstTickMicroseconds);
}
