#pragma once
// Reading a kept file into a fixed buffer: never more than the buffer holds, never
// waiting on a pipe or a device that stands where the file should be.

#include <cstddef>

#include "storage/kept_text.h"

enum class ReadOutcome {
  Missing,   // no file: the defaults hold
  Whole,     // the whole file is in the buffer
  TooLong,   // the buffer holds its start; there was more
  NotAFile,  // a folder, a pipe or a device is in its place
  Failed,    // it could not be opened or read (the errno says why)
};

struct FileBytes {
  char bytes[kKeptFileCapacity];
  size_t size;
  int error;  // the errno when Failed
};

ReadOutcome ReadBounded(const char* path, FileBytes& file);
