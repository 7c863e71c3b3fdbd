// The sound layer over SDL2_mixer with SDL's dummy audio driver: playback limits,
// channel stealing by priority, and silence wherever something is missing.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "tests/support/ogg_fixtures.h"
#include "tests/wav_writer.h"

namespace {

constexpr int kRateHz = 44100;
constexpr int kChannels = 32;

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(OpenAudio(kRateHz, kChannels)); }
  void TearDown() override { CloseAudio(); }

  AudioSample* Load(int slot, const std::vector<uint8_t>& bytes, int priority, int limit) {
    AudioSample* sample = LoadSample(slot, bytes.data(), bytes.size());
    SetSampleDefaults(sample, priority);
    SetSampleMaxPlaybacks(sample, limit);
    return sample;
  }

  std::vector<uint8_t> longSound = ResourceBytes("SND_ChineseGong");  // 12.8 s
  std::vector<uint8_t> shortSound = ResourceBytes("SND_DudBullet");   // 0.05 s
};

TEST_F(AudioTest, ASampleNeverSoundsMoreOftenThanItsLimit) {
  for (int limit : {1, 2, 6}) {
    SCOPED_TRACE(limit);
    AudioSample* sample = Load(0, longSound, 2, limit);
    ASSERT_NE(sample, nullptr);
    for (int i = 0; i < limit; ++i) EXPECT_GE(PlaySample(sample), 0);
    EXPECT_EQ(PlaySample(sample), -1);
    EXPECT_EQ(SlotPlaybacks(0), limit);
  }
  // A limit of 0 keeps the sample silent.
  AudioSample* mute = Load(1, longSound, 2, 0);
  EXPECT_EQ(PlaySample(mute), -1);
  EXPECT_EQ(SlotPlaybacks(1), 0);
}

TEST_F(AudioTest, AFinishedPlaybackFreesItsPlaceUnderTheLimit) {
  AudioSample* sample = Load(0, shortSound, 2, 1);
  ASSERT_GE(PlaySample(sample), 0);
  EXPECT_EQ(PlaySample(sample), -1);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (SlotPlaybacks(0) > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(SlotPlaybacks(0), 0);
  EXPECT_GE(PlaySample(sample), 0);
}

// With every channel busy, a new sound takes the channel of the lowest-priority sound
// playing (the oldest among equals) if its own priority is at least as high; else it is
// dropped. The mixer starts with one priority-1 sound on channel 0 and priority-2 sounds
// on all the others; each case is played in turn against what the earlier ones left.
TEST_F(AudioTest, AFullMixerGivesTheLowestPriorityChannelToAnEqualOrHigherSound) {
  AudioSample* low = Load(0, longSound, 1, kChannels);
  AudioSample* filler = Load(1, longSound, 2, kChannels);
  for (int i = 0; i < kChannels; ++i) ASSERT_EQ(PlaySample(i == 0 ? low : filler), i);
  struct Case {
    int priority;
    int channel;  // -1: dropped
  };
  const Case cases[] = {
      {0, -1},  // below everything playing
      {1, 0},   // equal to the lowest: takes channel 0
      {5, 0},   // channel 0 still holds the lowest (priority 1)
      {1, -1},  // now every sound playing has priority 2 or more
      {2, 1},   // equal: the oldest priority-2 sound gives way
      {3, 2},
  };
  int slot = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.priority);
    AudioSample* sample = Load(slot, longSound, c.priority, kChannels);
    EXPECT_EQ(PlaySample(sample), c.channel);
    if (c.channel >= 0) {
      EXPECT_EQ(ChannelSlot(c.channel), slot);
    }
    EXPECT_EQ(ChannelsSounding(), kChannels);
    ++slot;
  }
  EXPECT_EQ(SlotPlaybacks(0), 0);
  EXPECT_EQ(SlotPlaybacks(1), kChannels - 3);
}

TEST(AudioClosedTest, EverythingIsSilentWithoutAnOpenMixer) {
  std::vector<uint8_t> ogg = ResourceBytes("SND_DudBullet");
  EXPECT_EQ(LoadSample(0, ogg.data(), ogg.size()), nullptr);
  EXPECT_EQ(PlaySample(nullptr), -1);
  EXPECT_EQ(ChannelsSounding(), 0);
  SetSampleDefaults(nullptr, 3);
  SetSampleMaxPlaybacks(nullptr, 3);
  CloseAudio();
}

TEST_F(AudioTest, UndecodableBytesGiveNoSample) {
  std::vector<uint8_t> ogg = shortSound;
  std::vector<uint8_t> junk(200, 0xA5);
  std::vector<uint8_t> cut(ogg.begin(), ogg.begin() + 20);
  std::vector<uint8_t> wav = MakeSilentWav(0.1);
  EXPECT_EQ(LoadSample(0, junk.data(), junk.size()), nullptr);
  EXPECT_EQ(LoadSample(0, cut.data(), cut.size()), nullptr);
  EXPECT_EQ(LoadSample(0, wav.data(), wav.size()), nullptr);
  EXPECT_EQ(LoadSample(0, ogg.data(), 0), nullptr);
  EXPECT_EQ(LoadSample(kAudioSampleSlots, ogg.data(), ogg.size()), nullptr);
  EXPECT_EQ(LoadSample(-1, ogg.data(), ogg.size()), nullptr);
  EXPECT_NE(LoadSample(0, ogg.data(), ogg.size()), nullptr);
}

}  // namespace
