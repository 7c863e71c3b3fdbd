#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstdlib>

#include "platform/mix_limiter.h"

// A sample is ours, inside its slot, over PCM we decoded in the mix's own format.
struct AudioSample {
  uint8_t* pcm;  // null while the slot is empty
  uint32_t frames;
  int slot;
  int priority;
  int maxPlaybacks;
};

namespace {

constexpr int kOutputChannels = 2;  // stereo
constexpr int kMixChunkFrames = 1024;
constexpr int kDefaultPriority = 0;

// The mix: float samples, every channel added at an eighth of its level, so that the
// sum of many stays well within full scale; then the limiter brings it back up by as
// much.
constexpr float kHeadroomFactor = 8.0f;
constexpr float kHeadroomGain = 1.0f / kHeadroomFactor;

// What we started on each mixing channel, on the game's thread. A channel counts as
// sounding while it holds a sample and its voice still plays.
struct ChannelState {
  AudioSample* sample;
  uint64_t startSerial;  // order of starts, to find the oldest among equals
};

// What a mixing channel plays, shared with the sound device's thread under `mixLock`:
// the layer mixes its channels itself (SDL2_mixer's own channels stay idle), so that a
// channel's pan is two gains of ours and a start allocates nothing.
struct Voice {
  const float* samples;  // interleaved frames in the mix's format; null when silent
  uint32_t frames;
  uint32_t position;                 // frames played so far
  float gains[kLimiterMaxChannels];  // each output channel's share: the pan
};

// Which ear each output channel is for, by the number of channels SDL gives the mix:
// front and back pairs left and right, centre and bass in the middle.
enum Ear : uint8_t { kMiddleEar, kLeftEar, kRightEar };
constexpr Ear kEars[kLimiterMaxChannels + 1][kLimiterMaxChannels] = {
    {},
    {kMiddleEar},
    {kLeftEar, kRightEar},
    {kLeftEar, kRightEar, kMiddleEar},
    {kLeftEar, kRightEar, kLeftEar, kRightEar},
    {kLeftEar, kRightEar, kMiddleEar, kLeftEar, kRightEar},
    {kLeftEar, kRightEar, kMiddleEar, kMiddleEar, kLeftEar, kRightEar},
    {kLeftEar, kRightEar, kMiddleEar, kMiddleEar, kMiddleEar, kLeftEar, kRightEar},
    {kLeftEar, kRightEar, kMiddleEar, kMiddleEar, kLeftEar, kRightEar, kLeftEar, kRightEar},
};

bool audioOpen = false;
// The master volume: set on the game's thread, read on the sound device's.
std::atomic<float> masterGain{1.0f};
int channelCount = 0;
int outputChannels = 0;  // of the mix, as SDL opened it
uint64_t nextStartSerial = 0;
AudioSample sampleSlots[kAudioSampleSlots] = {};
ChannelState channels[kAudioMaxChannels] = {};
SDL_mutex* mixLock = nullptr;
Voice voices[kAudioMaxChannels] = {};  // under mixLock
// Touched by the sound device's thread only, once the post-mix hook is set.
MixLimiter mixLimiter = {};

class MixLockHeld {
 public:
  MixLockHeld() { SDL_LockMutex(mixLock); }
  ~MixLockHeld() { SDL_UnlockMutex(mixLock); }
  MixLockHeld(const MixLockHeld&) = delete;
  MixLockHeld& operator=(const MixLockHeld&) = delete;
};

// Silences a channel's voice.
void HaltVoice(int channel) {
  MixLockHeld held;
  voices[channel].samples = nullptr;
}

// The gains of a pan (-1 left alone, 0 both at full, 1 right alone): the far ear is
// turned down by as much as the pan, the near one stays at full.
void SetPan(Voice& voice, float pan) {
  float clamped = std::isnan(pan) ? 0.0f : std::fmax(-1.0f, std::fmin(pan, 1.0f));
  float left = clamped > 0.0f ? 1.0f - clamped : 1.0f;
  float right = clamped < 0.0f ? 1.0f + clamped : 1.0f;
  for (int c = 0; c < kLimiterMaxChannels; ++c) {
    Ear ear = c < outputChannels ? kEars[outputChannels][c] : kMiddleEar;
    float gain = ear == kLeftEar ? left : (ear == kRightEar ? right : 1.0f);
    voice.gains[c] = gain * kHeadroomGain;
  }
}

// Forgets channels whose sound has ended.
void RefreshChannels() {
  MixLockHeld held;
  for (int c = 0; c < channelCount; ++c) {
    if (channels[c].sample != nullptr && voices[c].samples == nullptr) {
      channels[c].sample = nullptr;
    }
  }
}

int CountPlaybacks(const AudioSample* sample) {
  int count = 0;
  for (int c = 0; c < channelCount; ++c) {
    if (channels[c].sample == sample) ++count;
  }
  return count;
}

int FindFreeChannel() {
  for (int c = 0; c < channelCount; ++c) {
    if (channels[c].sample == nullptr) return c;
  }
  return -1;
}

// The channel whose sound has the lowest priority, the oldest start among equals.
int FindLowestPriorityChannel() {
  int lowest = -1;
  for (int c = 0; c < channelCount; ++c) {
    const ChannelState& state = channels[c];
    if (state.sample == nullptr) continue;
    if (lowest < 0) {
      lowest = c;
      continue;
    }
    const ChannelState& best = channels[lowest];
    if (state.sample->priority < best.sample->priority ||
        (state.sample->priority == best.sample->priority && state.startSerial < best.startSerial)) {
      lowest = c;
    }
  }
  return lowest;
}

// Stops every channel that plays sample.
void HaltSample(const AudioSample* sample) {
  for (int c = 0; c < channelCount; ++c) {
    if (channels[c].sample == sample) {
      HaltVoice(c);
      channels[c].sample = nullptr;
    }
  }
}

bool Loaded(const AudioSample& sample) {
  return sample.pcm != nullptr;
}

void FreeSampleSlot(AudioSample& sample) {
  if (Loaded(sample)) {
    HaltSample(&sample);
    std::free(sample.pcm);
  }
  sample = {};
}

// Adds every sounding voice into the mix, at its gains; a voice that reaches its end
// falls silent.
void MixVoices(float* samples, int frames, int channelsPerFrame) {
  MixLockHeld held;
  for (int v = 0; v < channelCount; ++v) {
    Voice& voice = voices[v];
    if (voice.samples == nullptr) continue;
    uint32_t left = voice.frames - voice.position;
    int count = left < static_cast<uint32_t>(frames) ? static_cast<int>(left) : frames;
    const float* from = voice.samples + static_cast<size_t>(voice.position) * channelsPerFrame;
    for (int i = 0; i < count; ++i) {
      for (int c = 0; c < channelsPerFrame; ++c) {
        samples[i * channelsPerFrame + c] += from[i * channelsPerFrame + c] * voice.gains[c];
      }
    }
    voice.position += static_cast<uint32_t>(count);
    if (voice.position >= voice.frames) voice.samples = nullptr;
  }
}

// The master volume over the limited mix: the same mix, turned down in float, however
// and whenever its sounds were loaded. Full volume leaves it as it is.
void ApplyMasterVolume(float* samples, int count) {
  float gain = masterGain.load(std::memory_order_relaxed);
  if (gain == 1.0f) return;
  for (int i = 0; i < count; ++i) samples[i] *= gain;
}

// The post-mix hook, on the sound device's thread: the voices into the mix (which
// SDL2_mixer leaves silent), then the limiter and the master volume, as the device is
// about to take it.
void SDLCALL MixAndLimit(void* limiter, Uint8* stream, int bytes) {
  auto& state = *static_cast<MixLimiter*>(limiter);
  int frameBytes = static_cast<int>(sizeof(float)) * state.channels;
  int frames = bytes / frameBytes;
  auto* samples = reinterpret_cast<float*>(stream);
  MixVoices(samples, frames, state.channels);
  LimitMix(state, samples, frames);
  ApplyMasterVolume(samples, frames * state.channels);
}

// The mix in float with at most kLimiterMaxChannels channels, mixed by the layer and
// limited after; false for any other (the format is not allowed to change, so SDL2_mixer
// always opens it so).
bool StartMixing() {
  int rateHz = 0;
  Uint16 format = 0;
  int channelsPerFrame = 0;
  if (Mix_QuerySpec(&rateHz, &format, &channelsPerFrame) == 0) return false;
  if (format != AUDIO_F32SYS || channelsPerFrame < 1 || channelsPerFrame > kLimiterMaxChannels) {
    return false;
  }
  mixLock = SDL_CreateMutex();
  if (mixLock == nullptr) return false;
  outputChannels = channelsPerFrame;
  for (Voice& voice : voices) voice = {};
  ResetMixLimiter(mixLimiter, rateHz, outputChannels, kHeadroomFactor);
  Mix_SetPostMix(MixAndLimit, &mixLimiter);
  return true;
}

void StopMixing() {
  Mix_SetPostMix(nullptr, nullptr);
  SDL_DestroyMutex(mixLock);
  mixLock = nullptr;
  outputChannels = 0;
}

// SDL picks its sample converters and builds its resampling filter the first time an
// audio stream is made, without a lock; the first one is made here, on the game's
// thread, before any decoder thread makes its own.
void PrepareConverters() {
  constexpr int kSourceRateHz = 22050;
  SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, kSourceRateHz, AUDIO_F32SYS,
                                               kOutputChannels, 2 * kSourceRateHz);
  if (stream != nullptr) SDL_FreeAudioStream(stream);
}

}  // namespace

bool OpenAudio(int mixRateHz, int requestedChannels) {
  if (audioOpen) return true;
  if (requestedChannels < 1) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(mixRateHz, AUDIO_F32SYS, kOutputChannels, kMixChunkFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  channelCount = requestedChannels < kAudioMaxChannels ? requestedChannels : kAudioMaxChannels;
  for (ChannelState& state : channels) state = {};
  if (!StartMixing()) {
    channelCount = 0;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  PrepareConverters();
  audioOpen = true;
  return true;
}

void CloseAudio() {
  if (!audioOpen) return;
  for (int c = 0; c < channelCount; ++c) HaltVoice(c);
  for (ChannelState& state : channels) state = {};
  for (AudioSample& sample : sampleSlots) FreeSampleSlot(sample);
  StopMixing();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  channelCount = 0;
  audioOpen = false;
}

bool AudioIsOpen() {
  return audioOpen;
}

AudioOutput QueryAudioOutput() {
  AudioOutput output = {0, 0, false};
  if (!audioOpen) return output;
  Uint16 format = 0;
  if (Mix_QuerySpec(&output.rateHz, &format, &output.channels) == 0)
    return AudioOutput{0, 0, false};
  output.floatSamples = format == AUDIO_F32SYS;
  return output;
}

AudioSample* InstallSample(int slot, DecodedSample* decoded) {
  if (decoded == nullptr) return nullptr;
  if (!audioOpen || slot < 0 || slot >= kAudioSampleSlots) {
    DiscardDecodedSample(decoded);
    return nullptr;
  }
  AudioSample& sample = sampleSlots[slot];
  FreeSampleSlot(sample);
  if (decoded->pcm == nullptr) return nullptr;
  uint32_t frameBytes =
      static_cast<uint32_t>(sizeof(float)) * static_cast<uint32_t>(outputChannels);
  uint32_t frames = decoded->bytes / frameBytes;
  if (frames == 0) {
    DiscardDecodedSample(decoded);
    return nullptr;
  }
  sample = {decoded->pcm, frames, slot, kDefaultPriority, kAudioMaxChannels};
  *decoded = {nullptr, 0};
  return &sample;
}

AudioSample* LoadSample(int slot, const uint8_t* data, size_t size) {
  if (!audioOpen) return nullptr;
  DecodedSample decoded = {nullptr, 0};
  DecodeSample(QueryAudioOutput(), data, size, &decoded);
  return InstallSample(slot, &decoded);
}

void SetSampleDefaults(AudioSample* sample, int priority) {
  if (sample != nullptr) sample->priority = priority;
}

void SetSampleMaxPlaybacks(AudioSample* sample, int maxPlaybacks) {
  if (sample != nullptr) sample->maxPlaybacks = maxPlaybacks;
}

// A play asks for one more copy of the sample:
// - a sample already sounding as often as its limit allows is dropped;
// - otherwise it takes a free channel;
// - with every channel busy it takes the channel of the lowest-priority sound playing
//   (the oldest of those when several share that priority), provided its own priority
//   is at least as high; that sound stops. A lower-priority sound is dropped.
int PlaySample(AudioSample* sample, float pan) {
  if (!audioOpen || sample == nullptr || !Loaded(*sample)) return -1;
  RefreshChannels();
  if (CountPlaybacks(sample) >= sample->maxPlaybacks) return -1;
  int channel = FindFreeChannel();
  if (channel < 0) {
    channel = FindLowestPriorityChannel();
    if (channel < 0 || channels[channel].sample->priority > sample->priority) return -1;
    channels[channel].sample = nullptr;
  }
  {
    MixLockHeld held;
    Voice& voice = voices[channel];
    voice.samples = reinterpret_cast<const float*>(sample->pcm);
    voice.frames = sample->frames;
    voice.position = 0;
    SetPan(voice, pan);
  }
  channels[channel] = {sample, nextStartSerial++};
  return channel;
}

bool SlotDefaults(int slot, int* priority, int* maxPlaybacks) {
  if (!audioOpen || slot < 0 || slot >= kAudioSampleSlots) return false;
  const AudioSample& sample = sampleSlots[slot];
  if (!Loaded(sample)) return false;
  if (priority != nullptr) *priority = sample.priority;
  if (maxPlaybacks != nullptr) *maxPlaybacks = sample.maxPlaybacks;
  return true;
}

int SlotPlaybacks(int slot) {
  if (!audioOpen || slot < 0 || slot >= kAudioSampleSlots) return 0;
  RefreshChannels();
  return CountPlaybacks(&sampleSlots[slot]);
}

int ChannelsSounding() {
  if (!audioOpen) return 0;
  RefreshChannels();
  int count = 0;
  for (int c = 0; c < channelCount; ++c) {
    if (channels[c].sample != nullptr) ++count;
  }
  return count;
}

int ChannelSlot(int channel) {
  if (!audioOpen || channel < 0 || channel >= channelCount) return -1;
  RefreshChannels();
  const AudioSample* sample = channels[channel].sample;
  return sample != nullptr ? sample->slot : -1;
}

void SetMasterVolume(float gain) {
  if (!(gain >= 0.0f)) gain = 0.0f;
  if (gain > 1.0f) gain = 1.0f;
  masterGain.store(gain, std::memory_order_relaxed);
}

float MasterVolume() {
  return masterGain.load(std::memory_order_relaxed);
}
