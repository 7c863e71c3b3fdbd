/*
 * Prepares sounds as interleaved float samples and encodes them to Ogg Vorbis files. A sound
 * starts as silence from MakeSound, is filled by its maker, and goes through Finish, which removes
 * DC, sets the peak level and fades the ends. WriteOggVorbis then feeds it to the encoder in
 * chunks, and packets become pages that are written as soon as they are complete. Finish changes
 * the samples in place, while the writer only reads them.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/assetgen/synth.h"

Sound MakeSound(int rate, int channels, double seconds) {
  Sound s;
  s.rate = rate;
  s.channels = channels;
  // Frames are rounded before multiplying by the channels, so the buffer holds whole frames: 0.5 s
  // at 44100 Hz in stereo is 22050 frames, or 44100 floats.
  s.samples.assign(static_cast<size_t>(std::lround(seconds * rate)) * channels, 0.0f);
  return s;
}

// Takes out any DC offset and sub-audible drift with a gentle 20 Hz high-pass, one
// channel at a time.
void RemoveDc(Sound& sound) {
  constexpr double kCornerHz = 20.0;
  // The closer the pole is to 1, the lower the corner; at 44100 Hz it is about 0.99715.
  const double pole = 1.0 - 2.0 * 3.14159265358979323846 * kCornerHz / sound.rate;
  const int frames = sound.Frames();
  for (int c = 0; c < sound.channels; ++c) {
    double previousIn = 0, previousOut = 0;
    for (int i = 0; i < frames; ++i) {
      float& v = sound.samples[i * sound.channels + c];
      // A constant input cancels in v - previousIn, and what is left of it fades by the pole at
      // each step. The input must be saved before v is overwritten, as the filter works in place.
      const double out = v - previousIn + pole * previousOut;
      previousIn = v;
      previousOut = out;
      v = static_cast<float>(out);
    }
  }
}

// The order matters: an offset would count towards the peak, so it goes first, and the fades come
// last to bring the ends down from the final level. peakDb is given as a positive distance below
// full scale, so 6 puts the peak near 0.501.
void Finish(Sound& sound, double peakDb, double fadeInSeconds, double fadeOutSeconds) {
  RemoveDc(sound);
  float peak = 0;
  for (float v : sound.samples) peak = std::max(peak, std::fabs(v));
  // A silent sound has no peak to divide by and is left as it is.
  if (peak > 0) {
    const float gain = static_cast<float>(std::pow(10.0, -peakDb / 20.0) / peak);
    for (float& v : sound.samples) v *= gain;
  }
  const int frames = sound.Frames();
  // Each fade is held to a quarter of the sound, so the two cannot overlap. A length of 0 makes
  // its test below false for every frame, which also avoids dividing by zero. A fade-out of 100
  // frames runs from 0.99 down to exactly 0 on the last frame.
  const int fadeIn = std::min(frames / 4, static_cast<int>(fadeInSeconds * sound.rate));
  const int fadeOut = std::min(frames / 4, static_cast<int>(fadeOutSeconds * sound.rate));
  for (int i = 0; i < frames; ++i) {
    double g = 1.0;
    if (i < fadeIn) g = i / static_cast<double>(fadeIn);
    if (i >= frames - fadeOut) g = std::min(g, (frames - 1 - i) / static_cast<double>(fadeOut));
    for (int c = 0; c < sound.channels; ++c) sound.samples[i * sound.channels + c] *= g;
  }
}

bool WriteOggVorbis(const std::string& path, const Sound& sound, float quality, int serial) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, sound.channels, sound.rate, quality) != 0) {
    std::fprintf(stderr, "the Vorbis encoder refused %s\n", path.c_str());
    vorbis_info_clear(&info);
    std::fclose(file);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "vorplen assetgen");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  ogg_page page;
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing forces the headers out even if their page is not full, so that audio starts on a
  // fresh page, as Vorbis requires.
  while (ogg_stream_flush(&stream, &page) != 0) {
    std::fwrite(page.header, 1, page.header_len, file);
    std::fwrite(page.body, 1, page.body_len, file);
  }

  constexpr int kChunkFrames = 1024;
  const int frames = sound.Frames();
  bool ended = false;
  for (int start = 0; !ended;) {
    // 2500 frames go in as 1024, 1024 and 452; the next pass finds 0 left and signals the end. An
    // empty sound signals it on the first pass.
    const int count = std::min(kChunkFrames, frames - start);
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, count);
      for (int i = 0; i < count; ++i) {
        for (int c = 0; c < sound.channels; ++c) {
          buffer[c][i] = sound.samples[(start + i) * sound.channels + c];
        }
      }
      vorbis_analysis_wrote(&dsp, count);
      start += count;
    } else {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    }
    // One chunk may yield no block or several, so each stage is drained before more samples go in.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (!ended && ogg_stream_pageout(&stream, &page) != 0) {
          std::fwrite(page.header, 1, page.header_len, file);
          std::fwrite(page.body, 1, page.body_len, file);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    // Ending here makes sure the loop stops even if no page carried the end-of-stream mark.
    if (count <= 0 && !ended) {
      // flush whatever is left once the encoder has seen the end
      while (ogg_stream_flush(&stream, &page) != 0) {
        std::fwrite(page.header, 1, page.header_len, file);
        std::fwrite(page.body, 1, page.body_len, file);
      }
      ended = true;
    }
  }
  // The block and the encoder state refer to info, so info is cleared last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  std::fclose(file);
  return true;
}
