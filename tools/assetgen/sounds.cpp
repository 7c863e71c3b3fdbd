// The 26 sound effects of the game, synthesised from tones, noise, envelopes, sweeps
// and simple FM, each at the rate, channel count and length of its row.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "game/resource_ids.h"
#include "tools/assetgen/paint.h"
#include "tools/assetgen/synth.h"

namespace {

// Synthesises the game's sound effects and writes them out as Ogg Vorbis files. A maker function
// takes a silent buffer from MakeSound, mixes tones, notes or noise into it, may thicken it or
// give it echoes, and hands it to Finish, which sets the peak level and fades the ends.
// WriteAllSounds walks the kSoundMakers table, calls the maker of each row and encodes the result.
// Oscillator phases and filter memories are locals of a maker that its render loop updates sample
// by sample, so frames must be computed once and in order. Fixed noise seeds and stream serials
// keep the output the same from run to run.
constexpr double kTwoPi = 2 * kPi;
constexpr float kVorbisQuality = 0.4f;
constexpr int kSerialBase = 0x56505200;  // fixed stream serials: same input, same bytes
// These levels are passed to Finish as decibels below full scale, so a larger number is quieter: 3
// dB leaves a peak of about 0.71, 5 dB 0.56, 8 dB 0.40 and 11 dB 0.28.
constexpr double kLoudDb = 3.0;          // peak of the loud effects, dB below full scale
constexpr double kMediumDb = 5.0;
constexpr double kSoftDb = 8.0;
constexpr double kQuietDb = 11.0;  // dense sounds, or ones repeated many times a second

// Note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 Hz and 60 about 261.6 Hz.
// Fractions of a note work too.
double Midi(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Attack then exponential decay with time constant `decay` (seconds).
double AttackDecay(double t, double attack, double decay) {
  // Without this test a time before the start would reach the ramp below and give a negative
  // level.
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  // One decay constant after the attack the level is down to about 0.37. With an attack of 0.004
  // and a decay of 0.45, that is at t = 0.454.
  return std::exp(-(t - attack) / decay);
}

// Smooth rise and fall over the whole length (a sine arch).
double Arch(double t, double length) {
  // The zero outside the range lets a caller shift the time to delay an arch: ShipDebut passes t -
  // 0.3 with a length of 0.55 and gets silence until 0.3 s.
  if (t <= 0 || t >= length) return 0;
  return std::sin(kPi * t / length);
}

// White noise drawn from a seeded generator. The makers use different seeds, 1 to 10, so a sound's
// noise repeats exactly and does not depend on which sounds were made before it.
class Noise {
 public:
  explicit Noise(uint64_t seed) : rng_(seed) {}
  double White() { return rng_.Uniform() * 2 - 1; }

 private:
  Rng rng_;
};

// One-pole low-pass filter.
class LowPass {
 public:
  // The coefficient is worked out afresh on each call, so the cutoff may move while a sound plays.
  // The output is remembered between calls, so one filter serves one signal, run once per sample.
  double Run(double x, double cutoff, int rate) {
    // The share of the gap to the input that is closed in one sample. A cutoff of 2500 Hz at a
    // rate of 22050 gives about 0.51; a lower cutoff gives a smaller share and a duller sound.
    const double a = 1 - std::exp(-kTwoPi * cutoff / rate);
    y_ += a * (x - y_);
    return y_;
  }

 private:
  double y_ = 0;
};

// Biquad band-pass (constant peak gain).
class BandPass {
 public:
  // A larger q gives a narrower band that rings longer; it must not be zero, as alpha divides by
  // it. The centre may change from sample to sample.
  double Run(double x, double centre, double q, int rate) {
    // Holding the centre to 45% of the rate (9922.5 Hz at 22050) keeps w below pi, where the sine,
    // and with it alpha, is still positive.
    const double w = kTwoPi * std::min(centre, rate * 0.45) / rate;
    const double alpha = std::sin(w) / (2 * q);
    const double b0 = alpha, b2 = -alpha;
    const double a0 = 1 + alpha, a1 = -2 * std::cos(w), a2 = 1 - alpha;
    const double y = (b0 * x + b2 * x2_ - a1 * y1_ - a2 * y2_) / a0;
    // The older values must be shifted before the newer ones are overwritten. The previous input
    // has no weight in the sum above, but it is kept because it becomes x2_ for the next sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// How much of a harmonic at `harmonicFreq` a wave keeps: all of it below 35% of the
// rate, fading to none at 45%, so a sweeping wave gains and loses its top harmonics
// smoothly (a harmonic switched on or off at once would click) and never aliases.
double HarmonicWeight(double harmonicFreq, int rate) {
  // At a rate of 22050 a harmonic at 7717 Hz is kept whole, one at 8820 Hz at half strength and
  // one at 9923 Hz not at all.
  return std::clamp((rate * 0.45 - harmonicFreq) / (rate * 0.1), 0.0, 1.0);
}

// How much of harmonic h a wave of the given brightness keeps: all harmonics up to
// `brightness`, the next one in part, so the brightness can change while a note sounds.
double BrightnessWeight(int h, double brightness) {
  // With a brightness of 6.5, harmonic 6 is kept whole, harmonic 7 at half strength and harmonic 8
  // not at all.
  return std::clamp(brightness - h + 1, 0.0, 1.0);
}

// Band-limited waves from their harmonics.
double SoftSquare(double phase, double freq, int rate, double brightness = 15) {
  // Sums the odd harmonics at strength 1/h. The pitch comes from the phase, which the caller
  // advances; freq serves just to weigh the harmonics against the rate, so the two must agree.
  double v = 0;
  // The loop runs one step past the brightness so that a partly kept harmonic is included;
  // BrightnessWeight gives zero to one that lies wholly beyond it.
  for (int h = 1; h <= brightness + 1; h += 2) {
    v += std::sin(phase * h) / h * HarmonicWeight(h * freq, rate) * BrightnessWeight(h, brightness);
  }
  // The full series levels off at pi/4, about 0.79, so this gain puts the flat part of the wave
  // near 0.86.
  return v * 1.1;
}
// Like SoftSquare but with even harmonics as well, which makes the buzzier saw shape. The full
// series peaks near pi/2, so the smaller gain of 0.6 brings it to about 0.94.
double SoftSaw(double phase, double freq, int rate, double brightness = 20) {
  double v = 0;
  for (int h = 1; h <= brightness + 1; ++h) {
    v += std::sin(phase * h) / h * HarmonicWeight(h * freq, rate) * BrightnessWeight(h, brightness);
  }
  return v * 0.6;
}

// Selects the wave and envelope in AddNote. Chip and Brass follow the note's length through the
// gate, while Bell and Marimba ring on at their own decay.
enum class Timbre { Bell, Chip, Brass, Marimba };

// Adds one note to a mono sound.
void AddNote(Sound& s, double start, double length, double freq, double amp, Timbre timbre) {
  // The start must not be negative, as the loop below checks just the upper end of the buffer. The
  // frame number is used directly as a sample index, which is right for one channel only.
  const int first = static_cast<int>(start * s.rate);
  // The extra 0.6 s leaves room for what sounds after the note's end. For gated timbres the gate
  // has then fallen by ten time constants, to about 0.00005.
  const int count = static_cast<int>((length + 0.6) * s.rate);
  double phase = 0;
  // A note that runs past the end of the sound is cut there; the buffer does not grow.
  for (int i = 0; i < count && first + i < s.Frames(); ++i) {
    const double t = i / static_cast<double>(s.rate);
    const double gate = t < length ? 1.0 : std::exp(-(t - length) / 0.06);
    double v = 0;
    phase += kTwoPi * freq / s.rate;
    switch (timbre) {
      case Timbre::Bell: {
        // FM at a 3.5 ratio; high notes get a smaller index so the sidebands stay
        // below the Nyquist limit instead of folding back as harsh aliases
        constexpr double kRatio = 3.5;
        // The highest strong sideband lies near freq * (1 + 3.5 * (index + 1)); this solves for
        // the index that puts it at 45% of the rate. At 22050 Hz, note 88 (1318.5 Hz) gets about
        // 0.86, while note 72 gets 4.1 and is held to 2.2.
        const double room = (s.rate * 0.45 - freq) / (freq * kRatio) - 1.0;
        // The index fades faster than the note's loudness, so the strike is bright and the ring
        // that follows turns towards a pure tone.
        const double index = std::clamp(room, 0.0, 2.2) * std::exp(-t / 0.25);
        v = std::sin(phase + index * std::sin(phase * kRatio)) * AttackDecay(t, 0.004, 0.45);
        v += 0.3 * std::sin(phase * 2) * AttackDecay(t, 0.004, 0.2);
        break;
      }
      case Timbre::Chip:
        v = SoftSquare(phase, freq, s.rate, 9) * 0.55 * AttackDecay(t, 0.005, 0.35) * gate;
        break;
      case Timbre::Brass: {
        // Over the first 40 ms the swell raises both the loudness and the brightness, the latter
        // from 3 to 9 harmonics, so the note opens up as it gets louder.
        const double swell = std::min(1.0, t / 0.04);
        v = SoftSaw(phase, freq, s.rate, 3 + 6 * swell) * swell * gate *
            (0.75 + 0.25 * std::exp(-t / 0.3));
        // A tremor of 3% in loudness, 5.5 times a second; the pitch stays steady.
        v *= 1 + 0.03 * std::sin(kTwoPi * 5.5 * t);
        break;
      }
      case Timbre::Marimba:
        v = (std::sin(phase) + 0.25 * std::sin(phase * 4)) * AttackDecay(t, 0.002, 0.18);
        break;
    }
    // Adding rather than storing lets chords and ringing notes overlap. The sum may pass 1 here,
    // since Finish scales the whole sound later.
    s.samples[first + i] += static_cast<float>(v * amp);
  }
}

struct Note {
  // The start and length are in beats and the pitch is a note number for Midi. At 0.22 s a beat,
  // {4.5, 0.5, 83} starts at 0.99 s and is held for 0.099 s.
  double beat, beats, midi;
};

// Plays a little score of notes, one beat lasting beatSeconds.
void AddTune(Sound& s, const Note* notes, int count, double beatSeconds, double amp, Timbre timbre,
             double transpose = 0) {
  for (int i = 0; i < count; ++i) {
    // Notes are held for 90% of their written length, so that repeated or neighbouring gated notes
    // are heard apart. The count must match the array, whose size is not known here.
    AddNote(s, notes[i].beat * beatSeconds, notes[i].beats * beatSeconds * 0.9,
            Midi(notes[i].midi + transpose), amp, timbre);
  }
}

// Runs `fn(t)` for every frame of a mono sound, adding its value.
void Render(Sound& s, const std::function<double(double)>& fn) {
  // Frames are visited in order and once each, which the callers' phases and filters rely on. One
  // value goes to one sample, so a stereo sound cannot be made this way.
  for (int i = 0; i < s.Frames(); ++i) s.samples[i] += static_cast<float>(fn(i / double(s.rate)));
}

// A feedback echo, for tails.
void Echo(Sound& s, double delaySeconds, double feedback, double damping) {
  // Starting at the delay keeps i - delay inside the buffer. The first stretch of the sound has
  // nothing to repeat and stays as it is.
  const int delay = static_cast<int>(delaySeconds * s.rate);
  LowPass lp;
  for (int i = delay; i < s.Frames(); ++i) {
    // The loop reads samples it has already added to, so echoes are echoed in turn: a feedback of
    // 0.25 gives repeats near 0.25, 0.06 and so on. Each pass goes through the low-pass again and
    // comes back duller. The feedback must stay below 1 for the tail to die away.
    s.samples[i] += static_cast<float>(lp.Run(s.samples[i - delay] * feedback, damping, s.rate));
  }
}

// ---- the sounds ------------------------------------------------------------------

Sound Startup() {
  Sound s = MakeSound(22050, 1, 2.97);
  const Note tune[] = {{0, 1, 72},     {1, 1, 76},   {2, 1, 79},     {3, 1, 84},
                       {4.5, 0.5, 83}, {5, 0.5, 84}, {5.5, 0.5, 86}, {6, 3, 88}};
  AddTune(s, tune, 8, 0.22, 0.5, Timbre::Bell);
  // The chord enters on beat 6, 1.32 s in, together with the melody's last note, and is mixed
  // lower to stay beneath it.
  const Note chord[] = {{6, 3.5, 60}, {6, 3.5, 64}, {6, 3.5, 67}};
  AddTune(s, chord, 3, 0.22, 0.18, Timbre::Brass);
  Finish(s, kLoudDb, 0.003, 0.25);
  return s;
}

Sound ShipDebut() {
  Sound s = MakeSound(22050, 1, 0.85);
  Noise noise(1);
  BandPass bp;
  double phase = 0;
  Render(s, [&](double t) {
    const double u = t / 0.85;
    // Squaring u makes the sweep start slowly and then rush up: 300 Hz at the start, 1100 Hz
    // halfway and 3500 Hz at the end.
    const double centre = 300 + 3200 * u * u;
    const double whoosh = bp.Run(noise.White(), centre, 2.5, s.rate) * Arch(t, 0.85);
    // A gliding tone adds up its phase step by step. Multiplying the current frequency by t
    // instead would bend the pitch well away from the intended one.
    phase += kTwoPi * (400 + 1400 * u) / s.rate;
    const double sparkle = std::sin(phase) * 0.25 * Arch(t - 0.3, 0.55);
    return whoosh * 2.2 + sparkle;
  });
  Finish(s, kMediumDb);
  return s;
}

Sound Thrust() {
  Sound s = MakeSound(22050, 1, 0.60);
  Noise noise(2);
  LowPass lp, rumble;
  Render(s, [&](double t) {
    // Rises over 50 ms and falls over the last 200 ms; in between both factors are 1.
    const double env = std::min(1.0, t / 0.05) * std::min(1.0, (0.6 - t) / 0.2);
    const double hiss = lp.Run(noise.White(), 2500, s.rate);
    // A 180 Hz low-pass lets little of the noise through, so the rumble is raised threefold to be
    // heard beside the hiss.
    const double low = rumble.Run(noise.White(), 180, s.rate) * 3;
    return (hiss + low) * env;
  });
  Finish(s, kSoftDb);
  return s;
}

Sound Shield() {
  Sound s = MakeSound(22050, 1, 0.44);
  double phase = 0;
  Render(s, [&](double t) {
    const double u = t / 0.44;
    // Climbs from 140 to 440 Hz with a wobble of 8 Hz either way, 18 times a second.
    const double f = 140 + 300 * u + 8 * std::sin(kTwoPi * 18 * t);
    phase += kTwoPi * f / s.rate;
    const double env = std::min(1.0, t / 0.05) * std::min(1.0, (0.44 - t) / 0.1);
    return (SoftSaw(phase, f, s.rate, 8) * 0.6 + std::sin(phase * 2) * 0.3) * env;
  });
  Finish(s, kSoftDb);
  return s;
}

Sound BadGuyDebut() {
  Sound s = MakeSound(22050, 1, 0.53);
  double phase = 0;
  Render(s, [&](double t) {
    // The pitch sinks from 660 to 360 Hz while a swing of 90 Hz either way, 14 times a second,
    // makes it warble like a siren.
    const double f = 660 - 300 * t / 0.53 + 90 * std::sin(kTwoPi * 14 * t);
    phase += kTwoPi * f / s.rate;
    const double env = std::min(1.0, t / 0.02) * std::exp(-t / 0.3);
    return (std::sin(phase) + 0.3 * SoftSquare(phase, f, s.rate, 5)) * env;
  });
  Finish(s, kMediumDb);
  return s;
}

Sound Firing() {
  Sound s = MakeSound(22050, 1, 0.06);
  double phase = 0;
  Render(s, [&](double t) {
    // Falls from 1500 Hz to about 450 Hz within the 0.06 s of the shot. Finish is given a shorter
    // fade-out than its default because the sound itself is so short.
    const double f = 1500 * std::exp(-t / 0.05);
    phase += kTwoPi * f / s.rate;
    return SoftSquare(phase, f, s.rate, 5) * std::exp(-t / 0.03);
  });
  Finish(s, kQuietDb, 0.001, 0.008);
  return s;
}

Sound EnemyFires() {
  Sound s = MakeSound(22050, 1, 0.15);
  double phase = 0;
  Render(s, [&](double t) {
    // Drops from 1450 Hz to about 215 Hz at the end; the added 150 Hz keeps the tail from sinking
    // lower.
    const double f = 1300 * std::exp(-t / 0.05) + 150;
    phase += kTwoPi * f / s.rate;
    return SoftSaw(phase, f, s.rate, 12) * std::exp(-t / 0.07);
  });
  Finish(s, kMediumDb, 0.001);
  return s;
}

Sound DudBullet() {
  Sound s = MakeSound(22050, 1, 0.05);
  Render(s, [&](double t) {
    // The two pitches are fixed, so the sine can be taken from t directly with no running phase.
    // Their ratio is not a whole number, which gives a hard tick rather than a note.
    return (std::sin(kTwoPi * 3100 * t) + 0.5 * std::sin(kTwoPi * 4870 * t)) * std::exp(-t / 0.012);
  });
  Finish(s, kMediumDb, 0.0005, 0.006);
  return s;
}

// A noise explosion: `boom` Hz thump, the crackle's low-pass closing over `decay`.
Sound Blast(int rate, double length, double decay, double boom, uint64_t seed) {
  Sound s = MakeSound(rate, 1, length);
  Noise noise(seed);
  LowPass lp, lp2;
  double phase = 0;
  Render(s, [&](double t) {
    const double env = AttackDecay(t, 0.004, decay);
    // The crackle starts with a cutoff of 5200 Hz and closes towards 200 Hz. With a decay of 0.32
    // the cutoff is about 2040 Hz after 0.16 s.
    const double cutoff = 200 + 5000 * std::exp(-t / (decay * 0.5));
    // Two low-passes in a row cut the highs more steeply than one. They need separate objects,
    // since each remembers its own last output.
    const double crackle = lp2.Run(lp.Run(noise.White(), cutoff, rate), cutoff, rate) * 1.6;
    // The thump starts at twice the boom frequency and settles onto it: for a boom of 55 it falls
    // from 110 Hz towards 55 Hz.
    const double f = boom * (1.0 + std::exp(-t / 0.05));
    phase += kTwoPi * f / rate;
    return crackle * env + std::sin(phase) * AttackDecay(t, 0.003, decay * 0.6) * 0.8;
  });
  // Returned without a call to Finish, so that the callers can saturate the blast first and set
  // the level and fades afterwards.
  return s;
}

// Soft clipping that thickens noisy sounds so they carry at the same peak level.
void Saturate(Sound& s, double drive) {
  float peak = 0;
  for (float v : s.samples) peak = std::max(peak, std::fabs(v));
  // A silent sound has nothing to thicken and would make the division below a division by zero.
  if (peak <= 0) return;
  // Dividing by the peak makes the effect independent of the input's level. With a drive of 2.5
  // the peak becomes 0.99 and a sample at half the peak 0.85. This changes levels, so it belongs
  // before Finish.
  for (float& v : s.samples) v = static_cast<float>(std::tanh(drive * v / peak));
}

Sound ShipExplodes() {
  Sound s = Blast(22050, 1.10, 0.32, 55, 3);
  Saturate(s, 2.5);
  Finish(s, kMediumDb, 0.001, 0.1);
  return s;
}

Sound SmallExplosion() {
  Sound s = Blast(22050, 0.32, 0.08, 90, 4);
  Saturate(s, 2.5);
  Finish(s, kMediumDb, 0.001, 0.03);
  return s;
}

Sound PavOuch() {
  Sound s = MakeSound(22050, 1, 0.24);
  double phase = 0;
  BandPass formant;
  Render(s, [&](double t) {
    const double u = t / 0.24;
    // The cry rises from 500 to 1200 Hz at about 38% of the length, is back at 500 Hz at 77% and
    // stays there, because the min holds the sine's argument at pi.
    const double f = 500 + 700 * std::sin(kPi * std::min(1.0, u * 1.3));
    phase += kTwoPi * f / s.rate;
    const double voice = SoftSaw(phase, f, s.rate, 14);
    // The band-pass stays at 1400 Hz while the pitch moves beneath it, which gives the buzz a
    // vowel-like colour; some of the plain voice is mixed back in.
    return (formant.Run(voice, 1400, 2, s.rate) * 2.5 + voice * 0.3) * Arch(t, 0.24);
  });
  Finish(s, kMediumDb);
  return s;
}

Sound BreakRings() {
  Sound s = MakeSound(22050, 1, 0.47);
  const double pings[4][2] = {{0.0, 1320}, {0.06, 1760}, {0.12, 1480}, {0.19, 2100}};
  // Pings are {start in seconds, frequency}. Each one rings on to the end of the buffer, so they
  // overlap, and its time is counted from its own start.
  for (const auto& p : pings) {
    const int first = static_cast<int>(p[0] * s.rate);
    for (int i = first; i < s.Frames(); ++i) {
      const double t = (i - first) / double(s.rate);
      const double v = (std::sin(kTwoPi * p[1] * t) + 0.6 * std::sin(kTwoPi * p[1] * 2.76 * t) +
                        0.3 * std::sin(kTwoPi * p[1] * 5.4 * t)) *
                       AttackDecay(t, 0.001, 0.07);
      s.samples[i] += static_cast<float>(v * 0.5);
    }
  }
  Noise noise(5);
  LowPass lp;
  Render(s, [&](double t) {
    return (noise.White() - lp.Run(noise.White(), 2000, s.rate)) * AttackDecay(t, 0.001, 0.05) *
           0.6;
  });
  Finish(s, kMediumDb);
  return s;
}

Sound YummyConsume() {
  Sound s = MakeSound(22050, 1, 0.50);
  double phase = 0;
  Render(s, [&](double t) {
    // The gulp ends here and leaves the rest to the two bells. The literal must be a double, since
    // both returns of the lambda have to give the same type.
    if (t > 0.2) return 0.0;
    const double f = 250 + 900 * (t / 0.2) * (t / 0.2);
    phase += kTwoPi * f / s.rate;
    return std::sin(phase) * Arch(t, 0.2) * 0.8;
  });
  // The first bell starts at 0.17 s, just before the gulp ends at 0.2 s, so the two join without a
  // gap.
  AddNote(s, 0.17, 0.1, Midi(84), 0.45, Timbre::Bell);
  AddNote(s, 0.26, 0.15, Midi(91), 0.4, Timbre::Bell);
  Finish(s, kMediumDb, 0.003, 0.05);
  return s;
}

Sound LevelCompletion() {
  Sound s = MakeSound(22050, 1, 1.67);
  // The notes at 3, 3.67 and 4.33 stand two thirds of a beat apart, a triplet against the even
  // beats before them.
  const Note tune[] = {{0, 1, 67},   {1, 1, 72},      {2, 1, 76},
                       {3, 0.6, 79}, {3.67, 0.6, 76}, {4.33, 3, 79}};
  AddTune(s, tune, 6, 0.17, 0.45, Timbre::Brass);
  const Note low[] = {{0, 3, 55}, {3, 1.33, 60}, {4.33, 3, 64}};
  AddTune(s, low, 3, 0.17, 0.25, Timbre::Brass);
  Finish(s, kLoudDb, 0.003, 0.2);
  return s;
}

Sound ExtraShip() {
  Sound s = MakeSound(22050, 1, 2.21);
  const Note tune[] = {{0, 0.5, 72}, {0.5, 0.5, 74}, {1, 0.5, 76}, {1.5, 0.5, 77}, {2, 1, 79},
                       {3, 0.5, 77}, {3.5, 0.5, 79}, {4, 1, 81},   {5, 0.5, 83},   {5.5, 2.5, 84}};
  AddTune(s, tune, 10, 0.22, 0.45, Timbre::Chip);
  // The bass uses the same beat length as the melody, which keeps the two in step; its last note
  // starts with the melody's on beat 5.5.
  const Note bass[] = {{0, 2, 48}, {2, 2, 53}, {4, 1, 55}, {5.5, 2.5, 48}};
  AddTune(s, bass, 4, 0.22, 0.3, Timbre::Marimba);
  Finish(s, kLoudDb, 0.003, 0.25);
  return s;
}

Sound HighScore() {
  Sound s = MakeSound(22050, 1, 2.33);
  const Note tune[] = {{0, 1, 76},     {1, 0.5, 79}, {1.5, 0.5, 84}, {2, 1, 83},  {3, 0.5, 79},
                       {3.5, 0.5, 81}, {4, 1, 83},   {5, 0.5, 86},   {5.5, 3, 88}};
  AddTune(s, tune, 9, 0.24, 0.45, Timbre::Marimba);
  const Note harmony[] = {{0, 2, 64}, {2, 2, 67}, {4, 1.5, 67}, {5.5, 3, 72}};
  AddTune(s, harmony, 4, 0.24, 0.2, Timbre::Bell);
  Finish(s, kLoudDb, 0.003, 0.25);
  return s;
}

// Inharmonic partials: {frequency ratio, amplitude, decay seconds}.
struct Partial {
  double ratio, amp, decay;
};

// The partials have fixed pitches, so they are computed from t directly. As with Blast, the level
// and fades are left to the caller's Finish.
Sound Struck(int rate, double length, double base, const Partial* partials, int count,
             double attack) {
  Sound s = MakeSound(rate, 1, length);
  Render(s, [&](double t) {
    double v = 0;
    for (int k = 0; k < count; ++k) {
      v += partials[k].amp * std::sin(kTwoPi * base * partials[k].ratio * t) *
           AttackDecay(t, attack, partials[k].decay);
    }
    return v;
  });
  return s;
}

Sound Bell() {
  // The partial at half the base, 523 Hz, has the longest decay and hums on after the higher ones
  // are gone. The count passed to Struck must match the rows here.
  const Partial partials[] = {{0.5, 0.35, 1.4}, {1.0, 1.0, 0.9},  {1.19, 0.35, 0.7},
                              {1.56, 0.3, 0.5}, {2.0, 0.4, 0.45}, {2.74, 0.2, 0.3},
                              {3.76, 0.1, 0.2}};
  Sound s = Struck(44100, 2.93, 1046.5, partials, 7, 0.002);
  Finish(s, kSoftDb, 0.001, 0.2);
  return s;
}

Sound Clunk() {
  Sound s = MakeSound(44100, 1, 1.41);
  Noise noise(6);
  LowPass lp;
  BandPass body1, body2;
  Render(s, [&](double t) {
    const double hit = lp.Run(noise.White(), 1200, s.rate) * AttackDecay(t, 0.001, 0.015) * 6;
    const double thud =
        std::sin(kTwoPi * (70 + 40 * std::exp(-t / 0.03)) * t) * AttackDecay(t, 0.002, 0.12);
    // The short noise burst drives two narrow band-passes, which keep ringing at 180 and 430 Hz
    // after it has gone, like a struck hollow body.
    return body1.Run(hit, 180, 6, s.rate) * 2 + body2.Run(hit, 430, 10, s.rate) * 1.5 + thud +
           hit * 0.2;
  });
  // The echo goes in before Finish, so the peak and the closing fade are set with the repeats
  // included.
  Echo(s, 0.09, 0.25, 1500);
  Finish(s, kMediumDb, 0.001, 0.2);
  return s;
}

Sound No() {
  Sound s = MakeSound(22050, 1, 0.92);
  double phase = 0;
  Render(s, [&](double t) {
    const double f = t < 0.4 ? 196 : 147;
    phase += kTwoPi * f / s.rate;
    // The second tone's clock starts at 0.42 s, so local is negative for the first 20 ms after the
    // change. With the first tone ending at 0.38 s, this leaves 40 ms of silence between the two.
    const double local = t < 0.4 ? t : t - 0.42;
    const double len = t < 0.4 ? 0.38 : 0.48;
    const double env = (local > 0 && local < len)
                           ? std::min(1.0, local / 0.01) * std::min(1.0, (len - local) / 0.05)
                           : 0.0;
    return SoftSquare(phase, f, s.rate, 11) * env * (1 + 0.2 * std::sin(kTwoPi * 30 * t));
  });
  Finish(s, kQuietDb);
  return s;
}

Sound Pop() {
  Sound s = MakeSound(22050, 1, 0.09);
  double phase = 0;
  Render(s, [&](double t) {
    const double f = 300 + 1200 * std::exp(-t / 0.015);
    phase += kTwoPi * f / s.rate;
    return std::sin(phase) * AttackDecay(t, 0.001, 0.025);
  });
  Finish(s, kMediumDb, 0.0005, 0.01);
  return s;
}

Sound Yes() {
  Sound s = MakeSound(22050, 1, 0.54);
  AddNote(s, 0.0, 0.12, Midi(79), 0.5, Timbre::Bell);
  AddNote(s, 0.12, 0.3, Midi(84), 0.5, Timbre::Bell);
  Finish(s, kMediumDb, 0.002, 0.08);
  return s;
}

Sound Cymbal() {
  Sound s = MakeSound(44100, 1, 0.94);
  Noise noise(7);
  LowPass lp;
  // a bank of detuned square partials gives the metallic shimmer
  const double freqs[6] = {2053, 2897, 3421, 4610, 5381, 7117};
  double phases[6] = {};
  Render(s, [&](double t) {
    const double n = noise.White();
    // Taking the low-passed noise away from the same noise sample leaves what lies above about
    // 3000 Hz. A second draw of noise here would not cancel the lows.
    const double bright = n - lp.Run(n, 3000, s.rate);
    double metal = 0;
    for (int k = 0; k < 6; ++k) {
      phases[k] += kTwoPi * freqs[k] / s.rate;
      // The sign of each sine makes a square wave of 0.15 either way, so the six together stay
      // within 0.9.
      metal += std::sin(phases[k]) > 0 ? 0.15 : -0.15;
    }
    return (bright * 0.9 + metal * 0.5) * AttackDecay(t, 0.002, 0.3);
  });
  Finish(s, kMediumDb, 0.001, 0.1);
  return s;
}

Sound ChineseGong() {
  Sound s = MakeSound(44100, 1, 12.82);
  const Partial partials[] = {
      {1.0, 1.0, 4.5},   {1.47, 0.6, 3.8}, {2.09, 0.55, 3.2}, {2.56, 0.4, 2.6}, {3.14, 0.35, 2.1},
      {3.92, 0.25, 1.6}, {4.59, 0.2, 1.3}, {5.41, 0.15, 1.0}, {6.77, 0.1, 0.7}, {0.52, 0.5, 5.5}};
  const double base = 92;
  Noise noise(8);
  LowPass lp;
  Render(s, [&](double t) {
    double v = 0;
    // the partials bloom after the strike and drift up in pitch a little
    for (const Partial& p : partials) {
      // Higher partials swell more slowly: the time constant is 0.13 s for ratio 1 and about 0.59
      // s for ratio 6.77. The bloom starts at zero, so no separate attack is needed.
      const double bloom = 1 - std::exp(-t / (0.05 + 0.08 * p.ratio));
      const double glide = 1 + 0.012 * (1 - std::exp(-t / 1.5));
      // Partials pulse at different slow rates, 0.7 times a second for ratio 1, so the ring
      // shimmers instead of throbbing as a whole.
      const double beat = 1 + 0.15 * std::sin(kTwoPi * (0.4 + 0.3 * p.ratio) * t);
      v += p.amp * bloom * beat * std::sin(kTwoPi * base * p.ratio * glide * t) *
           std::exp(-t / p.decay);
    }
    const double strike = lp.Run(noise.White(), 900, s.rate) * AttackDecay(t, 0.002, 0.04) * 3;
    return v + strike;
  });
  // The lowest partial is still at about a tenth of its strength when the buffer ends, which is
  // why the fade-out takes 1.5 s.
  Finish(s, kLoudDb, 0.002, 1.5);
  return s;
}

Sound EnemyFire2() {
  Sound s = MakeSound(44100, 1, 4.97);
  double phase = 0;
  Render(s, [&](double t) {
    // The shot itself lasts 0.25 s; the rest of the buffer is left empty for the echoes added
    // below.
    if (t > 0.25) return 0.0;
    const double f = 1800 * std::exp(-t / 0.06) + 120;
    phase += kTwoPi * f / s.rate;
    // The half-speed sine sounds an octave lower. It stays smooth because the phase is never
    // wrapped back to zero.
    return (SoftSaw(phase, f, s.rate, 10) * 0.7 + std::sin(phase * 0.5) * 0.4) *
           AttackDecay(t, 0.002, 0.08);
  });
  // The second echo also repeats what the first one added. The delays of 0.23 and 0.37 s do not
  // line up, so the repeats thicken into a tail.
  Echo(s, 0.23, 0.55, 2500);
  Echo(s, 0.37, 0.35, 1800);
  Finish(s, kMediumDb, 0.001, 0.5);
  return s;
}

Sound ToasterPop() {
  Sound s = MakeSound(44100, 1, 0.47);
  Noise noise(9);
  double phase = 0;
  Render(s, [&](double t) {
    const double click = noise.White() * AttackDecay(t, 0.0005, 0.006);
    // the spring: a boing whose pitch wobbles and falls
    const double f = 220 + 260 * std::exp(-t / 0.12) * (1 + 0.25 * std::sin(kTwoPi * 22 * t));
    phase += kTwoPi * f / s.rate;
    // The ratio of 2.01 lies just off an octave, so the two sines drift slowly against each other
    // and the spring sounds less like a plain note.
    const double boing =
        (std::sin(phase) + 0.3 * std::sin(phase * 2.01)) * AttackDecay(t, 0.004, 0.14);
    return click * 1.5 + boing;
  });
  Finish(s, kMediumDb, 0.0005, 0.05);
  return s;
}

// The mixer's laugh: a whirring motor whose pitch and loudness jump in "ha" syllables,
// panned from one side to the other and back.
Sound MixerTaunt() {
  // The one two-channel sound. Render writes one sample per frame, so this maker loops over the
  // frames itself and stores both channels.
  Sound s = MakeSound(44100, 2, 3.69);
  double phase = 0, wobble = 0;
  Noise noise(10);
  LowPass lp;
  const int frames = s.Frames();
  for (int i = 0; i < frames; ++i) {
    const double t = i / double(s.rate);
    const double syllable = std::fmod(t, 0.21) / 0.21;
    const int count = static_cast<int>(t / 0.21);
    // The arch is over at 80% of a syllable, and the min keeps it at zero for the rest, a dip of
    // about 42 ms before the next "ha".
    const double haEnv = std::sin(kPi * std::min(1.0, syllable * 1.25));
    // Syllables step down in pitch: the first is at 1.35 times the base, and the last, count 17,
    // at about 0.85.
    const double laughPitch = 1.0 + 0.35 * std::exp(-count / 6.0) - 0.01 * count;
    wobble += kTwoPi * 7 / s.rate;
    const double f = 180 * laughPitch * (1 + 0.12 * haEnv + 0.04 * std::sin(wobble));
    phase += kTwoPi * f / s.rate;
    const double motor = SoftSaw(phase, f, s.rate, 18) * (0.35 + 0.65 * haEnv);
    const double whirr = lp.Run(noise.White(), 3000, s.rate) * 0.25 * (0.5 + 0.5 * haEnv);
    const double overall = std::min(1.0, t / 0.1) * std::min(1.0, (3.69 - t) / 0.4);
    const double v = (motor + whirr) * overall;
    // Swings between 0.05 and 0.95 in one and a half cycles over the sound, so neither side falls
    // quite silent.
    const double pan = 0.5 + 0.45 * std::sin(kTwoPi * t / 3.69 * 1.5);
    // The squares of the cosine and sine add up to 1, so the loudness holds steady as the sound
    // moves across.
    s.samples[i * 2] = static_cast<float>(v * std::cos(pan * kPi / 2));
    s.samples[i * 2 + 1] = static_cast<float>(v * std::sin(pan * kPi / 2));
  }
  Finish(s, kMediumDb, 0.003, 0.1);
  return s;
}

// What makes each sound, in the order of its id.
struct SoundMaker {
  SoundId id;
  // A plain function pointer without arguments, which is why Blast and Struck are wrapped in
  // makers that fix their parameters.
  Sound (*make)();
};
// A row's place also fixes its stream serial in WriteAllSounds, so moving rows changes the bytes
// of the files.
const SoundMaker kSoundMakers[] = {
    {SND_Startup, Startup},
    {SND_ShipDebut, ShipDebut},
    {SND_Thrust, Thrust},
    {SND_Shield, Shield},
    {SND_BadGuyDebut, BadGuyDebut},
    {SND_Firing, Firing},
    {SND_EnemyFires, EnemyFires},
    {SND_DudBullet, DudBullet},
    {SND_ShipExplodes, ShipExplodes},
    {SND_Explosion, SmallExplosion},
    {SND_PavOuch, PavOuch},
    {SND_BreakRings, BreakRings},
    {SND_YummyConsume, YummyConsume},
    {SND_LevelCompletion, LevelCompletion},
    {SND_ExtraShip, ExtraShip},
    {SND_HighScore1, HighScore},
    {SND_BELL, Bell},
    {SND_CLUNK, Clunk},
    {SND_NO, No},
    {SND_POP, Pop},
    {SND_YES, Yes},
    {SND_CYMBAL, Cymbal},
    {SND_ChineseGong, ChineseGong},
    {SND_EnemyFire2, EnemyFire2},
    {SND_ToasterPop, ToasterPop},
    {SND_MixerTaunt, MixerTaunt},
};
// This checks the number of rows; their order and the absence of repeats are up to whoever edits
// the table.
static_assert(sizeof kSoundMakers / sizeof kSoundMakers[0] == kSoundCount, "a maker per sound");

}  // namespace

// Stops at the first sound that cannot be written and returns false; files written before it stay
// in the directory.
bool WriteAllSounds(const std::string& dir) {
  int index = 0;
  for (const SoundMaker& maker : kSoundMakers) {
    // The row is found by using the id as an index, so kSoundRows must stand in id order. It
    // supplies the file name.
    const SoundRow& row = kSoundRows[maker.id];
    const Sound sound = maker.make();
    const std::string path = dir + "/" + row.name + ".ogg";
    if (!WriteOggVorbis(path, sound, kVorbisQuality, kSerialBase + index)) return false;
    std::printf("%-22s %5d Hz %d ch %6.2f s\n", row.name, sound.rate, sound.channels,
                sound.Frames() / double(sound.rate));
    ++index;
  }
  return true;
}
