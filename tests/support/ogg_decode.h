#pragma once
// Decoding the game's embedded Ogg Vorbis sounds whole, with libvorbisfile, for tests
// that look at the sounds themselves.

#include <vector>

struct DecodedSound {
  long rate = 0;  // frames a second
  int channels = 0;
  std::vector<float> samples;  // interleaved, -1..1
};

// The sound resource `name` decoded; false when it is missing or cannot be decoded.
bool DecodeSoundResource(const char* name, DecodedSound* out);
