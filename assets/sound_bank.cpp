#include "assets/sound_bank.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/audio.h"
#include "platform/resources.h"

namespace {

constexpr int kMixRateHz = 44100;
constexpr int kMixChannels = 32;

// More decoders than this gain nothing on the bank's 26 short sounds.
constexpr unsigned kMostDecoderThreads = 4;

// False when the player asked for silence: no sound device is opened.
bool soundDeviceAllowed = true;

// The decoded samples by SoundId; null means that sound is silent.
AudioSample* soundSamples[kSoundCount] = {};

// A load in flight: the sounds found, decoded on worker threads into `decoded` while
// the window and its textures come up, and put into the mixer on the game's thread
// once every worker has been joined. A worker writes only the rows it takes from
// `nextJob`; the game's thread reads them only after the join.
struct SoundLoad {
  bool inFlight;
  int found;  // rows 0..found-1 were found; the first missing ends the table
  const uint8_t* bytes[kSoundCount];
  size_t sizes[kSoundCount];
  DecodedSample decoded[kSoundCount];
  int order[kSoundCount];  // the rows, largest stream first, so the long ones start early
  AudioOutput into;
  std::atomic<int> nextJob;
  std::thread decoders[kMostDecoderThreads];
  unsigned decoderCount;
};
SoundLoad soundLoad = {};

void DecodeTakenSounds() {
  SoundLoad& load = soundLoad;
  for (int job = load.nextJob.fetch_add(1); job < load.found; job = load.nextJob.fetch_add(1)) {
    int row = load.order[job];
    DecodeSample(load.into, load.bytes[row], load.sizes[row], &load.decoded[row]);
  }
}

// Finds the rows' resources in table order up to the first one that is missing or
// empty.
int FindSoundResources(SoundLoad& load) {
  int found = 0;
  while (found < kSoundCount) {
    const SoundRow& row = kSoundRows[found];
    if (!FindRawResource(row.name, &load.bytes[found], &load.sizes[found]) ||
        load.sizes[found] == 0) {
      break;
    }
    ++found;
  }
  return found;
}

void InstallDecodedSounds(SoundLoad& load) {
  for (int i = 0; i < load.found; ++i) {
    AudioSample* sample = InstallSample(i, &load.decoded[i]);
    soundSamples[i] = sample;
    if (sample == nullptr) continue;
    const SoundRow& row = kSoundRows[i];
    SetSampleDefaults(sample, row.priority);
    SetSampleMaxPlaybacks(sample, row.mostPlaybacks);
  }
}

}  // namespace

// Opens the mixer and starts decoding the bank. Loading stops at the first resource
// that is missing or empty: that sound and every later one stay silent. A sample that
// is refused or fails to decode is silent alone. With no sound device nothing is
// decoded and the game runs on in silence, as it does when no device is allowed.
void StartLoadingSounds() {
  FinishLoadingSounds();
  for (AudioSample*& sample : soundSamples) sample = nullptr;
  if (soundDeviceAllowed) OpenAudio(kMixRateHz, kMixChannels);
  if (!AudioIsOpen()) return;
  SoundLoad& load = soundLoad;
  load.found = FindSoundResources(load);
  load.into = QueryAudioOutput();
  for (int i = 0; i < load.found; ++i) load.order[i] = i;
  std::stable_sort(load.order, load.order + load.found,
                   [&](int a, int b) { return load.sizes[a] > load.sizes[b]; });
  load.nextJob.store(0);
  unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  load.decoderCount = std::min({kMostDecoderThreads, cores, static_cast<unsigned>(load.found)});
  for (unsigned t = 0; t < load.decoderCount; ++t) {
    load.decoders[t] = std::thread(DecodeTakenSounds);
  }
  load.inFlight = true;
}

// Joins the decoders (every one has then finished its sounds) and puts the samples
// into the mixer; nothing to do when no load is in flight.
void FinishLoadingSounds() {
  SoundLoad& load = soundLoad;
  if (!load.inFlight) return;
  for (unsigned t = 0; t < load.decoderCount; ++t) load.decoders[t].join();
  load.decoderCount = 0;
  load.inFlight = false;
  InstallDecodedSounds(load);
}

void LoadSounds() {
  StartLoadingSounds();
  FinishLoadingSounds();
}

void AllowSoundDevice(bool allowed) {
  soundDeviceAllowed = allowed;
}

// A sound asked for while the bank is still decoding waits for the decoders.
void PlayBankSound(SoundId id, float pan) {
  if (id < 0 || id >= kSoundCount) return;
  FinishLoadingSounds();
  if (AudioSample* sample = soundSamples[id]) PlaySample(sample, pan);
}

// Closing the mixer frees every sample, so the bank forgets them too.
void CloseSounds() {
  FinishLoadingSounds();
  CloseAudio();
  for (AudioSample*& sample : soundSamples) sample = nullptr;
}
