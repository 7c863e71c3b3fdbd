// The sound loader fed any bytes: the gate refuses what is not one whole Ogg Vorbis
// stream, and what it passes decodes into a sample or is refused, never reading,
// writing or allocating beyond what it should. Each input goes in twice: as it is
// (the gate's own work) and with its page checksums made good, so that mutated
// headers and audio reach the decoder behind the gate.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/audio.h"
#include "platform/ogg_check.h"
#include "tests/support/ogg_fixtures.h"

namespace {

constexpr int kRateHz = 44100;
constexpr int kChannels = 8;

void LoadOnce(const std::vector<uint8_t>& bytes) {
  AudioSample* sample = LoadSample(0, bytes.data(), bytes.size());
  bool passed = CheckOggVorbis(bytes.data(), bytes.size()) == OggVerdict::VorbisStream;
  if (sample != nullptr && !passed) std::abort();  // a decoder saw bytes the gate refused
  if (sample != nullptr && PlaySample(sample) < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!OpenAudio(kRateHz, kChannels)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  LoadOnce(bytes);
  FixOggChecksums(bytes);
  LoadOnce(bytes);
  return 0;
}
