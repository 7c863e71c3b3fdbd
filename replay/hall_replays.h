#pragma once
// The Hall of Gromble's rows as demos: "hall:N" names the replay of row N (from 1, as
// the Hall of Gromble page and vorplen --scores number them), for --playdemo and
// --timedemo.

#include "storage/places.h"

constexpr const char* kHallDemoPrefix = "hall:";

enum class HallDemoLookup {
  NotHall,  // the demo names no row: one of the game's own, or a file
  Found,    // the row's replay file is in `path`
  Refused,  // no such row, or it has no replay (the reason is on stderr)
};

// Reads the kept table to find row N's replay.
HallDemoLookup FindHallDemo(const char* demo, PathText& path);
