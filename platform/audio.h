#pragma once
// Our small sound layer over SDL2_mixer: one mixer with a fixed number of channels,
// samples decoded from bytes in memory (Ogg Vorbis, or anything else the mixer reads),
// and fire-and-forget playback that honours each sample's default priority and its
// limit of simultaneous playbacks. The mix has headroom and ends in a limiter
// (platform/mix_limiter.h), so sounds that coincide never clip. Every call is safe
// when no device could be opened: loads then fail and plays do nothing.

#include <cstddef>
#include <cstdint>

// A decoded sample with its playback defaults; owned by the layer until CloseAudio.
struct AudioSample;

// How many sample slots the layer holds, and the most mixing channels it drives.
constexpr int kAudioSampleSlots = 64;
constexpr int kAudioMaxChannels = 64;

// Opens the sound device and the mixer at mixRateHz with channelCount mixing channels
// (at most kAudioMaxChannels). False when there is no usable device. Opening an open
// layer does nothing and returns true.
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

// Decodes size bytes at data into slot (0..kAudioSampleSlots-1), replacing what the
// slot held. Null when the layer is closed, the slot is out of range or decoding fails.
// The bytes are not kept. A new sample has priority 0 and no playback limit of its own.
AudioSample* LoadSample(int slot, const uint8_t* data, size_t size);
// The sample's default priority: a higher number wins a channel.
void SetSampleDefaults(AudioSample* sample, int priority);
// The most copies of the sample that may sound at once; 0 or less keeps it silent.
void SetSampleMaxPlaybacks(AudioSample* sample, int maxPlaybacks);

// Starts one playback of the sample; returns its channel, or -1 when it was dropped.
int PlaySample(AudioSample* sample);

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
