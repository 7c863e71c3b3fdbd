// The game's sound itself, recorded through SDL's disk audio driver while the real
// simulation asks for its sounds in real time: thirty enemies arriving together and
// the jingles at 10000 points never reach full scale, a single firing sound comes
// out as loud as its sample, and an explosion to the left of the ship is louder in the
// left ear (in both ears alike with stereo off).

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "assets/sound_bank.h"
#include "game/sounds.h"
#include "game/tuning.h"
#include "platform/audio.h"
#include "platform/mix_limiter.h"
#include "tests/support/logic_fixture.h"
#include "tests/support/ogg_decode.h"

namespace {

constexpr auto kTickTime = std::chrono::milliseconds(50);
constexpr auto kLastSoundTime = std::chrono::milliseconds(600);

// What the sound bank plays, recorded by the disk driver.
class MixRecordingTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    imports = LogicTestImports();
    imports.playSound = PlayBankSound;
    game->imports = &imports;
    path = testing::TempDir() + "vorplen_mix_" +
           testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    LoadSounds();
    output = QueryAudioOutput();
  }
  void TearDown() override {
    CloseSounds();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::remove(path.c_str());
    LogicTest::TearDown();
  }
  // Ticks at the game's pace in real time, so the sounds come when they would.
  void TicksInRealTime(int count) {
    for (int i = 0; i < count; ++i) {
      Tick();
      std::this_thread::sleep_for(kTickTime);
    }
  }
  // Lets the last sounds play out, closes the device and reads what it wrote.
  std::vector<float> Recording() {
    std::this_thread::sleep_for(kLastSoundTime);
    CloseSounds();
    std::vector<float> samples;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return samples;
    float block[4096];
    size_t n = 0;
    while ((n = std::fread(block, sizeof(float), 4096, file)) > 0) {
      samples.insert(samples.end(), block, block + n);
    }
    std::fclose(file);
    return samples;
  }
  static float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float v : samples) peak = std::fmax(peak, std::fabs(v));
    return peak;
  }
  static double Energy(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float v : samples) sum += static_cast<double>(v) * v;
    return sum;
  }
  // The energy of one channel of an interleaved recording.
  double ChannelEnergy(const std::vector<float>& samples, int channel) const {
    double sum = 0.0;
    for (size_t i = static_cast<size_t>(channel); i < samples.size();
         i += static_cast<size_t>(output.channels)) {
      sum += static_cast<double>(samples[i]) * samples[i];
    }
    return sum;
  }
  // A saucer 300 units to the left of the view's middle (three quarters of the way to
  // its edge) blows up, and its explosion is recorded.
  std::vector<float> ExplosionToTheLeft() {
    Sprite* saucer = SpawnSpriteWithoutLaunch(*game, Saucer, game->view.cameraX - 300.0f,
                                              game->view.cameraY, 0.0f, 0.0f, 0);
    EXPECT_NE(saucer, nullptr);
    if (saucer != nullptr) Explode(*game, *saucer, kSmallBlastTicks, kShatterPointSize);
    return Recording();
  }

  GameImports imports = {};
  std::string path;
  AudioOutput output = {};
};

TEST_F(MixRecordingTest, ThirtyEnemiesArrivingTogetherNeverReachFullScale) {
  ASSERT_TRUE(output.floatSamples) << "the mix is recorded as floats";
  StartGame(*game);
  for (int i = 0; i < 30; ++i) {
    float angle = 0.2f * static_cast<float>(i);
    SpawnSprite(*game, Saucer, 300.0f * std::cos(angle), 300.0f * std::sin(angle), 0, 0, 0);
  }
  TicksInRealTime(40);  // they arrive, then fire at the ship
  std::vector<float> sound = Recording();
  ASSERT_FALSE(sound.empty());
  EXPECT_LE(Peak(sound), kLimiterCeiling * 1.0001f);
  EXPECT_GT(Peak(sound), 0.5f) << "the arrivals sound";
}

TEST_F(MixRecordingTest, TheJinglesAtTenThousandPointsNeverReachFullScale) {
  StartGame(*game);
  AddScore(*game, 10000);
  TicksInRealTime(50);  // the level and the extra ship in one tick, then their jingles
  std::vector<float> sound = Recording();
  ASSERT_FALSE(sound.empty());
  EXPECT_LE(Peak(sound), kLimiterCeiling * 1.0001f);
  EXPECT_GT(Peak(sound), 0.5f) << "the jingles sound";
}

// The mixer plays a mono sample on both channels of its output, at its own rate: the
// energy of one playback is the sample's, times the channels, times the rates' ratio.
TEST_F(MixRecordingTest, ASingleFiringSoundIsAsLoudAsItsSample) {
  DecodedSound firing;
  ASSERT_TRUE(DecodeSoundResource(kSoundRows[SND_Firing].name, &firing));
  ASSERT_EQ(firing.channels, 1);
  ASSERT_GT(output.rateHz, 0);
  PlaySfx(*game, SND_Firing);
  std::vector<float> sound = Recording();
  double expected =
      Energy(firing.samples) * output.channels * output.rateHz / static_cast<double>(firing.rate);
  double decibels = 10.0 * std::log10(Energy(sound) / expected);
  EXPECT_NEAR(decibels, 0.0, 1.0);
}

// The explosion's pan of 0.75 x 0.75 turns the right ear down by 7.2 dB; the left ear
// has it at full.
TEST_F(MixRecordingTest, AnExplosionToTheLeftIsLouderInTheLeftEarAndHeardInTheRight) {
  ASSERT_EQ(output.channels, 2);
  std::vector<float> sound = ExplosionToTheLeft();
  double left = ChannelEnergy(sound, 0);
  double right = ChannelEnergy(sound, 1);
  ASSERT_GT(right, 0.0);
  double decibels = 10.0 * std::log10(left / right);
  EXPECT_GE(decibels, 6.0);
  EXPECT_LE(decibels, 12.0) << "the right ear still hears it";
  std::printf("an explosion three quarters of the way to the left edge: left %.1f dB over right\n",
              decibels);
}

TEST_F(MixRecordingTest, WithStereoOffBothEarsHearTheSame) {
  ASSERT_EQ(output.channels, 2);
  game->settings.stereo = kStereoOff;
  std::vector<float> sound = ExplosionToTheLeft();
  ASSERT_GT(ChannelEnergy(sound, 0), 0.0);
  float widest = 0.0f;
  for (size_t i = 0; i + 1 < sound.size(); i += 2) {
    widest = std::fmax(widest, std::fabs(sound[i] - sound[i + 1]));
  }
  EXPECT_EQ(widest, 0.0f) << "left and right differ";
}

}  // namespace
