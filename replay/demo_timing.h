#pragma once
// What a timedemo measures: every frame's time, from the end of the frame before it to
// the end of its own, and the time of every tick, from the start of its frame to the
// frame's drawing. The one line it prints sums them up.

#include <cstdint>
#include <cstdio>

// Frames whose times are kept for the 1 % low; frames past these still count in every
// other figure. At 60 frames a second this is over four hours of demo.
constexpr int64_t kTimedFramesKept = 1 << 20;

struct DemoTiming {
  int64_t frames;
  double totalMicroseconds;
  double worstFrameMicroseconds;
  int64_t ticks;
  double worstTickMicroseconds;
  float frameMicroseconds[kTimedFramesKept];  // the first frames' times, in their order
};

void ResetDemoTiming(DemoTiming& timing);
void NoteFrameTime(DemoTiming& timing, double microseconds);
void NoteTickTime(DemoTiming& timing, double microseconds);

struct DemoSummary {
  int64_t frames;
  double seconds;  // all the frames' time
  double meanFps;  // frames / seconds
  double lowFps;   // 1 % low: the frame rate over the slowest 1 % of the frames
  double worstFrameMs;
  int64_t ticks;
  double worstTickMicroseconds;
};

// The figures of the frames and ticks noted. Reorders the kept frame times.
DemoSummary SummariseDemoTiming(DemoTiming& timing);

// "timedemo NAME: F frames, S s, M fps mean, L fps 1% low, W ms worst frame, T ticks,
// U µs worst tick" and a line feed.
void WriteTimedemoLine(FILE* out, const char* name, const DemoSummary& summary);
