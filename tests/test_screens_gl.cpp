// The screens on real pixels: each attract page's texts in their colours, the enemy
// table's sprites beside their rows, the logo rocking in the top-left corner, the
// stars behind every screen and never over its text, the play HUD's digits, lines and
// radar, and the name entry's blinking cursor.

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "effects/floating_texts.h"
#include "game/controls.h"
#include "game/high_scores.h"
#include "game/options_page.h"
#include "game/pad.h"
#include "render/graphics.h"
#include "render/screens.h"
#include "render/starfield.h"
#include "render/text.h"
#include "tests/render_gl_fixture.h"

namespace {

using PixelTest = std::function<bool(Rgba)>;

bool Magenta(Rgba p) {
  return p.r > 100 && p.b > 100 && p.g < p.r * 0.6;
}
bool Pink(Rgba p) {
  return p.r > 230 && p.b > 230 && p.g < p.r * 0.6;
}
bool Teal(Rgba p) {
  return p.g > 90 && p.b > 90 && p.r < p.g * 0.6;
}
bool Olive(Rgba p) {
  return p.r > 90 && p.g > 90 && p.b < p.r * 0.6;
}  // also the yellow title
bool Cyan(Rgba p) {
  return p.g > 120 && p.b > 120 && p.r < p.g * 0.85;
}
bool Lit(Rgba p) {
  return p.Brightest() > 60;
}

class ScreensGlTest : public RenderGlTest {
 protected:
  void SetUp() override {
    RenderGlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    game->clock.now = 0.5f;
    ResetToAttract(*game, 0);
  }
  Frame Attract(int page) {
    game->screen.attractPage = page;
    DrawAttract(*game);
    return Read();
  }
  // Pixels of a line of default-size text on baseline y, between HUD x0 and x1.
  int CountInLine(const Frame& frame, float y, const PixelTest& test, float x0 = -400,
                  float x1 = 400) const {
    return frame.Count(PixelX(x0), PixelY(y - 6), PixelX(x1), PixelY(y + 16), test);
  }
  // The left and right ends, in HUD units, of what passes the test on a line of
  // default-size text on baseline y; {0, 0} when nothing does.
  std::pair<float, float> LineExtent(const Frame& frame, float y, const PixelTest& test) const {
    int first = -1, last = -1;
    for (int x = 0; x < kGlWindowWidth; ++x) {
      if (frame.Count(x, PixelY(y - 6), x + 1, PixelY(y + 16), test) == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) return {0.0f, 0.0f};
    float unitsPerPixel = 2.0f * game->view.hudHalfWidth / kGlWindowWidth;
    return {first * unitsPerPixel - game->view.hudHalfWidth,
            (last + 1) * unitsPerPixel - game->view.hudHalfWidth};
  }
  // A centred line of default-size text: its width in HUD units.
  static float CentredLineWidth(const char* text) {
    return static_cast<float>(TextPrinter::TextWidth(text)) * kDefaultTextSize;
  }
  // Pixels of the square of half size r around the HUD point (x, y).
  int CountAround(const Frame& frame, float x, float y, float r, const PixelTest& test) const {
    return frame.Count(PixelX(x - r), PixelY(y - r), PixelX(x + r), PixelY(y + r), test);
  }
  // Puts every star, white, at the depth of 100 straight behind the window pixel.
  void StarsBehindPixel(int px, int py) {
    auto* field = static_cast<Starfield*>(graphics.backgroundEffect);
    ASSERT_NE(field, nullptr);
    double tanHalf = std::tan(22.5 * M_PI / 180.0);
    double aspect = static_cast<double>(kGlWindowWidth) / kGlWindowHeight;
    auto x = static_cast<float>(((px + 0.5) / kGlWindowWidth * 2 - 1) * 100 * tanHalf * aspect);
    auto y = static_cast<float>(((py + 0.5) / kGlWindowHeight * 2 - 1) * 100 * tanHalf);
    for (Star& s : field->brightStars) s = Star{1, 1, 1, x, y, -100};
    for (Star& s : field->warmStars) s = Star{1, 1, 1, x, y, -100};
    for (Star& s : field->dimStars) s = Star{1, 1, 1, x, y, -100};
    game->clock.fps = 1e6f;  // the stars stay put while drawn
  }
};

TEST_F(ScreensGlTest, EachAttractPageShowsItsTextsInItsColours) {
  DropStarfield();
  struct Case {
    int page;
    float y;
    bool (*colour)(Rgba);
    float x0;
  };
  const Case cases[] = {
      {0, 160, Olive, -400},  // "Hall of Gromble"
      {0, 80, Magenta, -400},   {0, -130, Magenta, -400}, {1, 120, Magenta, -400},
      {1, 60, Magenta, -400},   {1, 0, Magenta, -400},    {1, -60, Magenta, -400},
      {1, -110, Magenta, -400}, {1, -140, Magenta, -400}, {1, -170, Magenta, -400},  // keys
      {2, 250, Magenta, 0},     {2, 230, Magenta, 0},     {2, -240, Magenta, 0},
      {2, -260, Magenta, 0},    {3, 80, Teal, -400},      {3, 40, Teal, -400},
      {3, 0, Teal, -400},       {4, 80, Olive, -400},     {4, 40, Olive, -400},
      {4, 0, Olive, -400},
  };
  bool (*const colours[])(Rgba) = {Magenta, Teal, Olive};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " line at " << c.y);
    Frame frame = Attract(c.page);
    EXPECT_GT(CountInLine(frame, c.y, c.colour, c.x0), 15);
    for (auto other : colours) {
      if (other != c.colour) {
        EXPECT_EQ(CountInLine(frame, c.y, other, c.x0), 0);
      }
    }
  }
}

// "P to play    O for options    Esc to quit", centred at the window's foot in every page's
// colours.
TEST_F(ScreensGlTest, EveryAttractPageSaysHowToPlayAtItsFoot) {
  DropStarfield();
  const PixelTest colours[] = {Magenta, Magenta, Magenta, Teal, Olive};
  float footY = 14.0f - game->view.hudHalfHeight;
  float width = CentredLineWidth("P to play    O for options    Esc to quit");
  for (int page = 0; page < 5; ++page) {
    SCOPED_TRACE(testing::Message() << "page " << page);
    Frame frame = Attract(page);
    EXPECT_GT(CountInLine(frame, footY, colours[page]), 100);
    auto [left, right] = LineExtent(frame, footY, Lit);
    EXPECT_NEAR(left, -width / 2.0f, 6.0f);
    EXPECT_NEAR(right, width / 2.0f, 6.0f);
  }
}

// The key-help page names the keys the controls are bound to, whatever they are.
TEST_F(ScreensGlTest, TheKeyHelpPageNamesTheBoundKeys) {
  DropStarfield();
  auto fireLine = [this] {
    auto [left, right] = LineExtent(Attract(1), -140.0f, Lit);
    return right - left;
  };
  float withSpace = fireLine();
  EXPECT_NEAR(withSpace, CentredLineWidth("Space to fire,  Ctrl or Up for the shield"), 8.0f);
  BindControl(game->settings, kFire, KeyBinding{{'K', kNoKey}});
  EXPECT_NEAR(fireLine(), CentredLineWidth("K to fire,  Ctrl or Up for the shield"), 8.0f);
}

// The options page stands in for the attract page, its chosen line in pink, and the
// how-to-play line gives way to the page's own lines on its keys.
TEST_F(ScreensGlTest, TheOptionsPageTakesThePlaceOfTheAttractPage) {
  DropStarfield();
  float footY = 14.0f - game->view.hudHalfHeight;
  game->options.open = true;
  Frame page = Attract(2);
  EXPECT_EQ(CountAround(page, -60, 250, 16, Lit), 0) << "no enemy table behind it";
  EXPECT_EQ(CountInLine(page, footY, Lit), 0);
  EXPECT_GT(CountInLine(page, 145.0f, Pink), 10) << "the volume line, chosen";
  EXPECT_EQ(CountInLine(page, 145.0f - 27.0f, Pink), 0);
  game->options.line = 1;
  EXPECT_GT(CountInLine(Attract(2), 145.0f - 27.0f, Pink), 10);
}

// The gamepad line names the leading gamepad, says when it plays on the default buttons
// of a joystick of no known layout, and counts the others.
TEST_F(ScreensGlTest, TheGamepadLineNamesTheLeadingGamepadOrItsDefaultButtons) {
  DropStarfield();
  game->options.open = true;
  constexpr float kLineTextSize = 0.28f;                     // the page's lines
  constexpr float kValueX = -100.0f, kThirdColumnX = 80.0f;  // the page's columns
  float lineY = -152.0f;  // the last line stands there, however many lines the page has
  auto rightEnd = [&] { return LineExtent(Attract(2), lineY, Lit).second; };
  auto endOf = [&](float x, const char* text) {
    return x + static_cast<float>(TextPrinter::TextWidth(text)) * kLineTextSize;
  };
  EXPECT_NEAR(rightEnd(), endOf(kValueX, "no gamepad"), 6.0f);
  OnPadConnected(*game, 0, "Virtual Controller", false);
  EXPECT_NEAR(rightEnd(), endOf(kValueX, "Virtual Controller"), 6.0f);
  OnPadConnected(*game, 1, "Virtual Joystick", true);
  EXPECT_NEAR(rightEnd(), endOf(kThirdColumnX, "and 1 more"), 6.0f);
  OnPadInput(*game, 1, kPadA, true);
  EXPECT_NEAR(rightEnd(), endOf(kThirdColumnX, "unknown pad: default buttons, 1 more"), 6.0f);
  OnPadGone(*game, 0);
  EXPECT_NEAR(rightEnd(), endOf(kThirdColumnX, "unknown pad: default buttons"), 6.0f);
}

// The paused frame: the world and the HUD dimmed, "Paused" and "P to resume" over them.
TEST_F(ScreensGlTest, ThePausedFrameIsDimmedWithTwoLines) {
  DropStarfield();
  StartGame(*game);
  DrawPlayFrame(*game);
  Frame playing = Read();
  SetPaused(*game, true);
  DrawPlayFrame(*game);
  Frame paused = Read();
  EXPECT_GT(CountInLine(paused, 60.0f, Lit), 100) << "Paused";
  auto [left, right] = LineExtent(paused, -60.0f, Lit);
  EXPECT_NEAR(right - left, CentredLineWidth("P to resume"), 8.0f);
  // The HUD's top lines, away from the two lines: bright when playing, dim when paused.
  float top = game->view.hudHalfHeight;
  auto bright = [](Rgba p) { return p.Brightest() > 150; };
  int hudPlaying = playing.Count(PixelX(150), PixelY(top - 60), PixelX(400), PixelY(top), bright);
  int hudPaused = paused.Count(PixelX(150), PixelY(top - 60), PixelX(400), PixelY(top), bright);
  EXPECT_GT(hudPlaying, 50);
  EXPECT_LT(hudPaused, hudPlaying / 4) << "dimmed";
}

// The very first frame opens the intro upside down, zoomed out and faded to nothing;
// the how-to-play line shows on it all the same.
TEST_F(ScreensGlTest, TheFirstFrameOfTheAttractScreenSaysPToPlay) {
  DropStarfield();
  game->screen.introPending = true;
  game->clock.now = 0.0;
  UpdateFrame(*game);
  ASSERT_EQ(game->view.fade, 0.0f);
  Frame frame = Read();
  float footY = 14.0f - game->view.hudHalfHeight;
  EXPECT_GT(CountInLine(frame, footY, Magenta), 100);
  auto [left, right] = LineExtent(frame, footY, Lit);
  EXPECT_NEAR(right - left, CentredLineWidth("P to play    O for options    Esc to quit"), 8.0f);
}

TEST_F(ScreensGlTest, TheHighScoreTableShowsItsRowsAndTheOneJustEntered) {
  DropStarfield();
  game->hall.rows[3].score = 0;  // the table ends at the first empty row
  game->hall.highlightRow = 1;
  Frame frame = Attract(0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    float y = 80.0f - 30.0f * i;
    EXPECT_GT(CountInLine(frame, y, Lit), 30);
    EXPECT_EQ(CountInLine(frame, y, Pink) > 10, i == 1);
  }
  EXPECT_EQ(CountInLine(frame, 80.0f - 30.0f * 3, Lit), 0);
  EXPECT_EQ(CountInLine(frame, 80.0f - 30.0f * 4, Lit), 0);
}

TEST_F(ScreensGlTest, TheEnemyTableShowsItsSpritesBesideTheirRowsAndPage4TheTeapot) {
  DropStarfield();
  Frame table = Attract(2);
  Frame help = Attract(1);
  for (int k = 0; k < 8; ++k) {
    float y = 250.0f - 70.0f * k;
    EXPECT_GT(CountAround(table, -60, y, 16, Lit), 20) << "row " << k;
  }
  EXPECT_EQ(CountAround(help, -60, 250, 16, Lit), 0);
  EXPECT_EQ(CountAround(help, -60, -240, 16, Lit), 0);
  EXPECT_EQ(CountAround(Attract(3), 0, -50, 20, Lit), 0);
  EXPECT_GT(CountAround(Attract(4), 0, -50, 20, Lit), 50);
}

TEST_F(ScreensGlTest, TheLogoRocksInTheTopLeftCorner) {
  DropStarfield();
  auto logoBox = [&](float now, int& top, int& bottom) {
    game->clock.now = now;
    Frame frame = Attract(1);
    EXPECT_GT(frame.Count(0, 360, 240, kGlWindowHeight, Lit), 300);
    EXPECT_EQ(frame.Count(400, 360, kGlWindowWidth, kGlWindowHeight, Lit), 0);
    top = -1;
    bottom = kGlWindowHeight;
    for (int y = 240; y < kGlWindowHeight; ++y) {
      if (frame.Count(100, y, 240, y + 1, Lit) == 0) continue;
      top = std::max(top, y);
      bottom = std::min(bottom, y);
    }
  };
  int top1 = 0, bottom1 = 0, top2 = 0, bottom2 = 0;
  logoBox(0.3f, top1, bottom1);
  logoBox(0.7f, top2, bottom2);
  EXPECT_GE(std::abs(top1 - top2) + std::abs(bottom1 - bottom2), 4)
      << top1 << " " << bottom1 << " / " << top2 << " " << bottom2;
}

// The stars show through wherever a screen leaves the window dark, on every screen,
// but never over an opaque stroke of a text.
TEST_F(ScreensGlTest, StarsAreBehindEveryScreenAndNotInFrontOfText) {
  const int darkX = 80, darkY = 60;
  game->nameEntry.Set("ZED");
  const std::function<void()> screens[] = {
      [&] {
        game->screen.attractPage = 1;
        DrawAttract(*game);
      },
      [&] { DrawPlayFrame(*game); },
      [&] { DrawNameEntry(*game); },
  };
  Attract(1);  // as after any earlier frame, whose drawing ends with texturing off
  for (const auto& draw : screens) {
    StarsBehindPixel(darkX, darkY);
    draw();
    EXPECT_GT(Read().At(darkX, darkY).Brightest(), 150);
    EXPECT_EQ(StackDepth(GL_MODELVIEW_STACK_DEPTH), 1);
    EXPECT_EQ(StackDepth(GL_PROJECTION_STACK_DEPTH), 1);
  }

  // An opaque pixel of "Hit P to Play" keeps its colour with every star behind it.
  StarsBehindPixel(0, 0);
  Frame plain = Attract(1);
  int textX = -1, textY = -1;
  for (int y = PixelY(118); y < PixelY(136) && textX < 0; ++y) {
    for (int x = 0; x < kGlWindowWidth; ++x) {
      if (plain.At(x, y).r >= 200) {
        textX = x;
        textY = y;
        break;
      }
    }
  }
  ASSERT_GE(textX, 0);
  StarsBehindPixel(textX, textY);
  Rgba withStars = Attract(1).At(textX, textY);
  Rgba without = plain.At(textX, textY);
  EXPECT_NEAR(withStars.r, without.r, 6);
  EXPECT_NEAR(withStars.g, without.g, 6);
  EXPECT_NEAR(withStars.b, without.b, 6);
}

TEST_F(ScreensGlTest, ThePlayFrameShowsDigitsLinesAndRadar) {
  DropStarfield();
  ClearSprites(*game);
  game->screen.mode = GameMode::Play;
  CreateScoreDigits(*game);
  SetScoreDisplay(*game, 0, 123456);
  game->clock.now = 5.0f;
  UpdateScoreDisplay(*game);
  game->player.level = 3;
  game->player.lives = 2;
  game->view.cameraX = 400;
  game->view.cameraY = -100;
  SpawnSpriteWithoutLaunch(*game, Saucer, 700, -100, 0, 0, 0);   // 300 right: on the radar
  SpawnSpriteWithoutLaunch(*game, Saucer, 1500, -100, 0, 0, 0);  // 1100 right: not on it
  DrawPlayFrame(*game);
  Frame frame = Read();
  float h = game->view.hudHalfHeight;
  EXPECT_GT(frame.Count(PixelX(184), PixelY(h - 32), PixelX(381), kGlWindowHeight,
                        [](Rgba p) { return p.Brightest() > 40; }),
            300);
  EXPECT_GT(CountInLine(frame, h - 52, Cyan, 200, 300), 15);  // "level 3"
  EXPECT_GT(CountInLine(frame, h - 52, Cyan, 315, 400), 15);  // "pots x 2"
  // The radar: a red dot 30 HUD units right of its centre, none for the far saucer.
  auto red = [](Rgba p) { return p.r > 150 && p.g < 90; };
  EXPECT_GT(CountAround(frame, 266.67f + 30.0f, -200, 3, red), 0);
  EXPECT_EQ(CountAround(frame, 266.67f + 110.0f, -200, 5, red), 0);
  // Faded out: the dot goes black, the bluish disc goes, the digits stay.
  game->view.fade = 0.0f;
  DrawPlayFrame(*game);
  Frame faded = Read();
  EXPECT_EQ(CountAround(faded, 266.67f + 30.0f, -200, 3, red), 0);
  auto blueOverRed = [&](const Frame& f) {
    long sum = 0, n = 0;
    for (int py = PixelY(-260); py < PixelY(-140); ++py) {
      for (int px = PixelX(206); px < PixelX(326); ++px, ++n) {
        sum += f.At(px, py).b - f.At(px, py).r;
      }
    }
    return static_cast<double>(sum) / n;
  };
  EXPECT_GT(blueOverRed(frame), blueOverRed(faded) + 3.0);
  EXPECT_GT(faded.Count(PixelX(184), PixelY(h - 32), PixelX(381), kGlWindowHeight,
                        [](Rgba p) { return p.Brightest() > 40; }),
            300);
}

TEST_F(ScreensGlTest, NameEntryShowsTheNameWithACursorBlinkingOnceASecond) {
  DropStarfield();
  game->nameEntry.Set("ZED");
  game->screen.mode = GameMode::NameEntry;
  const Glyph& underscore = glyphTable['_' - kFirstGlyphCode];
  float size = 0.5f;
  float left = -32.0f + (TextPrinter::TextWidth("ZED") + underscore.xOffset) * size;
  float right = left + underscore.width * size;
  float top = underscore.yOffset * size, bottom = (underscore.yOffset - underscore.height) * size;
  auto cursorPixels = [&](const Frame& f) {
    return f.Count(PixelX(left) - 1, PixelY(bottom) - 1, PixelX(right) + 2, PixelY(top) + 2, Lit);
  };
  const float nows[] = {1.5f, 2.5f, 3.2f, 4.9f};
  for (float now : nows) {
    game->clock.now = now;
    DrawNameEntry(*game);
    Frame frame = Read();
    bool cursor = static_cast<int>(now) % 2 == 1;
    EXPECT_EQ(cursorPixels(frame) > 3, cursor) << now;
    float nameRight = -32 + TextPrinter::TextWidth("ZED") * size;
    EXPECT_GT(frame.Count(PixelX(-32), PixelY(0), PixelX(nameRight), PixelY(20), Lit), 40);
    EXPECT_GT(CountInLine(frame, 80, Magenta), 30) << "the congratulations";
  }
}

// Above the congratulations the score and the place it takes; beneath the name the key
// that engraves it. A score without a row (only a script makes one) shows no place.
TEST_F(ScreensGlTest, NameEntryShowsTheScoreItsPlaceAndEnterToEngrave) {
  DropStarfield();
  game->screen.mode = GameMode::NameEntry;
  game->player.score = 4321;
  struct Case {
    int32_t row;
    const char* scoreLine;
  };
  const Case cases[] = {
      {4, "4321 points, number 5 in the Hall of Gromble"},
      {-1, "4321 points"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scoreLine);
    game->hall.highlightRow = c.row;
    DrawNameEntry(*game);
    Frame frame = Read();
    auto [left, right] = LineExtent(frame, 120, Magenta);
    EXPECT_NEAR(right - left, CentredLineWidth(c.scoreLine), 6.0f);
    auto [engraveLeft, engraveRight] = LineExtent(frame, -50, Magenta);
    EXPECT_NEAR(engraveRight - engraveLeft, CentredLineWidth("Enter to engrave"), 6.0f);
  }
}

// A pick-up's text appears where the ship collected it, and the floating texts are drawn
// after the sprites: the whole "x 2" shows over the teapot.
TEST_F(ScreensGlTest, APickUpCollectedAtTheShipShowsItsWholeText) {
  DropStarfield();
  game->screen.introPending = false;
  StartGame(*game);
  SetSpriteClass(*game, *game->player.ship, Teapot, false);
  game->messages.SetCenter("%s", "");
  Sprite* pickup = SpawnSprite(*game, Pickup, 0, 0, 0, 0, 0);  // kind 0: "x 2"
  ASSERT_NE(pickup, nullptr);
  pickup->state = 0;
  game->clock.now = 2.0;
  RunPlayTick(*game);
  ASSERT_EQ(game->effects.texts.Count(), 1);
  ASSERT_STREQ(game->effects.texts.At(0).text, "x 2");
  game->clock.now = 2.06;  // a frame a tick later, where everything stands as the tick left it
  DrawPlayFrame(*game);
  Frame withShip = Read();
  game->player.ship->visible = false;
  DrawPlayFrame(*game);
  Frame textAlone = Read();
  // Every solid pixel of the text keeps its colour with the ship beneath.
  int textPixels = 0, kept = 0;
  for (int y = PixelY(-4); y < PixelY(16); ++y) {
    for (int x = PixelX(-4); x < PixelX(24); ++x) {
      Rgba alone = textAlone.At(x, y);
      if (alone.Brightest() < 185) continue;
      ++textPixels;
      Rgba shown = withShip.At(x, y);
      kept +=
          std::abs(shown.r - alone.r) + std::abs(shown.g - alone.g) + std::abs(shown.b - alone.b) <
                  24
              ? 1
              : 0;
    }
  }
  EXPECT_GT(textPixels, 10);
  EXPECT_GT(kept, textPixels * 9 / 10);
}

}  // namespace
