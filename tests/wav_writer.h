#pragma once
// Small WAVE files made in memory for the sound layer's tests: 16-bit mono silence of
// a given length.

#include <cstdint>
#include <vector>

inline std::vector<uint8_t> MakeSilentWav(double seconds, uint32_t rateHz = 22050) {
  const uint32_t frames = static_cast<uint32_t>(seconds * rateHz);
  const uint32_t dataBytes = frames * 2;
  std::vector<uint8_t> wav;
  auto put32 = [&wav](uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&wav](uint16_t v) {
    wav.push_back(static_cast<uint8_t>(v));
    wav.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto tag = [&wav](const char* t) { wav.insert(wav.end(), t, t + 4); };
  tag("RIFF");
  put32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(rateHz);
  put32(rateHz * 2);
  put16(2);
  put16(16);
  tag("data");
  put32(dataBytes);
  wav.resize(wav.size() + dataBytes, 0);
  return wav;
}
