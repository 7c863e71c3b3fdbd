#include "assets/sound_bank.h"

#include "platform/audio.h"
#include "platform/resources.h"

// In SoundId order. Byte 0 of params is the default priority, byte 1 the most copies
// that may sound at once.
const SoundResource soundResources[kSoundCount] = {
    {0x105, "SND_Startup"},      {0x105, "SND_ShipDebut"},       {0x201, "SND_Thrust"},
    {0x201, "SND_Shield"},       {0x603, "SND_BadGuyDebut"},     {0x202, "SND_Firing"},
    {0x603, "SND_EnemyFires"},   {0x602, "SND_DudBullet"},       {0x102, "SND_ShipExplodes"},
    {0x402, "SND_Explosion"},    {0x402, "SND_PavOuch"},         {0x402, "SND_BreakRings"},
    {0x203, "SND_YummyConsume"}, {0x104, "SND_LevelCompletion"}, {0x104, "SND_ExtraShip"},
    {0x105, "SND_HighScore1"},   {0x202, "SND_BELL"},            {0x202, "SND_CLUNK"},
    {0x202, "SND_NO"},           {0x202, "SND_POP"},             {0x202, "SND_YES"},
    {0x202, "SND_CYMBAL"},       {0x102, "SND_ChineseGong"},     {0x604, "SND_EnemyFire2"},
    {0x203, "SND_ToasterPop"},   {0x202, "SND_MixerTaunt"},
};

namespace {

constexpr int kMixRateHz = 44100;
constexpr int kMixChannels = 32;
constexpr int kPriorityByte = 0;
constexpr int kMaxPlaybacksByte = 1;
constexpr int kBitsPerByte = 8;
constexpr uint32_t kByteMask = 0xFF;

// False when the player asked for silence: no sound device is opened.
bool soundDeviceAllowed = true;

// The decoded samples by SoundId; null means that sound is silent.
AudioSample* soundSamples[kSoundCount] = {};

// Byte index of a parameter word, read as a signed 8-bit value.
int ParamByte(uint32_t params, int index) {
  return static_cast<int8_t>((params >> (index * kBitsPerByte)) & kByteMask);
}

}  // namespace

// Opens the mixer and decodes the bank in table order. Loading stops at the first
// resource that is missing or empty: that sound and every later one stay silent. A
// sample that fails to decode is silent alone. With no sound device every load fails
// and the game runs on in silence, as it does when no device is allowed.
void LoadSounds() {
  for (AudioSample*& sample : soundSamples) sample = nullptr;
  if (soundDeviceAllowed) OpenAudio(kMixRateHz, kMixChannels);
  for (int i = 0; i < kSoundCount; ++i) {
    const SoundResource& row = soundResources[i];
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    if (!FindRawResource(row.name, &bytes, &size) || size == 0) break;
    AudioSample* sample = LoadSample(i, bytes, size);
    soundSamples[i] = sample;
    if (sample == nullptr) continue;
    SetSampleDefaults(sample, ParamByte(row.params, kPriorityByte));
    SetSampleMaxPlaybacks(sample, ParamByte(row.params, kMaxPlaybacksByte));
  }
}

void AllowSoundDevice(bool allowed) { soundDeviceAllowed = allowed; }

void PlayBankSound(SoundId id) {
  if (id < 0 || id >= kSoundCount) return;
  if (AudioSample* sample = soundSamples[id]) PlaySample(sample);
}

// Closing the mixer frees every sample, so the bank forgets them too.
void CloseSounds() {
  CloseAudio();
  for (AudioSample*& sample : soundSamples) sample = nullptr;
}
