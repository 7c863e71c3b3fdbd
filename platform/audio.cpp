#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <climits>
#include <cstdlib>

#include "platform/mix_limiter.h"

// The chunk is ours, inside the slot, over PCM we decoded: the mixer only plays it.
struct AudioSample {
  Mix_Chunk chunk;  // abuf null while the slot is empty
  int slot;
  int priority;
  int maxPlaybacks;
};

namespace {

constexpr int kOutputChannels = 2;  // stereo
constexpr int kMixChunkFrames = 1024;
constexpr int kDefaultPriority = 0;

// The mix: float samples, every channel added at an eighth of its level (SDL2_mixer
// adds channels with SDL_MixAudioFormat, which clamps 16-bit sums at full scale; in
// float the sum has room, and at an eighth it stays within full scale even if a
// mixer were to clamp floats there), then the limiter brings it back up by as much.
constexpr int kHeadroomFactor = 8;
constexpr int kHeadroomVolume = MIX_MAX_VOLUME / kHeadroomFactor;

// What we started on each mixing channel. A channel counts as sounding while it holds a
// sample and the mixer still plays it; the mixer is asked on this thread, so nothing
// is shared with its audio thread.
struct ChannelState {
  AudioSample* sample;
  uint64_t startSerial;  // order of starts, to find the oldest among equals
};

bool audioOpen = false;
// The master volume: set on the game's thread, read on the sound device's.
std::atomic<float> masterGain{1.0f};
int channelCount = 0;
uint64_t nextStartSerial = 0;
AudioSample sampleSlots[kAudioSampleSlots] = {};
ChannelState channels[kAudioMaxChannels] = {};
// Touched by the sound device's thread only, once the post-mix hook is set.
MixLimiter mixLimiter = {};

// Forgets channels whose sound has ended.
void RefreshChannels() {
  for (int c = 0; c < channelCount; ++c) {
    if (channels[c].sample != nullptr && Mix_Playing(c) == 0) channels[c].sample = nullptr;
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
      Mix_HaltChannel(c);
      channels[c].sample = nullptr;
    }
  }
}

bool Loaded(const AudioSample& sample) {
  return sample.chunk.abuf != nullptr;
}

void FreeSampleSlot(AudioSample& sample) {
  if (Loaded(sample)) {
    HaltSample(&sample);
    std::free(sample.chunk.abuf);
  }
  sample = {};
}

// The master volume over the limited mix: the same mix, turned down in float, however
// and whenever its sounds were loaded. Full volume leaves it as it is.
void ApplyMasterVolume(float* samples, int count) {
  float gain = masterGain.load(std::memory_order_relaxed);
  if (gain == 1.0f) return;
  for (int i = 0; i < count; ++i) samples[i] *= gain;
}

// The post-mix hook: the whole mix, as the device is about to take it.
void SDLCALL LimitTheMix(void* limiter, Uint8* stream, int bytes) {
  auto& state = *static_cast<MixLimiter*>(limiter);
  int frameBytes = static_cast<int>(sizeof(float)) * state.channels;
  int frames = bytes / frameBytes;
  auto* samples = reinterpret_cast<float*>(stream);
  LimitMix(state, samples, frames);
  ApplyMasterVolume(samples, frames * state.channels);
}

// Every channel at the headroom volume, and the limiter after the mix. A mixer that
// did not open in float (it always does: the format is not allowed to change) mixes at
// full volume without it.
void StartMixLimiter() {
  int rateHz = 0;
  Uint16 format = 0;
  int outputChannels = 0;
  if (Mix_QuerySpec(&rateHz, &format, &outputChannels) == 0) return;
  if (format != AUDIO_F32SYS || outputChannels < 1 || outputChannels > kLimiterMaxChannels) {
    return;
  }
  Mix_Volume(-1, kHeadroomVolume);
  ResetMixLimiter(mixLimiter, rateHz, outputChannels, static_cast<float>(kHeadroomFactor));
  Mix_SetPostMix(LimitTheMix, &mixLimiter);
}

void StopMixLimiter() {
  Mix_SetPostMix(nullptr, nullptr);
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
  int wanted = requestedChannels < kAudioMaxChannels ? requestedChannels : kAudioMaxChannels;
  int allocated = Mix_AllocateChannels(wanted);
  channelCount = allocated < wanted ? allocated : wanted;
  for (ChannelState& state : channels) state = {};
  StartMixLimiter();
  PrepareConverters();
  audioOpen = true;
  return true;
}

void CloseAudio() {
  if (!audioOpen) return;
  Mix_HaltChannel(-1);
  for (ChannelState& state : channels) state = {};
  for (AudioSample& sample : sampleSlots) FreeSampleSlot(sample);
  StopMixLimiter();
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
  Mix_Chunk chunk = {};
  chunk.allocated = 0;
  chunk.abuf = decoded->pcm;
  chunk.alen = decoded->bytes;
  chunk.volume = MIX_MAX_VOLUME;
  *decoded = {nullptr, 0};
  sample = {chunk, slot, kDefaultPriority, kAudioMaxChannels};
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
int PlaySample(AudioSample* sample) {
  if (!audioOpen || sample == nullptr || !Loaded(*sample)) return -1;
  RefreshChannels();
  if (CountPlaybacks(sample) >= sample->maxPlaybacks) return -1;
  int channel = FindFreeChannel();
  if (channel < 0) {
    channel = FindLowestPriorityChannel();
    if (channel < 0 || channels[channel].sample->priority > sample->priority) return -1;
    Mix_HaltChannel(channel);
    channels[channel].sample = nullptr;
  }
  if (Mix_PlayChannel(channel, &sample->chunk, 0) < 0) return -1;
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
