#pragma once
// Named raw resources of the program: the compiled-in images and sounds.

#include <cstddef>
#include <cstdint>

// Looks a resource up by name without regard to case. On success the bytes and their
// size stay valid for the program's life.
bool FindRawResource(const char* name, const uint8_t** data, size_t* size);
