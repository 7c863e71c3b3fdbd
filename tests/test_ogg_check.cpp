// The gate in front of the sound decoder: every sound of ours passes it, and damaged
// streams, streams of other kinds and other formats are refused there, before any
// decoder has seen a byte of them.

#include <gtest/gtest.h>

#include <vector>

#include "assets/sound_bank.h"
#include "platform/audio.h"
#include "platform/ogg_check.h"
#include "tests/support/ogg_fixtures.h"
#include "tests/wav_writer.h"

namespace {

constexpr AudioOutput kMixerOutput = {44100, 2, true};
// The identification header's packet begins after the first page's header and its
// one lacing value.
constexpr size_t kIdentificationAt = 28;

std::vector<uint8_t> Flipped(std::vector<uint8_t> bytes, size_t from, size_t count) {
  for (size_t i = from; i < from + count && i < bytes.size(); ++i) bytes[i] ^= 0xFF;
  return bytes;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

std::vector<uint8_t> Joined(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const char* VerdictName(OggVerdict verdict) {
  switch (verdict) {
    case OggVerdict::VorbisStream: return "VorbisStream";
    case OggVerdict::NotOgg: return "NotOgg";
    case OggVerdict::DamagedPage: return "DamagedPage";
    case OggVerdict::NotVorbis: return "NotVorbis";
    case OggVerdict::BadIdentification: return "BadIdentification";
    case OggVerdict::BadHeaders: return "BadHeaders";
  }
  return "?";
}

// A stream the gate passes decodes; one it refuses gives no PCM at all.
void ExpectDecodedOnlyWhenPassed(const std::vector<uint8_t>& bytes, OggVerdict verdict) {
  DecodedSample decoded = {nullptr, 0};
  bool ok = DecodeSample(kMixerOutput, bytes.data(), bytes.size(), &decoded);
  EXPECT_EQ(ok, verdict == OggVerdict::VorbisStream);
  EXPECT_EQ(decoded.pcm != nullptr, ok);
  DiscardDecodedSample(&decoded);
}

TEST(OggCheckTest, EverySoundOfOursPassesAndDecodes) {
  for (const SoundRow& row : kSoundRows) {
    SCOPED_TRACE(row.name);
    std::vector<uint8_t> bytes = ResourceBytes(row.name);
    ASSERT_FALSE(bytes.empty());
    EXPECT_STREQ(VerdictName(CheckOggVorbis(bytes.data(), bytes.size())), "VorbisStream");
    ExpectDecodedOnlyWhenPassed(bytes, OggVerdict::VorbisStream);
  }
}

TEST(OggCheckTest, DamagedAndForeignStreamsAreRefusedAtTheGate) {
  const std::vector<uint8_t> ogg = ResourceBytes("SND_BreakRings");
  const std::vector<uint8_t> gong = ResourceBytes("SND_ChineseGong");
  ASSERT_FALSE(ogg.empty());
  std::vector<size_t> pages = OggPageStarts(gong);
  ASSERT_GT(pages.size(), 4u);
  const size_t audio = pages[2] + 100;  // inside the first audio page
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    OggVerdict verdict;
  };
  const Case cases[] = {
      {"cut inside a page", Cut(ogg, ogg.size() / 3), OggVerdict::DamagedPage},
      {"cut at a page's end, before the last", Cut(gong, pages[3]), OggVerdict::DamagedPage},
      {"audio bytes flipped", Flipped(gong, audio, 16), OggVerdict::DamagedPage},
      {"cut and flipped", Cut(Flipped(gong, audio, 16), pages[3] + 50), OggVerdict::DamagedPage},
      {"capture pattern flipped", Flipped(ogg, 0, 4), OggVerdict::NotOgg},
      {"bytes after the last page", Joined(ogg, {0, 1, 2}), OggVerdict::DamagedPage},
      {"a second stream after the first", Joined(ogg, ogg), OggVerdict::DamagedPage},
      {"codebook of dimension 0", WithCodebookDimensionZero(ogg), OggVerdict::BadHeaders},
      {"a WAV file", MakeSilentWav(0.1), OggVerdict::NotOgg},
      {"an Opus stream", OpusStreamFrom(gong), OggVerdict::NotVorbis},
      {"nothing", {}, OggVerdict::NotOgg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.bytes.empty() && c.verdict != OggVerdict::NotOgg);
    EXPECT_STREQ(VerdictName(CheckOggVorbis(c.bytes.data(), c.bytes.size())),
                 VerdictName(c.verdict));
    ExpectDecodedOnlyWhenPassed(c.bytes, c.verdict);
  }
}

// Each rule of the identification header, broken alone with the page's checksum made
// good, and the edges that still pass.
TEST(OggCheckTest, TheIdentificationHeaderMustDescribeAPlayableStream) {
  const std::vector<uint8_t> ogg = ResourceBytes("SND_BreakRings");
  struct Case {
    const char* what;
    size_t offset;  // in the packet
    std::vector<uint8_t> value;
    OggVerdict verdict;
  };
  const Case cases[] = {
      {"packet type 3", 0, {3}, OggVerdict::NotVorbis},
      {"version 1", 7, {1}, OggVerdict::BadIdentification},
      {"no channels", 11, {0}, OggVerdict::BadIdentification},
      {"rate 0", 12, {0, 0, 0, 0}, OggVerdict::BadIdentification},
      {"blocks of 32", 28, {0x55}, OggVerdict::BadIdentification},
      {"a long block of 16384", 28, {0xE8}, OggVerdict::BadIdentification},
      {"short block longer than the long", 28, {0x8B}, OggVerdict::BadIdentification},
      {"no framing bit", 29, {0}, OggVerdict::BadIdentification},
      {"blocks of 64 and 8192", 28, {0xD6}, OggVerdict::VorbisStream},
      {"two blocks of 2048", 28, {0xBB}, OggVerdict::VorbisStream},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = ogg;
    for (size_t i = 0; i < c.value.size(); ++i)
      bytes[kIdentificationAt + c.offset + i] = c.value[i];
    FixOggChecksums(bytes);
    EXPECT_STREQ(VerdictName(CheckOggVorbis(bytes.data(), bytes.size())), VerdictName(c.verdict));
  }
}

// The checksum is Ogg's own: the one every page of ours carries.
TEST(OggCheckTest, ThePageChecksumIsOggs) {
  const std::vector<uint8_t> ogg = ResourceBytes("SND_BELL");
  std::vector<uint8_t> remade = ogg;
  for (size_t at : OggPageStarts(remade)) {
    for (int i = 0; i < 4; ++i) remade[at + 22 + i] = 0;
  }
  FixOggChecksums(remade);
  EXPECT_EQ(remade, ogg);
}

}  // namespace
