/*
 * Decodes an embedded sound to interleaved floats. The resource stays in memory, and libvorbisfile
 * reads it through callbacks that share one OggCursor; DecodeSoundResource then pulls blocks of
 * samples until the stream ends or fails.
 */
#include "tests/support/ogg_decode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/resources.h"

namespace {

constexpr int kReadFrames = 4096;

struct OggCursor {
  const uint8_t* data;
  size_t size, position;
};

size_t OggRead(void* out, size_t size, size_t count, void* source) {
  auto* c = static_cast<OggCursor*>(source);
  // Clamped to what is left, so a read at the end copies nothing and returns 0, which means end of
  // data.
  const size_t bytes = std::min(size * count, c->size - c->position);
  std::memcpy(out, c->data + c->position, bytes);
  c->position += bytes;
  return size ? bytes / size : 0;
}

int OggSeek(void* source, ogg_int64_t offset, int whence) {
  auto* c = static_cast<OggCursor*>(source);
  // From the end, the offset is negative or 0: with 1000 bytes, -10 lands on 990. The end itself
  // is a valid target.
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? c->position : c->size;
  const ogg_int64_t target = base + offset;
  if (target < 0 || target > static_cast<ogg_int64_t>(c->size)) return -1;
  c->position = static_cast<size_t>(target);
  return 0;
}

long OggTell(void* source) {
  return static_cast<long>(static_cast<OggCursor*>(source)->position);
}

}  // namespace

bool DecodeSoundResource(const char* name, DecodedSound* out) {
  const uint8_t* data = nullptr;
  size_t size = 0;
  if (!FindRawResource(name, &data, &size)) return false;
  OggCursor cursor{data, size, 0};
  OggVorbis_File file;
  // No close callback, since the cursor is a local and owns nothing.
  const ov_callbacks callbacks{OggRead, OggSeek, nullptr, OggTell};
  if (ov_open_callbacks(&cursor, &file, nullptr, 0, callbacks) != 0) return false;
  const vorbis_info* info = ov_info(&file, -1);
  out->rate = info->rate;
  out->channels = info->channels;
  out->samples.clear();
  bool whole = true;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long frames = ov_read_float(&file, &pcm, kReadFrames, &section);
    // A negative count is a decoding error: samples already stored stay in out, but the result is
    // false.
    if (frames < 0) whole = false;
    if (frames <= 0) break;
    for (long i = 0; i < frames; ++i) {
      for (int c = 0; c < out->channels; ++c) out->samples.push_back(pcm[c][i]);
    }
  }
  ov_clear(&file);
  return whole;
}
