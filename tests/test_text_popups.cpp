// The text printer's measures and shared state, and the floating texts' life: added
// up to the pool's size, kept near the camera, gone after their lifetime.

#include <cstring>
#include <string>

#include "effects/floating_texts.h"
#include "render/text.h"
#include "tests/support/logic_fixture.h"

namespace {

// Indexes glyphTable by the code's distance from kFirstGlyphCode. There is no range check, so c
// must be a character that has a glyph.
int32_t Advance(char c) {
  return glyphTable[c - kFirstGlyphCode].advance;
}

// The printer reaches the font sheet through the one Game.
class TextTest : public LogicTest {};

// The expected widths are built from glyphTable itself, so the test holds the summing and skipping
// to account and not particular glyph sizes.
TEST_F(TextTest, WidthSumsAdvancesAndSkipsBytesWithoutGlyphs) {
  struct Case {
    const char* text;
    int32_t width;
  };
  // The literal in the third row is split before B because B is a hex digit: written in one piece,
  // \xffB would be read as a single escape. Null counts as empty text, with width 0.
  const Case cases[] = {
      {"AB", Advance('A') + Advance('B')},
      {"   ", 3 * Advance(' ')},
      {"A\x01\x7f\x80\xff"
       "B\n",
       Advance('A') + Advance('B')},
      {"~j_", Advance('~') + Advance('j') + Advance('_')},
      {"", 0},
      {nullptr, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextPrinter::TextWidth(c.text), c.width) << (c.text ? c.text : "(null)");
  }
}

// Two printers are used so that a value set through one and found in textState shows that neither
// keeps its own. A size of 0 selects kDefaultTextSize.
TEST_F(TextTest, SizeAndColoursAreSharedState) {
  TextPrinter a, b;
  a.SetTextSize(0.5f);
  EXPECT_FLOAT_EQ(textState.size, 0.5f);
  b.SetTextSize(0.0f);
  EXPECT_FLOAT_EQ(textState.size, kDefaultTextSize);
  a.SetTextColor(0.1f, 0.2f, 0.3f, 0.4f);
  // Set after the other colour on purpose: the bottom colour must come through this call
  // unchanged.
  b.SetTextTopColor(0.9f, 0.8f, 0.7f, 0.6f);
  const float bottom[4] = {0.1f, 0.2f, 0.3f, 0.4f};
  const float top[4] = {0.9f, 0.8f, 0.7f, 0.6f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(textState.bottom[i], bottom[i]);
    EXPECT_FLOAT_EQ(textState.top[i], top[i]);
  }
  // textState is reached without the Game, so white is put back here to keep the test's colours
  // from carrying over.
  a.SetTextColor(1, 1, 1, 1);
}

class PopupTest : public LogicTest {};

TEST_F(PopupTest, StylesAndBoundedText) {
  game->clock.now = 5.0f;
  AddPopup(*game, 10.0f, 20.0f, "Level 12", kPopupBig);
  // The stored text is cut to 15 characters, which leaves "a text far long".
  AddPopup(*game, 30.0f, 40.0f, "a text far longer than fifteen", 0);
  ASSERT_EQ(game->effects.texts.Count(), 2);
  const PopupText& big = game->effects.texts.At(0);
  EXPECT_STREQ(big.text, "Level 12");
  EXPECT_FLOAT_EQ(big.birthTime, 5.0f);
  EXPECT_FLOAT_EQ(big.lifetime, 2.0f);
  EXPECT_FLOAT_EQ(big.endSize, 0.6f);
  EXPECT_FLOAT_EQ(big.redBottom, 0.8f);
  EXPECT_FLOAT_EQ(big.greenBottom, 0.0f);
  const PopupText& normal = game->effects.texts.At(1);
  EXPECT_STREQ(normal.text, "a text far long");
  EXPECT_FLOAT_EQ(normal.lifetime, 1.0f);
  EXPECT_FLOAT_EQ(normal.startSize, 0.2f);
  EXPECT_FLOAT_EQ(normal.endSize, 0.4f);
  EXPECT_FLOAT_EQ(normal.blueBottom, 0.0f);
  EXPECT_FLOAT_EQ(normal.blueTop, 0.66f);
}

TEST_F(PopupTest, ScorePopupShowsPointsTimesMultiplier) {
  Sprite* saucer = SpawnSpriteWithoutLaunch(*game, Saucer, 100.0f, -50.0f, 0, 0, 0);
  ASSERT_NE(saucer, nullptr);
  game->player.scoreMultiplier = 3;
  AddScorePopup(*game, *saucer);
  ASSERT_EQ(game->effects.texts.Count(), 1);
  // The saucer counts 500 points, so a multiplier of 3 gives 1500.
  EXPECT_STREQ(game->effects.texts.At(0).text, "+ 1500");
  EXPECT_FLOAT_EQ(game->effects.texts.At(0).x, 100.0f);
  EXPECT_FLOAT_EQ(game->effects.texts.At(0).y, -50.0f);
  EXPECT_FLOAT_EQ(game->effects.texts.At(0).lifetime, 1.0f);
}

TEST_F(PopupTest, The33rdTextIsDropped) {
  for (int i = 0; i < kPopupCapacity + 1; ++i) {
    // Uses the index as x, so the last record's x tells whether the surplus text was dropped or
    // overwrote an earlier one.
    AddPopup(*game, static_cast<float>(i), 0.0f, "+ 100", 0);
  }
  EXPECT_EQ(game->effects.texts.Count(), kPopupCapacity);
  EXPECT_FLOAT_EQ(game->effects.texts.At(kPopupCapacity - 1).x, kPopupCapacity - 1.0f);
}

TEST_F(PopupTest, TextsGoAfterTheirLifetimeByTakingTheLastRecord) {
  game->clock.now = 1.0f;
  AddPopup(*game, 1.0f, 0.0f, "one", 0);          // 1 s
  AddPopup(*game, 2.0f, 0.0f, "two", kPopupBig);  // 2 s
  AddPopup(*game, 3.0f, 0.0f, "three", 0);        // 1 s
  game->clock.now = 2.0f;                         // exactly at the end of the short lives: kept
  UpdatePopups(*game);
  EXPECT_EQ(game->effects.texts.Count(), 3);
  game->clock.now = 2.01f;
  // At 2.01 both short texts are over their 1 s. Removing "one" can bring "three" into slot 0, so
  // a forward loop that stepped past a refilled slot would leave it alive.
  UpdatePopups(*game);
  ASSERT_EQ(game->effects.texts.Count(), 1);
  EXPECT_STREQ(game->effects.texts.At(0).text, "two");
  game->clock.now = 3.05f;
  UpdatePopups(*game);
  EXPECT_EQ(game->effects.texts.Count(), 0);
}

TEST_F(PopupTest, TextsKeepToTheCopyNearestTheCamera) {
  struct Case {
    float cameraX, cameraY, x, y, wantX, wantY;
  };
  // The copies lie 3840 apart in x and 1920 in y. In the first row the offset from the camera is
  // -3800, so x becomes -1900 + 3840 = 1940, only 40 away. In the third, 1921.2 truncates to 1921,
  // past 1920, and 3840 is taken off.
  const Case cases[] = {
      {1900.0f, 0.0f, -1900.0f, 0.0f, 1940.0f, 0.0f},
      {0.0f, 0.0f, -1920.7f, 0.0f, -1920.7f, 0.0f},  // truncated offset -1920 stays
      {0.0f, 0.0f, 1921.2f, 0.0f, -1918.8f, 0.0f},
      {0.0f, -900.0f, 0.0f, 900.0f, 0.0f, -1020.0f},
  };
  for (const Case& c : cases) {
    // Empties the pool so that At(0) is this row's text. The clock stays at the birth time, so the
    // update cannot expire it.
    game->effects.texts.SetCount(0);
    game->clock.now = 1.0f;
    game->view.cameraX = c.cameraX;
    game->view.cameraY = c.cameraY;
    AddPopup(*game, c.x, c.y, "+ 100", 0);
    UpdatePopups(*game);
    // Near 1920 a float moves in steps of about 0.0001, so values such as -1918.8 are compared
    // with a tolerance.
    EXPECT_NEAR(game->effects.texts.At(0).x, c.wantX, 1e-3f) << c.x;
    EXPECT_NEAR(game->effects.texts.At(0).y, c.wantY, 1e-3f) << c.y;
  }
}

}  // namespace
