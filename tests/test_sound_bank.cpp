// The sound bank with SDL's dummy audio driver: the 26 embedded Ogg Vorbis samples,
// their defaults, the playback limits in play, and silence for whatever is missing,
// damaged, not yet loaded or already closed.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/real_imports.h"
#include "assets/sound_bank.h"
#include "game/game.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/resources.h"
#include "tests/support/ogg_fixtures.h"
#include "tests/wav_writer.h"

namespace {

constexpr auto kTick = std::chrono::milliseconds(50);

std::vector<int32_t> DrainLog(Game& game) {
  int32_t ids[512];
  int n = game.sounds.Take(ids, 512);
  return std::vector<int32_t>(ids, ids + n);
}

// The game's sounds, asked for as the game asks, reach the bank through the real
// imports.
class SoundBankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<Game>();
    game->imports = &RealImports();
  }
  void TearDown() override {
    CloseSounds();
    AllowSoundDevice(true);
    SetResourceOverrides(nullptr, 0);
    game.reset();
  }
  // Plays id once and says whether that started one more copy of it.
  bool Sounds(SoundId id) {
    int before = SlotPlaybacks(id);
    PlaySfx(*game, id);
    return SlotPlaybacks(id) > before;
  }

  std::unique_ptr<Game> game;
};

TEST_F(SoundBankTest, EverySoundLoadsWithTheDefaultsOfItsParameterWord) {
  LoadSounds();
  ASSERT_TRUE(AudioIsOpen());
  for (int i = 0; i < kSoundCount; ++i) {
    SCOPED_TRACE(kSoundRows[i].name);
    int priority = 0, limit = 0;
    ASSERT_TRUE(SlotDefaults(i, &priority, &limit));
    EXPECT_EQ(priority, kSoundRows[i].priority);
    EXPECT_EQ(limit, kSoundRows[i].mostPlaybacks);
    EXPECT_TRUE(Sounds(static_cast<SoundId>(i)));
  }
  // Two rows read as the table means them.
  int priority = 0, limit = 0;
  ASSERT_TRUE(SlotDefaults(SND_EnemyFires, &priority, &limit));  // 0x603
  EXPECT_EQ(limit, 6);
  EXPECT_EQ(priority, 3);
  ASSERT_TRUE(SlotDefaults(SND_Startup, &priority, &limit));  // 0x105
  EXPECT_EQ(limit, 1);
  EXPECT_EQ(priority, 5);
}

// Decoding goes on behind the start-up; a sound asked for before it is done waits for
// it, so each one plays the first time it is asked for, whichever it is.
TEST_F(SoundBankTest, EverySoundPlaysTheFirstTimeItIsAskedForWhileTheBankDecodes) {
  for (int first : {0, static_cast<int>(SND_ChineseGong), kSoundCount - 1}) {
    SCOPED_TRACE(kSoundRows[first].name);
    StartLoadingSounds();
    EXPECT_TRUE(Sounds(static_cast<SoundId>(first)));
    for (int i = 0; i < kSoundCount; ++i) {
      if (i == first) continue;
      EXPECT_TRUE(Sounds(static_cast<SoundId>(i))) << kSoundRows[i].name;
    }
    CloseSounds();
  }
  // Closing while the decoders work waits for them and leaves nothing behind.
  StartLoadingSounds();
  CloseSounds();
  EXPECT_FALSE(AudioIsOpen());
  EXPECT_FALSE(Sounds(SND_Firing));
}

TEST_F(SoundBankTest, FiringEveryTickNeverSoundsMoreThanTwice) {
  LoadSounds();
  int most = 0;
  for (int tick = 0; tick < 40; ++tick) {
    PlaySfx(*game, SND_Firing);
    PlaySfx(*game, SND_Firing);  // rapid fire: two calls in one tick
    int playing = SlotPlaybacks(SND_Firing);
    EXPECT_LE(playing, 2);
    most = playing > most ? playing : most;
    std::this_thread::sleep_for(kTick);
  }
  EXPECT_EQ(most, 2);
  EXPECT_EQ(DrainLog(*game).size(), 80u);  // every call is logged, sounded or not
}

TEST_F(SoundBankTest, TheGongNeverOverlapsItself) {
  LoadSounds();
  for (int tick = 0; tick < 20; ++tick) {
    PlaySfx(*game, SND_ChineseGong);
    EXPECT_EQ(SlotPlaybacks(SND_ChineseGong), 1);
    std::this_thread::sleep_for(kTick);
  }
}

// Loading stops at the first missing resource: every later sound stays silent.
TEST_F(SoundBankTest, AMissingSeventhSoundSilencesItAndEveryLaterOne) {
  const ResourceOverride hidden = {"SND_EnemyFires", nullptr, 0};
  SetResourceOverrides(&hidden, 1);
  LoadSounds();
  for (int i = 0; i < kSoundCount; ++i) {
    SCOPED_TRACE(kSoundRows[i].name);
    EXPECT_EQ(Sounds(static_cast<SoundId>(i)), i < SND_EnemyFires);
  }
}

// A sample that is refused or does not decode is silent alone; an empty resource ends
// loading there.
TEST_F(SoundBankTest, DamagedSoundsAreSilent) {
  const uint8_t* bytes = nullptr;
  size_t size = 0;
  ASSERT_TRUE(FindRawResource("SND_EnemyFires", &bytes, &size));
  std::vector<uint8_t> flipped(bytes, bytes + size);
  for (size_t i = 0; i < 64 && i < flipped.size(); ++i) flipped[i] ^= 0xFF;
  std::vector<uint8_t> cut(bytes, bytes + size / 3);
  std::vector<uint8_t> junk(size, 0x5A);
  std::vector<uint8_t> original(bytes, bytes + size);
  std::vector<uint8_t> noDimensions = WithCodebookDimensionZero(original);
  std::vector<uint8_t> wav = MakeSilentWav(0.2);
  std::vector<uint8_t> opus = OpusStreamFrom(original);
  struct Case {
    const char* what;
    const std::vector<uint8_t>* bytes;
    bool laterSoundsPlay;
  };
  const Case cases[] = {
      {"flipped header", &flipped, true}, {"cut short", &cut, true},
      {"not Ogg at all", &junk, true},    {"a codebook of dimension 0", &noDimensions, true},
      {"a WAV file", &wav, true},         {"an Opus stream", &opus, true},
      {"empty", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ResourceOverride damaged = {"SND_EnemyFires", c.bytes ? c.bytes->data() : bytes,
                                      c.bytes ? c.bytes->size() : 0};
    SetResourceOverrides(&damaged, 1);
    LoadSounds();
    EXPECT_TRUE(Sounds(SND_BadGuyDebut));
    EXPECT_FALSE(Sounds(SND_EnemyFires));
    EXPECT_EQ(Sounds(SND_DudBullet), c.laterSoundsPlay);
    EXPECT_EQ(Sounds(SND_MixerTaunt), c.laterSoundsPlay);
    CloseSounds();
  }
}

TEST_F(SoundBankTest, PlayingBeforeLoadingOrAfterClosingIsSilentButLogged) {
  PlaySfx(*game, SND_Explosion);
  EXPECT_EQ(ChannelsSounding(), 0);
  LoadSounds();
  PlaySfx(*game, SND_Explosion);
  EXPECT_EQ(ChannelsSounding(), 1);
  CloseSounds();
  PlaySfx(*game, SND_Explosion);
  EXPECT_EQ(ChannelsSounding(), 0);
  EXPECT_EQ(DrainLog(*game), (std::vector<int32_t>{SND_Explosion, SND_Explosion, SND_Explosion}));
}

// --no-sound: the bank opens no device, so nothing sounds, though the game's calls
// are still logged for the script driver.
TEST_F(SoundBankTest, WithoutADeviceAllowedNothingOpensAndNothingSounds) {
  AllowSoundDevice(false);
  LoadSounds();
  EXPECT_FALSE(AudioIsOpen());
  EXPECT_FALSE(Sounds(SND_Firing));
  EXPECT_EQ(ChannelsSounding(), 0);
  EXPECT_EQ(DrainLog(*game), std::vector<int32_t>{SND_Firing});
  CloseSounds();
  AllowSoundDevice(true);
  LoadSounds();
  EXPECT_TRUE(AudioIsOpen());
}

TEST_F(SoundBankTest, TheLogGivesTheNewestIdsOldestFirstInAsManyTakesAsNeeded) {
  for (int i = 0; i < 300; ++i) PlaySfx(*game, static_cast<SoundId>(i % kSoundCount));
  int32_t ids[100];
  ASSERT_EQ(game->sounds.Take(ids, 100), 100);
  // The log holds the last 256 calls: the first 44 gave way.
  EXPECT_EQ(ids[0], 44 % kSoundCount);
  EXPECT_EQ(ids[99], 143 % kSoundCount);
  std::vector<int32_t> rest = DrainLog(*game);
  ASSERT_EQ(rest.size(), 156u);
  EXPECT_EQ(rest.back(), 299 % kSoundCount);
  EXPECT_EQ(game->sounds.Take(ids, 100), 0);
  EXPECT_EQ(game->sounds.Take(nullptr, 100), 0);
}

}  // namespace
