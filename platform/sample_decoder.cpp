// Ogg Vorbis bytes to PCM in the mixer's format: the stream checked first
// (platform/ogg_check.h), then decoded with libvorbisfile from memory and converted to
// the mixer's rate, channels and sample format by an SDL audio stream. Only this file's
// decoder ever sees a sample's bytes.

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/audio.h"
#include "platform/ogg_check.h"

namespace {

constexpr int kReadFrames = 1024;  // the most frames taken from the decoder at a time
// SDL converts up to this many channels.
constexpr int kMostSourceChannels = 8;
// The highest rate the layer expects (its limiter's too).
constexpr long kHighestSourceRateHz = 192000;
// No sound of ours comes near this; a stream that decodes longer is refused.
constexpr double kLongestSampleSeconds = 60.0;

struct MemoryCursor {
  const uint8_t* data;
  size_t size;
  size_t position;
};

size_t ReadFromMemory(void* out, size_t size, size_t count, void* source) {
  auto* cursor = static_cast<MemoryCursor*>(source);
  if (size == 0) return 0;
  size_t items = std::min(count, (cursor->size - cursor->position) / size);
  std::memcpy(out, cursor->data + cursor->position, items * size);
  cursor->position += items * size;
  return items;
}

// No seek and no tell: the decoder reads the stream once, front to back.
constexpr ov_callbacks kMemoryCallbacks = {ReadFromMemory, nullptr, nullptr, nullptr};

// Everything one decode holds, let go of on every path by its destructor.
struct Decoding {
  OggVorbis_File file = {};
  bool fileOpen = false;
  SDL_AudioStream* converter = nullptr;
  ~Decoding() {
    if (converter != nullptr) SDL_FreeAudioStream(converter);
    if (fileOpen) ov_clear(&file);
  }
};

// Decodes the whole stream into the converter; false when a packet does not decode,
// the stream changes its format, or it runs longer than any sound of ours.
bool DecodeInto(Decoding& decoding, int channels, long rateHz) {
  float interleaved[kReadFrames * kMostSourceChannels];
  const double mostFrames = kLongestSampleSeconds * static_cast<double>(rateHz);
  double frames = 0;
  for (;;) {
    float** planes = nullptr;
    int section = 0;
    long got = ov_read_float(&decoding.file, &planes, kReadFrames, &section);
    if (got == 0) return true;
    if (got < 0 || got > kReadFrames || section != 0) return false;
    frames += static_cast<double>(got);
    if (frames > mostFrames) return false;
    for (long i = 0; i < got; ++i) {
      for (int c = 0; c < channels; ++c) interleaved[i * channels + c] = planes[c][i];
    }
    int bytes = static_cast<int>(got * channels * static_cast<long>(sizeof(float)));
    if (SDL_AudioStreamPut(decoding.converter, interleaved, bytes) != 0) return false;
  }
}

}  // namespace

bool DecodeSample(const AudioOutput& into, const uint8_t* data, size_t size, DecodedSample* out) {
  if (out == nullptr) return false;
  *out = {nullptr, 0};
  if (into.rateHz <= 0 || into.channels <= 0) return false;
  if (CheckOggVorbis(data, size) != OggVerdict::VorbisStream) return false;

  Decoding decoding;
  MemoryCursor cursor = {data, size, 0};
  if (ov_open_callbacks(&cursor, &decoding.file, nullptr, 0, kMemoryCallbacks) != 0) {
    return false;
  }
  decoding.fileOpen = true;
  const vorbis_info* info = ov_info(&decoding.file, -1);
  if (info == nullptr || info->channels < 1 || info->channels > kMostSourceChannels ||
      info->rate <= 0 || info->rate > kHighestSourceRateHz) {
    return false;
  }
  SDL_AudioFormat format = into.floatSamples ? AUDIO_F32SYS : AUDIO_S16SYS;
  decoding.converter = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info->channels),
                                          static_cast<int>(info->rate), format,
                                          static_cast<Uint8>(into.channels), into.rateHz);
  if (decoding.converter == nullptr) return false;
  if (!DecodeInto(decoding, info->channels, info->rate)) return false;
  if (SDL_AudioStreamFlush(decoding.converter) != 0) return false;

  int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * into.channels;
  int available = SDL_AudioStreamAvailable(decoding.converter);
  int bytes = available - available % frameBytes;
  if (bytes <= 0) return false;
  auto* pcm = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(bytes)));
  if (pcm == nullptr) return false;
  if (SDL_AudioStreamGet(decoding.converter, pcm, bytes) != bytes) {
    std::free(pcm);
    return false;
  }
  *out = {pcm, static_cast<uint32_t>(bytes)};
  return true;
}

void DiscardDecodedSample(DecodedSample* decoded) {
  if (decoded == nullptr) return;
  std::free(decoded->pcm);
  *decoded = {nullptr, 0};
}
