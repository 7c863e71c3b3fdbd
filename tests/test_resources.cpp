// Named resources: the compiled-in images and sounds are found without regard to case,
// and the override rows substitute or hide a resource until they are removed.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/resources.h"

namespace {

TEST(ResourcesTest, NamesMatchWithoutRegardToCase) {
  struct Case {
    const char* name;
    bool found;
    const char* magic;  // the first bytes of the stream
  };
  const Case cases[] = {
      {"PNG_LOGO", true, "\x89PNG"}, {"png_logo", true, "\x89PNG"},    {"SND_Firing", true, "OggS"},
      {"SND_FIRING", true, "OggS"},  {"snd_mixertaunt", true, "OggS"}, {"PNG_LOG", false, nullptr},
      {"", false, nullptr},          {nullptr, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name != nullptr ? c.name : "(null)");
    const uint8_t* data = nullptr;
    size_t size = 0;
    ASSERT_EQ(FindRawResource(c.name, &data, &size), c.found);
    if (c.found) {
      ASSERT_GE(size, 4u);
      EXPECT_EQ(memcmp(data, c.magic, 4), 0);
    }
  }
}

TEST(ResourcesTest, OverridesSubstituteOrHideUntilRemoved) {
  static const uint8_t kBytes[] = {1, 2, 3};
  const ResourceOverride rows[] = {
      {"PNG_RADAR", kBytes, sizeof kBytes},
      {"snd_pop", nullptr, 0},
      {"PNG_NEW", kBytes, 0},
  };
  const uint8_t* data = nullptr;
  size_t size = 0;
  SetResourceOverrides(rows, 3);
  ASSERT_TRUE(FindRawResource("png_radar", &data, &size));
  EXPECT_EQ(data, kBytes);
  EXPECT_EQ(size, sizeof kBytes);
  EXPECT_FALSE(FindRawResource("SND_POP", &data, &size));
  ASSERT_TRUE(FindRawResource("PNG_NEW", &data, &size));
  EXPECT_EQ(size, 0u);
  EXPECT_TRUE(FindRawResource("PNG_CLOUDS", &data, &size));  // untouched rows still found

  SetResourceOverrides(nullptr, 0);
  ASSERT_TRUE(FindRawResource("PNG_RADAR", &data, &size));
  EXPECT_NE(data, kBytes);
  EXPECT_TRUE(FindRawResource("SND_POP", &data, &size));
  EXPECT_FALSE(FindRawResource("PNG_NEW", &data, &size));
}

}  // namespace
