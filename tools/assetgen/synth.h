#pragma once
// A small offline synthesiser for the game's sound effects and its Ogg Vorbis writer.

#include <cstdint>
#include <string>
#include <vector>

// A sampled sound: interleaved float frames in -1..1.
struct Sound {
  int rate = 22050;
  int channels = 1;
  std::vector<float> samples;

  int Frames() const { return static_cast<int>(samples.size()) / channels; }
};

// Makes a silent sound of the given length.
Sound MakeSound(int rate, int channels, double seconds);

// Takes out any DC offset, scales the sound so its largest sample is `peakDb`
// decibels below full scale, then fades its first and last few milliseconds so it
// starts and ends without a click.
void Finish(Sound& sound, double peakDb, double fadeInSeconds = 0.003,
            double fadeOutSeconds = 0.012);

// Encodes as Ogg Vorbis (VBR at the given quality) with a fixed stream serial, so the
// same sound always gives the same bytes.
bool WriteOggVorbis(const std::string& path, const Sound& sound, float quality, int serial);

// Writes the 26 sounds of the game into `dir`.
bool WriteAllSounds(const std::string& dir);
