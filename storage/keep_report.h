#pragma once
// What loading or saving a kept file tells its caller: how it went, and the one line
// the player should read on stderr about it (empty when there is nothing to say).

#include <cstddef>
#include <cstdio>

#include "storage/places.h"

enum class KeepOutcome {
  Kept,          // loaded or saved (the message may still tell of a damaged file set aside)
  InMemoryOnly,  // there is nowhere to keep the file: the game goes on without it
  Failed,        // the save did not happen: the old file stands, the record stays in memory
};

constexpr size_t kKeepMessageCapacity = 3 * kPathCapacity;  // room for two paths and words

struct KeepReport {
  KeepOutcome outcome;
  char message[kKeepMessageCapacity];  // one line without its line feed, or empty
};

// Adds to the message; a second part is joined to the first with "; ".
void AddToReport(KeepReport& report, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Prints the report's message as one line on `stream`, when it has one.
void PrintKeepReport(const KeepReport& report, FILE* stream);
