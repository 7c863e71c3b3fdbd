#pragma once
// Our small sound layer over SDL2_mixer: SDL2_mixer opens the device and hands us the
// mix, and we mix a fixed number of channels into it ourselves; samples decoded by us
// from Ogg Vorbis bytes in memory (nothing else is accepted, and none of the mixer's own
// decoders ever sees the bytes), and fire-and-forget playback, panned, that honours each
// sample's default priority and its limit of simultaneous playbacks. The mix has
// headroom and ends in a limiter (platform/mix_limiter.h), so sounds that coincide never
// clip. Every call is safe when no device could be opened: loads then fail and plays do
// nothing.

#include <cstddef>
#include <cstdint>

// A decoded sample with its playback defaults; owned by the layer until CloseAudio.
struct AudioSample;

// How many sample slots the layer holds, and the most mixing channels it drives.
constexpr int kAudioSampleSlots = 64;
constexpr int kAudioMaxChannels = 64;

// Opens the sound device and the mixer at mixRateHz with channelCount mixing channels
// (at most kAudioMaxChannels). False when there is no usable device (or it does not mix
// in float, in at most eight channels). Opening an open layer does nothing and returns
// true.
bool OpenAudio(int mixRateHz, int channelCount);
// Stops every sound, frees every sample and closes the device. Handles are then stale.
void CloseAudio();
bool AudioIsOpen();

// The mix as the device takes it; all zero while the layer is closed.
struct AudioOutput {
  int rateHz;
  int channels;
  bool floatSamples;  // 32-bit floats in the machine's byte order (else 16-bit integers)
};
AudioOutput QueryAudioOutput();

// A sample decoded into the mixer's format and not yet given a slot. DecodeSample makes
// one on any thread; it then belongs to its holder until InstallSample takes it or
// DiscardDecodedSample frees it.
struct DecodedSample {
  uint8_t* pcm;  // whole frames in the mixer's format; null when there is none
  uint32_t bytes;
};
// Decodes size bytes at data, which must be one whole Ogg Vorbis stream (see
// platform/ogg_check.h), into PCM in the format of `into`, the mixer's output as
// QueryAudioOutput gave it. False, with nothing held, when the bytes are refused or do
// not decode whole. Touches no state of the layer: safe on any thread.
bool DecodeSample(const AudioOutput& into, const uint8_t* data, size_t size, DecodedSample* out);
void DiscardDecodedSample(DecodedSample* decoded);
// Puts a decoded sample into slot (0..kAudioSampleSlots-1), replacing what the slot
// held, and takes its PCM (the decoded sample is emptied). Null, with the PCM freed,
// when the layer is closed or the slot is out of range; null with the slot emptied
// when there is no PCM. Allocates
// nothing. A new sample has priority 0 and no playback limit of its own.
AudioSample* InstallSample(int slot, DecodedSample* decoded);
// DecodeSample and InstallSample in one; the bytes are not kept.
AudioSample* LoadSample(int slot, const uint8_t* data, size_t size);
// The sample's default priority: a higher number wins a channel.
void SetSampleDefaults(AudioSample* sample, int priority);
// The most copies of the sample that may sound at once; 0 or less keeps it silent.
void SetSampleMaxPlaybacks(AudioSample* sample, int maxPlaybacks);

// Starts one playback of the sample, panned from -1 (the left ear alone) through 0
// (both ears at full) to 1 (the right ear alone): the far ear is turned down by as much
// as the pan. Returns its channel, or -1 when it was dropped. Allocates nothing.
int PlaySample(AudioSample* sample, float pan = 0.0f);

// The defaults of the sample in slot; false when the slot is empty.
bool SlotDefaults(int slot, int* priority, int* maxPlaybacks);
// How many copies of the sample in slot are sounding now.
int SlotPlaybacks(int slot);
// How many channels are sounding now.
int ChannelsSounding();

// The master volume over the whole mix, after its limiter, whenever and however the
// samples were loaded: a gain from 0 (silent) to 1 (full), applied at once to what is
// sounding too. It holds across CloseAudio and OpenAudio.
void SetMasterVolume(float gain);
float MasterVolume();
// The slot of the sample sounding on channel, or -1 when the channel is silent.
int ChannelSlot(int channel);
