#pragma once
// Named raw resources of the program: the compiled-in images and sounds.

#include <cstddef>
#include <cstdint>

// Looks a resource up by name without regard to case. On success the bytes and their
// size stay valid for the program's life.
bool FindRawResource(const char* name, const uint8_t** data, size_t* size);

// A stand-in for a named resource. A row whose data is null hides the resource of that
// name; any other row is found in place of it, with its own bytes and size.
struct ResourceOverride {
  const char* name;
  const uint8_t* data;
  size_t size;
};

// Makes FindRawResource consult these rows (names without regard to case) before the
// compiled-in resources, until called again; nullptr or a count of 0 removes them.
// The rows and their bytes must outlive their use. Meant for tests; the game sets none.
void SetResourceOverrides(const ResourceOverride* rows, int count);
